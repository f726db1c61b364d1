#include <QApplication>
#include <QScreen>

#include "credits.h"
#include "guideform.h"
#include "help.h"
#include "hiscoreform.h"
#include "mainform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(ProductName);
    HelpEngine().SetHelpFile(QStringLiteral("Tumblor.hlp"));

    TMainForm1 mainForm;
    if (const QScreen* screen = QApplication::primaryScreen())
        mainForm.move(screen->availableGeometry().center() - mainForm.rect().center());
    mainForm.show();
    TGuideForm1 guideForm(&mainForm);
    THiScoreForm1 hiScoreForm(&mainForm);

    const int result = app.exec();
    HelpEngine().Quit();
    return result;
}
