#include <QApplication>

#include "credits.h"
#include "dialogs.h"
#include "displayopening.h"
#include "fontwarmup.h"
#include "help.h"
#include "mainform.h"
#include "program.h"

namespace {

int runGame(int argc, char** argv) {
    FontWarmUp fonts;
    DisplayOpening opening(
        QStringLiteral("Tumblor needs a graphical desktop: no display could be opened"));
    QApplication app(argc, argv);
    opening.opened();
    fonts.applicationCreated();
    Application.Title = ProductName;
    HelpEngine().SetHelpFile(QStringLiteral("Tumblor.hlp"));

    // The window builds its about and high-score windows itself, once it is on the screen.
    TMainForm1 mainForm;
    centreOnScreen(mainForm);
    mainForm.show();
    fonts.finish();

    const int result = app.exec();
    HelpEngine().Quit();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    ExitProgram(runGame(argc, argv));
}
