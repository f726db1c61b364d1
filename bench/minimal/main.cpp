// The yardstick for the game's start-up, memory and idle cost: the least a Qt Widgets program
// does to show a window of the game's size, a frameless 289 by 370 window with one rectangle.
// With --blink it also repaints a small rectangle of the window, as big as the game's message,
// in one of two colours on the message's schedule (500 ms in the first, 250 ms in the second):
// the least a program can spend on blinking something. With --wake it is woken on that schedule
// and paints nothing: what the wake-ups alone cost. With --keys it repaints that rectangle in the
// other colour at each key press: the least a program can do to answer a key (bench/latency.sh).
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

const QRect blinkArea(180, 180, 86, 32);

class RectangleWindow : public QWidget {
public:
    enum Mode { Still, Blink, Wake, Keys };

    explicit RectangleWindow(Mode mode)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          m_blink(mode == Blink || mode == Keys),
          m_keys(mode == Keys) {
        setWindowTitle(QStringLiteral("Minimal window"));
        resize(289, 370);
        if (mode == Still || mode == Keys) return;
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_on = !m_on;
            if (m_blink) update(blinkArea);
            m_timer.start(m_on ? 500 : 250);
        });
        m_timer.start(250);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect().adjusted(10, 10, -10, -10), QColor(0, 0, 128));
        if (m_blink) p.fillRect(blinkArea, m_on ? Qt::green : Qt::darkGreen);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!m_keys) return QWidget::keyPressEvent(event);
        m_on = !m_on;
        update(blinkArea);
    }

private:
    const bool m_blink;
    const bool m_keys;
    QTimer m_timer;
    bool m_on = true;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* option = argc > 1 ? argv[1] : "";
    RectangleWindow window(std::strcmp(option, "--blink") == 0  ? RectangleWindow::Blink
                           : std::strcmp(option, "--wake") == 0 ? RectangleWindow::Wake
                           : std::strcmp(option, "--keys") == 0 ? RectangleWindow::Keys
                                                                : RectangleWindow::Still);
    window.show();
    return app.exec();
}
