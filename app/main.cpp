#include <QApplication>
#include <cstdio>
#include <cstring>

#include "credits.h"
#include "dialogs.h"
#include "displayopening.h"
#include "filenames.h"
#include "fontwarmup.h"
#include "help.h"
#include "mainform.h"
#include "program.h"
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

// What a reader of the manual page tries first; answered before any display is looked for, so it
// works in a terminal without one. Any other argument is left alone, as before.
bool answeredCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Tumblor %s\n", TUMBLOR_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf(
                "Usage: tumblor [--help | --version]\n"
                "Tumblor %s, a falling-tiles puzzle game. Line up three tiles of a colour across,\n"
                "down or diagonally to clear them.\n"
                "\n"
                "  --help     print this text and exit\n"
                "  --version  print the version and exit\n"
                "\n"
                "In the game: F1 for help, F2 to start, Ctrl+Q to quit.\n",
                TUMBLOR_VERSION);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (answeredCommandLine(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
    ExitProgram(runGame(argc, argv));
}
