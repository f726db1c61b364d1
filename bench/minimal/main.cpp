// The yardstick for the game's start-up, memory and idle cost: the least a Qt Widgets program
// does to show a window of the game's size, a frameless 289 by 370 window with one rectangle.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class RectangleWindow : public QWidget {
public:
    RectangleWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setWindowTitle(QStringLiteral("Minimal window"));
        resize(289, 370);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect().adjusted(10, 10, -10, -10), QColor(0, 0, 128));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RectangleWindow window;
    window.show();
    return app.exec();
}
