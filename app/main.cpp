#include <QApplication>
#include <QDir>

#include "boardwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tumblor"));
    // The game's data lies beside the program.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    BoardWindow window;
    window.show();
    return app.exec();
}
