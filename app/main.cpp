#include <QApplication>
#include <algorithm>
#include <cstdio>

#include "commandline.h"
#include "credits.h"
#include "dialogs.h"
#include "displayopening.h"
#include "filenames.h"
#include "fontwarmup.h"
#include "help.h"
#include "mainform.h"
#include "program.h"
#include "quitsignals.h"
#include "translations.h"

namespace {

int runGame(int argc, char** argv) {
    // Through shared memory, each paint first waits on a round trip to the X server, so that it
    // does not draw into pixels the server is still reading: two threads more wake for every blink
    // of the message. The game's paints are small enough to go down the connection itself, which
    // takes a third off what the idle game costs and, at 1x, a third off playing too. It is set
    // here, before any thread starts, and left set: taking it out again later would race the
    // threads reading the environment.
    qputenv("QT_XCB_NO_MITSHM", "1");
    FontWarmUp fonts;
    DisplayOpening opening(
        QStringLiteral("Tumblor needs a graphical desktop: no display could be opened"));
    QApplication app(argc, argv);
    opening.opened();
    quitOnTerminationSignals();
    installTranslations(app, ProgramDataDir() + QStringLiteral("translations"));
    fonts.applicationCreated();
    Application.Title = ProductName;
    HelpEngine().SetHelpFile(QLatin1String(HelpFileName));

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
    // What a reader of the manual page tries first; answered before any display is looked for,
    // so it works in a terminal without one.
    const CommandLineAnswer answer = answerCommandLine({argv + std::min(argc, 1), argv + argc});
    if (answer.answered) {
        std::fputs(answer.out.c_str(), stdout);
        std::fputs(answer.err.c_str(), stderr);
        // A full terminal is an error, not a silent success.
        return std::fflush(stdout) == 0 ? answer.status : 1;
    }
    ExitProgram(runGame(argc, argv));
}
