// Plays many games through the real game window, headless and as fast as the machine allows:
// falls, moves, turns, drops, chains and their replays (keys pressed midway), game overs and
// high-score entries answered by a stand-in player. Built with the sanitizers by bench/soak.sh; any
// memory or undefined-behaviour error ends it with a report. At the end the settings file must hold
// exactly the table in memory.
#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "dialogs.h"
#include "mainform.h"
#include "program.h"
#include "sessionaccess.h"
#include "sound.h"
#include "testwindow.h"
#include "tinifile.h"

namespace {

// Answers every box at once: names are typed, windows closed with OK.
class StandInPlayer : public Dialogs {
public:
    QMessageBox::StandardButton message(QMessageBox::Icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton defaultButton) override {
        std::fprintf(stderr, "soak: unexpected box: %s\n", qPrintable(text));
        ++unexpectedBoxes;
        return defaultButton;
    }
    int exec(QDialog&) override { return QDialog::Accepted; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&, int) override {
        ++names;
        return QStringLiteral("Player %1 with a rather long name").arg(names);
    }
    int unexpectedBoxes = 0;
    int names = 0;
};

class Silence : public SoundSink {
public:
    void play(const QString&) override { ++requests; }
    int requests = 0;
};

// The game window as the tests play it, and what its controller owns.
class SoakWindow : public TestMainForm1 {
public:
    GameSession& session() { return GameControllerTestAccess::session(controller()); }
    GameStore& store() { return GameControllerTestAccess::store(controller()); }
};

// One game: random moves between the ticks until the well is full.
int playGame(SoakWindow& form, QRandomGenerator& chance) {
    form.run(GameCommand::StartOrReset);
    int ticks = 0;
    constexpr int moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space};
    while (form.session().state().Playing && ticks < 100000) {
        // Somewhat more ticks than moves, so that games end; the frames of a replay come between
        // them (a frame with no replay running does nothing).
        const int pick = int(chance.bounded(10));
        if (pick < int(std::size(moves))) {
            form.keyDown(moves[pick], Qt::NoModifier);
            form.keyUp(moves[pick]);
        } else if (pick < 8) {
            form.Timer1Timer();
        } else {
            form.replayTick();
        }
        ++ticks;
    }
    return ticks;
}

bool tableOnDiskMatches(const GameStore& store) {
    const TIniFile ini(store.path());
    for (int i = 0; i < 3; ++i) {
        const QString section = QString::number(i + 1);
        const THiScoreRec& record = store.table()[size_t(i)];
        if (ini.ReadString(section, "Name", {}) != record.Name.text() ||
            ini.ReadString(section, "Score", {}) != record.Score.text() ||
            ini.ReadString(section, "Level", {}) != record.Level.text() ||
            ini.ReadString(section, "Lines", {}) != record.Lines.text())
            return false;
    }
    return ini.ReadString("Options", "Sound", {}) == (store.soundOn() ? "On" : "Off");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    QTemporaryDir folder;
    SetProgramFilePath(folder.filePath(QStringLiteral("tumblor")));
    StandInPlayer player;
    setDialogs(&player);
    Silence silence;
    setSoundSink(&silence);

    SoakWindow form;
    QRandomGenerator chance(20261215);
    long long ticks = 0;
    for (int game = 0; game < games; ++game) {
        ticks += playGame(form, chance);
        if (game % 100 == 99) {
            form.keyDown(Qt::Key_S, Qt::NoModifier);  // the sound switched: one more save
            std::printf("soak: %d games, %lld moves and ticks\n", game + 1, ticks);
        }
    }
    const bool intact = tableOnDiskMatches(form.store());
    std::printf("soak: %d games, %d names entered, %d sound requests, settings file %s\n", games,
                player.names, silence.requests, intact ? "intact" : "DIFFERS");
    setDialogs(nullptr);
    setSoundSink(nullptr);
    return intact && player.unexpectedBoxes == 0 ? 0 : 1;
}
