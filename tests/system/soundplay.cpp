// Plays sound files through the game's own sound output at set times, as the game would ask for
// them, so that a test can listen to what comes out:
//
//   soundplay GAME_FOLDER END_MS MS:FILE...
//
// Each FILE is asked for MS milliseconds after the start; the program ends at END_MS. Every
// request is logged on stdout as "REQUEST <ms since the start> <file>", after a first line
// "START <ms of the system's monotonic clock>" by which a recording can be lined up with them.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "program.h"
#include "sound.h"

namespace {

struct Request {
    int at;
    QString file;
};

bool parse(const QStringList& args, int& end, std::vector<Request>& requests) {
    bool ok = false;
    end = args.value(2).toInt(&ok);
    if (args.size() < 3 || !ok) return false;
    for (const QString& arg : args.mid(3)) {
        const qsizetype colon = arg.indexOf(QLatin1Char(':'));
        const int at = arg.left(colon).toInt(&ok);
        if (colon < 0 || !ok) return false;
        requests.push_back({at, arg.mid(colon + 1)});
    }
    return true;
}

int playAll(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int end = 0;
    std::vector<Request> requests;
    if (!parse(app.arguments(), end, requests)) {
        std::fprintf(stderr, "usage: soundplay GAME_FOLDER END_MS MS:FILE...\n");
        return 2;
    }
    // The sound module is found beside the program.
    SetProgramFilePath(app.arguments()[1] + QStringLiteral("/tumblor"));
    QElapsedTimer clock;
    clock.start();
    std::printf("START %lld\n", static_cast<long long>(clock.msecsSinceReference()));
    for (const Request& request : requests)
        QTimer::singleShot(request.at, Qt::PreciseTimer, &app, [&clock, request] {
            const qint64 at = clock.elapsed();
            PlaySound(request.file, SND_ASYNC);
            std::printf("REQUEST %lld %s\n", static_cast<long long>(at), qPrintable(request.file));
            std::fflush(stdout);
        });
    QTimer::singleShot(end, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    return app.exec();
}

}  // namespace

// Ends as the game does: a quit while a sound plays must leave with status 0.
int main(int argc, char* argv[]) {
    ExitProgram(playAll(argc, argv));
}
