// The game session on its own: no window, no timers. A fake well stands in for the board and a
// recording listener for the window; time passes when a test says so.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <functional>

#include "gamesession.h"
#include "gamestore.h"
#include "recordingdialogs.h"
#include "sessionaccess.h"
#include "sessionstandins.h"

namespace {

class SessionTest : public testing::Test {
protected:
    // The session already exists here, built with the members, so the store is read and the
    // animations are switched off before a first game starts. Replay::SetUp calls this one and
    // then switches the animations on again.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        store.read();  // no file yet: the table as a first start has it
        // The count's rules take each landing whole; the replay of a landing has its own tests.
        session.setAnimations(false);
    }

    // Gives the session's own state to write to, past its rules: setting Lines or Score here
    // reports nothing to the listener and pays nothing. Tests use it to put a game just short of a
    // limit instead of playing up to it.
    TGameState& game() { return GameSessionTestAccess::state(session); }
    // A game under way, its start already reported.
    void startGame() {
        // StartOrReset is one command for both, so this helper starts a game only from idle;
        // called during a game it would reset it. Only the listener's log is cleared afterwards:
        // the "new" of the start stays in well.calls, which is why later expectations begin with
        // it.
        session.perform(GameCommand::StartOrReset);
        listener.log.clear();
    }
    // A step of the fall that lands and removes one line of three, in a pass that brings the
    // landing's runs to `runs`.
    void removeLine(int runs = 1) {
        // The step reads as landed, then the passes of the landing as pairs of runs and tiles,
        // then whether the well is too full. Here one pass takes three tiles, which is one line.
        well.next = WellStep{true, {{runs, 3}}, false};
        session.fallTick();
    }
    // A step of the fall that leaves the well too full for the next piece, and the name asked
    // once the step has returned, as the controller asks it.
    void fillWell() {
        // A landing that removes nothing and leaves no room. fallTick merely notes the end of the
        // game, so without settle() the session would stay in its ended state, neither idle nor
        // scored.
        well.next = WellStep{true, {}, true};
        session.fallTick();
        settle();
    }
    // A game the last call ended is entered in the table, as the controller enters it.
    void settle() {
        // takeGameEnd gives nothing when no game has ended, so this is harmless after any call.
        // Rank 0 means the result is outside the table: no name is asked then, yet finishGame must
        // still run, since it is what takes the session back to idle.
        if (const std::optional<GameSession::GameEnd> end = session.takeGameEnd())
            session.finishGame(end->rank > 0 ? listener.askName(end->rank, end->suggestedName)
                                             : std::nullopt);
    }
    // Reads the file from disk, not the store's memory, so it shows what was really saved. A file
    // that cannot be opened gives empty bytes, and a check with contains() then fails rather than
    // stops.
    QByteArray settingsFile() const {
        QFile file(store.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of these members matters. The store's path comes from the folder, and the session
    // is built on the well, the store and the listener, so they must be declared before it.
    // Destruction runs the other way, and the session goes first.
    QTemporaryDir folder;
    RecordingDialogs dialogs;  // the error box of a failed save
    GameStore store{folder.filePath(QStringLiteral("Tumblor.ini"))};
    FakeWell well;
    RecordingListener listener;
    GameSession session{well, store, listener};
};

// ---- Start, reset, pause ----------------------------------------------------------------------

TEST_F(SessionTest, StartPauseResumeAndResetReportTheirFacesSoundsAndFall) {
    // The log is compared whole at each stage, so the order of the reports is fixed as well as
    // their content: the sound comes first, and at a start the fall is switched on before the
    // count is shown.
    session.perform(GameCommand::StartOrReset);
    EXPECT_EQ(listener.log, (Lines{"play Start.wav", "running", "fall on", "no message", "score 0",
                                   "level 1", "lines 0"}));
    EXPECT_EQ(well.calls, Lines{"new"});

    // Pausing takes the fall off before the window shows the pause, and resuming puts it on before
    // the pause is taken away. Neither asks anything of the well: its calls further down are still
    // just "new" and "stop".
    listener.log.clear();
    session.perform(GameCommand::PauseOrResume);
    EXPECT_EQ(listener.log, (Lines{"play Pause.wav", "fall off", "paused", "message Game Paused"}));
    EXPECT_TRUE(session.state().Paused);

    listener.log.clear();
    session.perform(GameCommand::PauseOrResume);
    EXPECT_EQ(listener.log, (Lines{"play Pause.wav", "fall on", "unpaused", "no message"}));

    // Points are given without a landing, so that the reset has a score other than 0 to keep; with
    // 0 the check after it could not tell a kept score from a cleared one.
    GameSessionTestAccess::addPoints(session, 35);
    listener.log.clear();
    session.perform(GameCommand::StartOrReset);
    // A reset keeps the count on show until the next start.
    EXPECT_EQ(listener.log, (Lines{"play Start.wav", "idle", "fall off", "unpaused", "no message",
                                   "message Press F2 to Start"}));
    EXPECT_EQ(well.calls, (Lines{"new", "stop"}));
    EXPECT_EQ(session.state().Score, 35);
    EXPECT_FALSE(session.state().Playing);
}

// Ten single lines of three tiles at five a tile make 10 * 15 = 150 points, and the tenth line
// brings level 2. The reset must send no report of the count at all, and the next start must send
// all three.
TEST_F(SessionTest, AResetKeepsTheWholeCountOnShowAndTheNextStartClearsIt) {
    startGame();
    for (int line = 0; line < 10; ++line) removeLine();
    listener.log.clear();
    session.perform(GameCommand::StartOrReset);
    EXPECT_EQ(listener.only("score"), Lines{});
    EXPECT_EQ(listener.only("level"), Lines{});
    EXPECT_EQ(listener.only("lines"), Lines{});
    EXPECT_EQ(session.state().Score, 150);
    EXPECT_EQ(session.state().Level, 2);
    EXPECT_EQ(session.state().Lines, 10);
    listener.log.clear();
    session.perform(GameCommand::StartOrReset);
    EXPECT_EQ(listener.only("score"), Lines{"score 0"});
    EXPECT_EQ(listener.only("level"), Lines{"level 1"});
    EXPECT_EQ(listener.only("lines"), Lines{"lines 0"});
}

// The first StartOrReset resets the paused game, the second starts a new one. If the reset left
// the pause set, the new game would begin with its fall off.
TEST_F(SessionTest, AResetWhilePausedStartsTheNextGameUnpausedAndFalling) {
    startGame();
    session.perform(GameCommand::PauseOrResume);
    session.perform(GameCommand::StartOrReset);
    session.perform(GameCommand::StartOrReset);
    EXPECT_FALSE(session.state().Paused);
    EXPECT_TRUE(session.fallRunning());
    EXPECT_EQ(listener.only("fall").back(), "fall on");
}

// Passes through every moment that has a sound elsewhere in these tests: start, pause, resume,
// drop, line, level and end of a game. The switch is set on the store, which the session must ask
// each time it would play something.
TEST_F(SessionTest, WithTheSoundOffNothingIsHeardNotEvenTheEndOfAGame) {
    store.setSoundOn(false);
    session.perform(GameCommand::StartOrReset);
    session.perform(GameCommand::PauseOrResume);
    session.perform(GameCommand::PauseOrResume);
    session.perform(GameCommand::Drop);
    removeLine();
    // With nine lines counted, the next line is the tenth and raises the level, so the level's
    // sound is covered as well as the line's.
    game().Lines = 9;
    removeLine();
    fillWell();
    EXPECT_EQ(listener.only("play"), Lines{});
}

// ---- The count ---------------------------------------------------------------------------------

struct CountCase {
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique in its table and hold only letters, digits
    // and underscores. The other case types use their names the same way.
    const char* name;
    int score, level, lines;  // before
    std::vector<int> runs;    // one line for each, with the runs its landing made
    // Milliseconds of the fall's timer. It may differ from the chosen speed's own period, as 990
    // does from 1000, which is how a case can show whether the pace was calmed.
    int period;               // before
    int scoreAfter, levelAfter, linesAfter, periodAfter;
    Lines sounds;
};

// GoogleTest finds this by the type of its argument and prints the case by its name; without it a
// failure would show the raw bytes of the struct. It has to stay in the same namespace as the
// type.
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.name;
}

class Count : public SessionTest, public testing::WithParamInterface<CountCase> {};

// The count is written into the state, then each entry of runs is played as a landing of its own.
// Both sides are checked: the state the session holds and the last value the listener was shown,
// which could drift apart if a change were counted but not reported.
TEST_P(Count, PaysPointsCreditsLinesAndLevelsAndSetsThePace) {
    const CountCase& c = GetParam();
    startGame();
    game().Score = c.score;
    game().Level = c.level;
    game().Lines = c.lines;
    GameSessionTestAccess::setFallPeriod(session, c.period);
    listener.log.clear();
    // AChainOfTwo gives {1, 2}: the first landing pays 3 * 5 = 15, the second 3 * 10 = 30,
    // together 45 and two lines.
    for (int runs : c.runs) removeLine(runs);
    EXPECT_EQ(session.state().Score, c.scoreAfter);
    EXPECT_EQ(session.state().Level, c.levelAfter);
    EXPECT_EQ(session.state().Lines, c.linesAfter);
    EXPECT_EQ(listener.only("score").back(), "score " + std::to_string(c.scoreAfter));
    EXPECT_EQ(listener.only("level").back(), "level " + std::to_string(c.levelAfter));
    EXPECT_EQ(listener.only("lines").back(), "lines " + std::to_string(c.linesAfter));
    // A period is reported only when it changes, so an empty list means the pace stayed as it was
    // set. Otherwise the number is cut from the text: "period " is seven characters long, hence
    // substr(7).
    const Lines periods = listener.only("period");
    EXPECT_EQ(periods.empty() ? c.period : std::stoi(periods.back().substr(7)), c.periodAfter);
    // Compared in full, one sound for each landing. A line that brings a new level plays the
    // level's sound in place of the line's, not after it.
    EXPECT_EQ(listener.only("play"), c.sounds);
}

// A tile pays 5 in the first run, 10 in the second and 20 in the third, so a line of three gives
// 15, 30 or 60. Every tenth line raises the level and shortens the period by twice the new level:
// level 2 makes 1000 - 4 = 996, level 3 makes 996 - 6 = 990. At level 31 the cut would be 62, more
// than the 10 that are left, so 10 stays.
INSTANTIATE_TEST_SUITE_P(
    Lines, Count,
    testing::Values(
        CountCase{"OneRun", 0, 1, 0, {1}, 990, 15, 1, 1, 990, {"play Line.wav"}},
        // The second run of a chain pays ten a tile and calms the pace back to the chosen one.
        CountCase{"SecondRunOfAChain", 0, 1, 0, {2}, 990, 30, 1, 1, 1000, {"play Line.wav"}},
        CountCase{"ThirdRunOfAChain", 0, 1, 0, {3}, 990, 60, 1, 1, 1000, {"play Line.wav"}},
        CountCase{"AChainOfTwo",
                  0,
                  1,
                  0,
                  {1, 2},
                  990,
                  45,
                  1,
                  2,
                  1000,
                  {"play Line.wav", "play Line.wav"}},
        CountCase{"TenthLine", 0, 1, 9, {1}, 1000, 15, 2, 10, 996, {"play Level.wav"}},
        CountCase{"TwentiethLine", 100, 2, 19, {1}, 996, 115, 3, 20, 990, {"play Level.wav"}},
        // Where the period would reach zero the last positive one stays.
        CountCase{"PeriodAtItsFloor", 0, 30, 309, {1}, 10, 15, 31, 310, 10, {"play Level.wav"}},
        CountCase{"ScorePastItsTop", 999'999'990, 1, 0, {1}, 700, 5, 1, 1, 700, {"play Line.wav"}},
        CountCase{"LinesPastTheirTop", 0, 4, 9999, {1}, 700, 15, 5, 0, 690, {"play Level.wav"}},
        CountCase{"LevelPastItsTop", 0, 999, 9, {1}, 700, 15, 0, 10, 700, {"play Level.wav"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Four in a row are two runs of three: ten a tile, and the pace calmed as by any second run.
TEST_F(SessionTest, ATileBeyondALineWaitsForTheNext) {
    // Four tiles are one line of three with one over, which BlockCount carries to the next
    // landing. All four are paid at once, 4 * 10 = 40, so the points do not wait for the line to
    // be completed.
    startGame();
    GameSessionTestAccess::setFallPeriod(session, 990);
    well.next = WellStep{true, {{2, 4}}, false};
    session.fallTick();
    EXPECT_EQ(session.state().Lines, 1);
    EXPECT_EQ(session.state().BlockCount, 1);
    EXPECT_EQ(session.state().Score, 40);
    EXPECT_EQ(listener.only("period").back(), "period 1000");
}

struct PeriodCase {
    // 0, 1 and 2 choose periods of 1000, 800 and 600 to begin with.
    int speed;
    int level;
    int period;
};

class FallPeriod : public SessionTest, public testing::WithParamInterface<PeriodCase> {};

// The speed is chosen while idle, so the game starts from it. Lines are then removed until the
// level is reached, ten for each level; the single runs never calm the pace, so the cuts add up.
// The last report exists because each case asks for at least level 2.
TEST_P(FallPeriod, ShrinksLevelByLevelFromTheChosenSpeed) {
    session.setSpeed(GetParam().speed);
    startGame();
    while (session.state().Level < GetParam().level) removeLine();
    EXPECT_EQ(listener.only("period").back(), "period " + std::to_string(GetParam().period));
}

// Reaching level n takes 2 * (2 + 3 + ... + n) from the first period. For level 10 that is 2 * 54
// = 108, so 1000 becomes 892 and 800 becomes 692. At speed 2, level 24 takes 2 * 299 = 598 and
// leaves 2; the next cut of 50 would pass zero, so level 26 still falls at 2.
INSTANTIATE_TEST_SUITE_P(
    AllSpeeds, FallPeriod,
    testing::Values(PeriodCase{0, 2, 996}, PeriodCase{0, 3, 990}, PeriodCase{0, 5, 972},
                    PeriodCase{0, 10, 892}, PeriodCase{0, 15, 762}, PeriodCase{0, 20, 582},
                    PeriodCase{1, 2, 796}, PeriodCase{1, 10, 692}, PeriodCase{1, 20, 382},
                    PeriodCase{2, 2, 596}, PeriodCase{2, 15, 362}, PeriodCase{2, 20, 182},
                    PeriodCase{0, 31, 10}, PeriodCase{1, 27, 46}, PeriodCase{2, 24, 2},
                    // Past the last positive period the fall keeps its pace.
                    PeriodCase{0, 33, 10}, PeriodCase{2, 26, 2}));

// Mid-game the chosen speed replaces the pace the levels have made, and the next level shortens
// it as it would have the old one.
TEST_F(SessionTest, ASpeedChosenMidGameSetsThePeriodAtOnceAndTheLevelsGoOnFromIt) {
    // The state is that of a game one line short of level 13. Choosing speed 2 drops the gained
    // 870 for 600 and reports nothing else, so the fall is not stopped or restarted. The next line
    // is the 120th: level 13 cuts 26, and 600 - 26 = 574.
    startGame();
    game().Level = 12;
    game().Lines = 119;
    GameSessionTestAccess::setFallPeriod(session, 870);
    listener.log.clear();
    session.setSpeed(2);
    EXPECT_EQ(listener.log, (Lines{"period 600"}));
    EXPECT_EQ(session.state().BaseInterval, 600);
    EXPECT_TRUE(session.fallRunning());
    removeLine();
    EXPECT_EQ(session.state().Level, 13);
    EXPECT_EQ(listener.only("period").back(), "period 574");
}

// The pace of the next game: a reset keeps what the levels made of it, the end of a game goes
// back to the chosen speed, and a speed chosen in between is the next game's.
struct NextGameCase {
    // Each case plays one game to level 2, ends it in one of two ways, and looks at the pace of
    // the game after it.
    const char* name;
    int speed;          // chosen before the first game
    bool gameOver;      // the first game ends so; otherwise it is reset
    // Applied after the first game has ended and before the next begins. It must win over whatever
    // pace was left, both after a reset and after a full well.
    int chosenBetween;  // a speed chosen while idle; -1 none
    int period;         // of the next game
};

void PrintTo(const NextGameCase& c, std::ostream* out) {
    *out << c.name;
}

class NextGame : public SessionTest, public testing::WithParamInterface<NextGameCase> {};

// The log is not cleared between the games. After a reset the last period reported may therefore
// still be the one from the first game's tenth line, and that is the point: nothing after it has
// told the timer anything else.
TEST_P(NextGame, FallsAtThePaceTheLastOneLeftOrTheChosenOne) {
    const NextGameCase& c = GetParam();
    session.setSpeed(c.speed);
    startGame();
    for (int line = 0; line < 10; ++line) removeLine();  // level 2: a shorter period
    // fillWell goes through finishGame, which puts the period back to the chosen speed; the reset
    // does not. At speed 0 the next game then falls at 1000 or at 996.
    if (c.gameOver)
        fillWell();
    else
        session.perform(GameCommand::StartOrReset);
    if (c.chosenBetween >= 0) session.setSpeed(c.chosenBetween);
    session.perform(GameCommand::StartOrReset);
    ASSERT_TRUE(session.state().Playing);
    EXPECT_EQ(listener.only("period").back(), "period " + std::to_string(c.period));
    // Checks the pace the session really holds, not just the last one reported. Level 2 of the
    // second game takes 4 more, so a kept 996 becomes 992 and a fresh 600 becomes 596.
    for (int line = 0; line < 10; ++line) removeLine();
    EXPECT_EQ(listener.only("period").back(), "period " + std::to_string(c.period - 4))
        << "the levels of the next game shorten its own pace";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, NextGame,
    testing::Values(NextGameCase{"AResetKeepsTheGainedPace", 0, false, -1, 996},
                    NextGameCase{"AResetAtHardKeepsItsGainedPace", 2, false, -1, 596},
                    NextGameCase{"AGameOverGoesBackToTheChosenSpeed", 0, true, -1, 1000},
                    NextGameCase{"AGameOverAtHardGoesBackToHard", 2, true, -1, 600},
                    NextGameCase{"ASpeedChosenAfterAReset", 0, false, 1, 800},
                    NextGameCase{"ASpeedChosenAfterAGameOver", 0, true, 2, 600}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The drop bonus ----------------------------------------------------------------------------

struct DropCase {
    // What a drop reports depends on whether the piece moved and on whether the fall was held at
    // the time. A piece already at rest gives no sound, no points and no new period, so the list
    // is empty.
    const char* name;
    bool moves;      // whether the piece had room to drop
    bool focusLost;  // the fall held meanwhile
    Lines reports;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class Drop : public SessionTest, public testing::WithParamInterface<DropCase> {};

// The "fall off" and "fall on" around the score start the timer afresh, giving the dropped piece a
// whole period before its next step. While the focus is away neither may be sent, or the drop
// would set a held fall going.
TEST_P(Drop, PaysFiveAndStartsAFullPeriodOnlyWhenThePieceMoves) {
    startGame();
    // Comes before the log is cleared, so the reports of losing the focus are not taken for those
    // of the drop.
    if (GetParam().focusLost) session.focusLost();
    listener.log.clear();
    well.dropMoves = GetParam().moves;
    session.perform(GameCommand::Drop);
    EXPECT_EQ(listener.log, GetParam().reports);
    // True in the held case too: fallRunning tells whether the game itself wants to fall, not
    // whether the timer is on at the moment.
    EXPECT_TRUE(session.fallRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, Drop,
    testing::Values(
        DropCase{"Moves", true, false, {"play Drop.wav", "fall off", "score 5", "fall on"}},
        DropCase{"AlreadyResting", false, false, {}},
        // The held fall stays off; it comes back with the focus.
        DropCase{"WhileTheFallIsHeld", true, true, {"play Drop.wav", "score 5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Before the first start the well must not even be asked: a call that reached it would show in
// well.calls whether or not anything moved.
TEST_F(SessionTest, NothingMovesWhileIdle) {
    session.perform(GameCommand::Drop);
    session.perform(GameCommand::MoveLeft);
    session.perform(GameCommand::MoveRight);
    session.perform(GameCommand::Rotate);
    EXPECT_TRUE(well.calls.empty());
    EXPECT_TRUE(listener.log.empty());
}

// ---- The holds on the fall ---------------------------------------------------------------------

struct HoldCase {
    // A case is a string of events played in order after a start, with the state of the fall
    // expected at its end.
    const char* name;
    std::string steps;  // f: focus lost, F: focus back, h: hidden, H: back from the tray,
                        // d: a dialog opens, D: it closes, p: pause or resume
    bool timerOn;       // the fall's timer at the end
    bool running;       // the game's fall, holds apart
};

void PrintTo(const HoldCase& c, std::ostream* out) {
    *out << c.name;
}

class Holds : public SessionTest, public testing::WithParamInterface<HoldCase> {};

// Focus, tray and dialog each hold the fall on their own, and the timer runs again only when the
// last hold is gone. In "hfF" the focus comes back while the window is still in the tray, so the
// fall stays off. A pause is no hold but a change to the game, so it outlasts them.
TEST_P(Holds, GiveBackTheFallAsItWasBeforeTheFirst) {
    startGame();
    for (char step : GetParam().steps) {
        switch (step) {
            case 'f':
                session.focusLost();
                break;
            case 'F':
                session.focusBack();
                break;
            case 'h':
                session.hiddenToTray();
                break;
            case 'H':
                session.backFromTray();
                break;
            case 'd':
                session.holdFall();
                break;
            case 'D':
                session.releaseFall();
                break;
            case 'p':
                session.perform(GameCommand::PauseOrResume);
                break;
        }
    }
    // startGame cleared the log with the fall on, so no report since then means it is on still.
    // This is what "H" and "D" rely on, where a release without a hold may say nothing.
    const Lines falls = listener.only("fall");
    EXPECT_EQ(falls.empty() ? "fall on" : falls.back(),
              GetParam().timerOn ? "fall on" : "fall off");
    EXPECT_EQ(session.fallRunning(), GetParam().running);
}

// A hold is on or off, not counted: in "ffF" one return of the focus undoes two losses, as a
// window may be told twice. The unmatched "H" and "D" must not disturb a running fall or leave a
// debt that a later hold would have to pay.
INSTANTIATE_TEST_SUITE_P(Orders, Holds,
                         testing::Values(HoldCase{"FocusLost", "f", false, true},
                                         HoldCase{"FocusBack", "fF", true, true},
                                         HoldCase{"FocusLostTwice", "ffF", true, true},
                                         HoldCase{"HiddenThenFocusLost", "hfF", false, true},
                                         HoldCase{"OverlappingInAnyOrder", "hfdHDF", true, true},
                                         HoldCase{"ADialogOverTheTray", "hdHD", true, true},
                                         HoldCase{"BackFromTrayNeverHidden", "H", true, true},
                                         HoldCase{"ReleaseWithoutHold", "D", true, true},
                                         // A pause while held stays a pause once the holds end.
                                         HoldCase{"PausedWhileHeld", "fpF", false, false},
                                         HoldCase{"ResumedWhileHeld", "pfpF", true, true},
                                         HoldCase{"PausedBeforeAndAfter", "pdD", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three stages: idle, where the focus says nothing; a running game, where losing it shows the
// pause message and stops the fall; and a paused game, where its return puts the pause message
// back and must not switch the fall on.
TEST_F(SessionTest, TheFocusShowsAndHidesThePauseMessageOfAGame) {
    session.focusLost();
    session.focusBack();
    EXPECT_EQ(listener.only("message"), Lines{}) << "idle: nothing to say";
    startGame();
    session.focusLost();
    session.focusBack();
    EXPECT_EQ(listener.log, (Lines{"fall off", "message Game Paused", "fall on", "no message"}));
    session.perform(GameCommand::PauseOrResume);
    listener.log.clear();
    session.focusLost();
    session.focusBack();
    EXPECT_EQ(listener.log, (Lines{"message Game Paused", "no message", "message Game Paused"}))
        << "a paused game's fall stays off";
}

// ---- The end of a game -------------------------------------------------------------------------

struct GameOverCase {
    // The cases cover a result outside the table, one entered under a typed name, and one whose
    // name entry was cancelled.
    const char* name;
    int score;
    // Nothing typed leaves the listener without a name to give, which is how a cancelled entry is
    // played. The result is still entered, under "Unknown".
    std::optional<QString> typed;
    Lines reports;     // from the end of the game on, the count apart
    const char* best;  // the first entry of the table afterwards
};

void PrintTo(const GameOverCase& c, std::ostream* out) {
    *out << c.name;
}

class GameOver : public SessionTest, public testing::WithParamInterface<GameOverCase> {};

// Follows a game from a full well to idle. The order in the reports is the rule to keep: the sound
// and the stopped fall first, then the name, the table, the chosen period, and last the idle face
// with its message.
TEST_P(GameOver, RanksTheResultSavesAndReturnsToIdle) {
    const GameOverCase& c = GetParam();
    startGame();
    game().Score = c.score;
    game().Level = 3;
    if (c.typed) listener.names.push_back(*c.typed);
    fillWell();
    Lines reports;
    // rfind(text, 0) gives 0 when the line begins with the text and npos otherwise. As conditions,
    // 0 is false and npos true, so this keeps the lines that begin with none of the three words.
    for (const std::string& line : listener.log)
        if (line.rfind("score", 0) && line.rfind("level", 0) && line.rfind("lines", 0))
            reports.push_back(line);
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(store.table()[0].Name.text() + " " + store.table()[0].Score.text() + " " +
                  store.table()[0].Level.text(),
              c.best);
    // The second word of the expected entry is its score: "Dee 40 3" gives "40", so the file must
    // hold "Score=40". This proves that the table was saved and not just changed in memory.
    EXPECT_TRUE(settingsFile().contains("Score=" + QByteArray(c.best).split(' ')[1]));
    EXPECT_FALSE(session.state().Playing);
    EXPECT_FALSE(session.state().GameOverFlag);
    // The count is cleared by the end of a game, unlike after a reset, which leaves it on show.
    EXPECT_EQ(session.state().Score, 0);
    EXPECT_EQ(well.calls, (Lines{"new", "step", "stop"}));
}

INSTANTIATE_TEST_SUITE_P(
    Results, GameOver,
    testing::Values(
        GameOverCase{"OutOfTheTable",
                     0,
                     std::nullopt,
                     {"play GameOver.wav", "fall off", "table 0 Unknown 0", "period 1000", "idle",
                      "unpaused", "no message", "message Game Over!"},
                     "Unknown 0 1"},
        GameOverCase{"First",
                     40,
                     QStringLiteral("Dee"),
                     {"play GameOver.wav", "fall off", "ask 1 Unknown", "table 1 Dee 40",
                      "period 1000", "idle", "unpaused", "no message", "message Game Over!"},
                     "Dee 40 3"},
        GameOverCase{"NameCancelled",
                     40,
                     std::nullopt,
                     {"play GameOver.wav", "fall off", "ask 1 Unknown", "table 1 Unknown 40",
                      "period 1000", "idle", "unpaused", "no message", "message Game Over!"},
                     "Unknown 40 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name entry offers the last name typed, the stand-in for none until then; a cancelled entry
// or the stand-in itself typed is no name to offer.
TEST_F(SessionTest, TheNameEntryOffersTheLastNameTyped) {
    // Played in this order against one store, so each row's question depends on the rows before
    // it. Dee is offered after the cancelled entry and again after "Unknown" was typed; Eve
    // replaces her only in the last question.
    const std::pair<std::optional<QString>, const char*> results[] = {
        {QStringLiteral("Dee"), "ask 1 Unknown"},
        {std::nullopt, "ask 1 Dee"},
        {QStringLiteral("Unknown"), "ask 1 Dee"},
        {QStringLiteral("Eve"), "ask 1 Dee"},
        {QStringLiteral("Fay"), "ask 1 Eve"}};
    int score = 100;
    for (const auto& [typed, asked] : results) {
        listener.log.clear();
        startGame();
        // The scores rise from 200 in steps of 100, so each result beats all earlier ones and
        // takes rank 1. A lower one might miss the table, and then no name would be asked.
        game().Score = score += 100;
        if (typed)
            listener.names.push_back(*typed);
        else
            listener.names.clear();
        fillWell();
        EXPECT_EQ(listener.only("ask"), Lines{asked});
    }
    // Fay was typed last and so never offered, but she must be stored already, in memory and in
    // the file, for the next entry to offer her.
    EXPECT_EQ(store.lastName(), "Fay");
    EXPECT_TRUE(settingsFile().contains("\r\nLastName=Fay\r\n"));
}

// The invitation to start names the start key the player has: shown again at once while it is on
// show, and otherwise from the next time it comes.
TEST_F(SessionTest, TheInvitationToStartNamesTheStartKey) {
    // The message is put on show first, because setStartKey repeats it only while it can be seen.
    // In play the new key is merely remembered, and the reset at the end shows it.
    session.showIdle();
    session.setStartKey(QStringLiteral("N"));
    EXPECT_EQ(listener.only("message"),
              (Lines{"message Press F2 to Start", "message Press N to Start"}));
    startGame();
    listener.log.clear();
    session.setStartKey(QStringLiteral("Return"));
    EXPECT_EQ(listener.only("message"), Lines{}) << "no message in play";
    session.perform(GameCommand::StartOrReset);
    EXPECT_EQ(listener.only("message"), Lines{"message Press Return to Start"});
}

// The well filling up only reports the end: no name is asked and nothing is entered while the
// fall's tick runs. The ended game takes no moves and no pause until it has been entered.
TEST_F(SessionTest, AFullWellEndsTheGameOnlyAfterTheTickHasReturned) {
    // The score of 40 would take rank 1, so the table still showing 0 after the tick proves that
    // nothing has been entered yet.
    startGame();
    game().Score = 40;
    well.next = WellStep{true, {}, true};
    session.fallTick();
    EXPECT_EQ(listener.log, (Lines{"play GameOver.wav", "fall off"}));
    EXPECT_EQ(store.table()[0].Score.text(), "0");
    // The ended game still counts as one in progress, so each of these commands has to be refused
    // for that reason. Neither they nor a second tick of the fall may reach the well: its calls
    // stay at "new" and "step".
    for (GameCommand command : {GameCommand::MoveLeft, GameCommand::Rotate,
                                GameCommand::PauseOrResume, GameCommand::StepDown})
        session.press(command);
    session.fallTick();
    EXPECT_EQ(well.calls, (Lines{"new", "step"}));
    EXPECT_EQ(listener.log, (Lines{"play GameOver.wav", "fall off"}));
    // Taking the end hands it over: a second call gives nothing, so a result cannot be entered
    // twice. finishGame is then the caller's duty, with the name or with nothing.
    const std::optional<GameSession::GameEnd> end = session.takeGameEnd();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->rank, 1);
    EXPECT_EQ(end->suggestedName, "Unknown");
    EXPECT_FALSE(session.takeGameEnd()) << "an end is told once";
    session.finishGame(QStringLiteral("Dee"));
    EXPECT_EQ(store.table()[0].Name.text() + " " + store.table()[0].Score.text(), "Dee 40");
    EXPECT_FALSE(session.state().Playing);
    EXPECT_EQ(listener.only("message").back(), "message Game Over!");
}

// The command arrives from within finishGame, while the listener is showing the table. The session
// must not take it as a start halfway through its own ending, nor put "Game Over!" over the
// invitation that the reset has shown.
TEST_F(SessionTest, AResetWhileTheTableIsShownLeavesTheGameIdle) {
    startGame();
    listener.whileTableShown = [this] { session.perform(GameCommand::StartOrReset); };
    fillWell();
    EXPECT_FALSE(session.state().Playing);
    EXPECT_FALSE(session.state().GameOverFlag);
    EXPECT_EQ(listener.only("message").back(), "message Press F2 to Start");
    listener.log.clear();
    // Taken away so that the callback cannot send another command during the game started next.
    listener.whileTableShown = nullptr;
    session.perform(GameCommand::StartOrReset);
    EXPECT_EQ(listener.log.front(), "play Start.wav") << "the next game starts as any other";
}

// The session shows no box: a file it cannot write is the listener's to show, and the game goes on.
TEST_F(SessionTest, ASaveThatFailsIsReportedToTheListenerAndTheGameGoesOn) {
    // The folder in this path does not exist, so every save fails from here on.
    store.setPath(folder.filePath("missing/Tumblor.ini"));
    const std::string error =
        "error Unable to write to " + folder.filePath("missing/Tumblor.ini").toStdString();
    // The switch takes effect though it could not be saved: the error is reported and so is the
    // new state.
    session.perform(GameCommand::ToggleSound);
    EXPECT_EQ(listener.only("error"), Lines{error});
    EXPECT_EQ(listener.only("sound"), Lines{"sound off"});
    startGame();
    game().Score = 40;
    listener.names.push_back(QStringLiteral("Dee"));
    fillWell();
    EXPECT_TRUE(dialogs.boxes.empty());
    // startGame emptied the log, so this error is a new one, from saving the table at the end of
    // the game. The dialogs stay empty because the failure goes through the listener.
    EXPECT_EQ(listener.only("error"), Lines{error});
    EXPECT_EQ(listener.only("message").back(), "message Game Over!");
    EXPECT_FALSE(session.state().Playing);
}

// The third score, "abc", counts as 0. A result of 40 beats it but not 300, so it takes rank 3 and
// leaves the two entries above untouched.
TEST_F(SessionTest, AStoredScoreThatIsNoNumberCountsAsNothingAndTheResultEnters) {
    QFile file(store.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[1]\r\nScore=500\r\n[2]\r\nScore=300\r\n[3]\r\nScore=abc\r\n");
    file.close();
    store.read();
    startGame();
    game().Score = 40;
    fillWell();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(listener.only("ask"), Lines{"ask 3 Unknown"});
    EXPECT_EQ(store.table()[0].Score.text(), "500");
    EXPECT_EQ(store.table()[1].Score.text(), "300");
    EXPECT_EQ(store.table()[2].Score.text(), "40");
    EXPECT_EQ(listener.only("message").back(), "message Game Over!");
    EXPECT_FALSE(session.state().Playing);
}

// ---- Keys -------------------------------------------------------------------------------------

enum class Stage { Idle, Playing, Paused };

// One command pressed at one stage, with what the well is asked and what the window is told. Two
// empty lists mean that the command is ignored there.
struct CommandCase {
    const char* name;
    Stage stage;
    GameCommand command;
    Lines well;     // what the well was asked
    Lines reports;  // of the kinds below
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class Command : public SessionTest, public testing::WithParamInterface<CommandCase> {};

// Uses press, which acts as perform does and also shows a key held for the moves. The logs are
// emptied once the stage is reached, so they hold the effect of the one command.
TEST_P(Command, ActsAsItsStageAllows) {
    const CommandCase& c = GetParam();
    if (c.stage != Stage::Idle) startGame();
    if (c.stage == Stage::Paused) session.perform(GameCommand::PauseOrResume);
    well.calls.clear();
    listener.log.clear();
    // With no room to drop, the drop reaches the well but pays nothing and plays nothing; its key
    // is still shown as pressed.
    well.dropMoves = false;
    session.press(c.command);
    Lines reports;
    // Here !rfind(text, 0) is true for a line that begins with the text. "unpaused" needs its own
    // check, since it does not begin with "paused". Sounds, messages, fall and count are left to
    // the other tests.
    for (const std::string& line : listener.log)
        if (!line.rfind("key", 0) || !line.rfind("paused", 0) || !line.rfind("unpaused", 0) ||
            !line.rfind("running", 0) || !line.rfind("idle", 0) || !line.rfind("sound", 0))
            reports.push_back(line);
    EXPECT_EQ(well.calls, c.well);
    EXPECT_EQ(reports, c.reports);
}

using GC = GameCommand;

// A step down shows the drop key, as the two share one picture. StartOrPause starts when idle and
// otherwise switches the pause, so it can never reset a game. Pause works one way only: on a
// paused game it does nothing, where PauseOrResume would set it going.
INSTANTIATE_TEST_SUITE_P(
    Commands, Command,
    testing::Values(
        CommandCase{"LeftPlaying", Stage::Playing, GC::MoveLeft, {"left"}, {"key left down"}},
        CommandCase{"RightPlaying", Stage::Playing, GC::MoveRight, {"right"}, {"key right down"}},
        CommandCase{"RotatePlaying", Stage::Playing, GC::Rotate, {"rotate"}, {"key rotate down"}},
        CommandCase{"DropPlaying", Stage::Playing, GC::Drop, {"drop"}, {"key drop down"}},
        CommandCase{"StepPlaying", Stage::Playing, GC::StepDown, {"step"}, {"key drop down"}},
        CommandCase{"LeftIdle", Stage::Idle, GC::MoveLeft, {}, {}},
        CommandCase{"LeftPaused", Stage::Paused, GC::MoveLeft, {}, {}},
        CommandCase{"StepPaused", Stage::Paused, GC::StepDown, {}, {}},
        CommandCase{"PausePlaying", Stage::Playing, GC::PauseOrResume, {}, {"paused"}},
        CommandCase{"ResumePaused", Stage::Paused, GC::PauseOrResume, {}, {"unpaused"}},
        CommandCase{"PauseIdle", Stage::Idle, GC::PauseOrResume, {}, {}},
        CommandCase{"StartIdle", Stage::Idle, GC::StartOrReset, {"new"}, {"running"}},
        CommandCase{
            "ResetPlaying", Stage::Playing, GC::StartOrReset, {"stop"}, {"idle", "unpaused"}},
        CommandCase{"SoundIdle", Stage::Idle, GC::ToggleSound, {}, {"sound off"}},
        CommandCase{"SoundPaused", Stage::Paused, GC::ToggleSound, {}, {"sound off"}},
        // A pad's Start, and a pad pulled out.
        CommandCase{"StartOrPauseIdle", Stage::Idle, GC::StartOrPause, {"new"}, {"running"}},
        CommandCase{"StartOrPausePlaying", Stage::Playing, GC::StartOrPause, {}, {"paused"}},
        CommandCase{"StartOrPausePaused", Stage::Paused, GC::StartOrPause, {}, {"unpaused"}},
        CommandCase{"PauseOnlyPlaying", Stage::Playing, GC::Pause, {}, {"paused"}},
        CommandCase{"PauseOnlyPaused", Stage::Paused, GC::Pause, {}, {}},
        CommandCase{"PauseOnlyIdle", Stage::Idle, GC::Pause, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is reported while idle. In play, letting go of the step raises the drop key, the one its
// press lowers, while PauseOrResume has no key picture to raise.
TEST_F(SessionTest, AKeyLetGoOfIsHeardOnlyWhilePlaying) {
    session.release(GameCommand::MoveLeft);
    EXPECT_TRUE(listener.log.empty());
    startGame();
    session.release(GameCommand::StepDown);
    session.release(GameCommand::PauseOrResume);
    EXPECT_EQ(listener.log, Lines{"key drop up"});
}

// The step ends the game before the key would be shown. A key lowered then might never be raised
// again, since a release is heard only while playing.
TEST_F(SessionTest, AStepThatEndsTheGamePressesNoKey) {
    startGame();
    well.next = WellStep{true, {}, true};
    session.press(GameCommand::StepDown);
    settle();
    EXPECT_TRUE(listener.only("key drop down").empty());
    EXPECT_FALSE(session.state().Playing);
}

// ---- The replay of a landing ------------------------------------------------------------------

class Replay : public SessionTest {
protected:
    // Animations must be switched on after the base SetUp, which switches them off. The "new" of
    // the start is dropped from the well's calls, so the tests below see only what follows it.
    void SetUp() override {
        SessionTest::SetUp();
        session.setAnimations(true);
        startGame();
        well.calls.clear();
    }
    // A landing of two passes: a line of three, then three more tiles at the second run.
    void landChain() {
        // Worth 3 * 5 + 3 * 10 = 45 points and two lines once both passes are counted. The step
        // itself shows the first frame, so the first replayTick already brings the second.
        well.next = WellStep{true, {{1, 3}, {2, 3}}, false};
        session.fallTick();
    }
    // One frame of the replay: what the well was asked to show, the sounds, and the score and
    // lines last shown.
    std::string frame() {
        // Both logs are emptied before the tick, not after it, so a test can still look at
        // everything the latest frame reported.
        well.calls.clear();
        listener.log.clear();
        session.replayTick();
        std::string seen;
        for (const std::string& call : well.calls) seen += call + "; ";
        for (const std::string kind : {"play", "score", "lines"})
            if (const Lines lines = listener.only(kind); !lines.empty())
                seen += (kind == "play" ? lines.front() : lines.back()) + "; ";
        return seen;
    }
};

// A pass has five pictures: lit, plain, lit, gone, settled. Two passes make ten, of which the
// landing shows the first; nine ticks bring the others and the tenth ends the replay. A pass is
// counted and heard only as it settles, so the score goes to 15 and then to 45.
TEST_F(Replay, ShowsEachPassInTurnItsCountAndSoundWhenItSettles) {
    landChain();
    EXPECT_TRUE(well.replayAsked);
    EXPECT_EQ(well.calls, (Lines{"step", "pass 0 lit"}));
    EXPECT_EQ(listener.log, (Lines{"fall off", "replay on"})) << "nothing counted yet";
    Lines frames;
    for (int tick = 0; tick < 10; ++tick) frames.push_back(frame());
    EXPECT_EQ(frames,
              (Lines{"pass 0 plain; ", "pass 0 lit; ", "pass 0 gone; ",
                     "pass 0 settled; play Line.wav; score 15; lines 1; ", "pass 1 lit; ",
                     "pass 1 plain; ", "pass 1 lit; ", "pass 1 gone; ",
                     "pass 1 settled; play Line.wav; score 45; lines 2; ", "end replay; "}));
    EXPECT_EQ(listener.log, (Lines{"fall on", "replay off"})) << "the next piece falls";
    listener.log.clear();
    // A timer may fire once more after it was told to stop. Such a tick must not end the replay
    // again or switch the fall on a second time.
    session.replayTick();
    EXPECT_TRUE(listener.log.empty()) << "a late tick of a replay that ended";
}

// The same landings shown at once and pass by pass end with the same count, heard the same.
struct LandingCase {
    // The passes of one landing and the lines counted before it. The same case is played with and
    // without the replay, so no expected numbers are needed.
    const char* name;
    std::vector<LandingPass> passes;
    int linesBefore;
};

void PrintTo(const LandingCase& c, std::ostream* out) {
    *out << c.name;
}

class ReplayedLanding : public SessionTest, public testing::WithParamInterface<LandingCase> {
protected:
    // The count and the sounds after the landing, with the replay run to its end.
    std::pair<std::vector<int>, Lines> land(bool animations) {
        // Set while idle, since switching animations off during a replay would end it. startGame
        // also clears the log, so the sounds returned belong to this landing alone.
        session.setAnimations(animations);
        startGame();
        game().Lines = GetParam().linesBefore;
        // The two waiting tiles make a carry lost between passes visible. In ThreePassesOfOddSizes
        // 2 + 4 + 7 + 3 = 16 tiles must give five lines with one tile over, whether they are
        // counted at once or pass by pass.
        game().BlockCount = 2;  // a tile of the landing before still waits for its line
        well.next = WellStep{true, GetParam().passes, false};
        session.fallTick();
        while (GameSessionTestAccess::replaying(session)) session.replayTick();
        const TGameState& after = session.state();
        // The fall is part of the result: a replay that ended without giving it back would differ
        // from the landing shown at once in the last number.
        return {
            {after.Score, after.Lines, after.Level, after.BlockCount, int(session.fallRunning())},
            listener.only("play")};
    }
};

TEST_P(ReplayedLanding, EndsWithTheCountAndSoundsOfTheLandingShownAtOnce) {
    const auto atOnce = land(false);
    // Takes the first game back to idle. Without it the startGame inside the second land() would
    // reset that game instead of starting a new one.
    session.perform(GameCommand::StartOrReset);
    EXPECT_EQ(land(true), atOnce);
}

// ALevelOnTheWay starts at eight lines: its three passes bring 9, 10 and 11, so the level is
// reached in the middle of the replay and its sound must come between those of two lines.
INSTANTIATE_TEST_SUITE_P(
    Landings, ReplayedLanding,
    testing::Values(LandingCase{"OnePass", {{1, 3}}, 0},
                    LandingCase{"TwoPasses", {{1, 3}, {2, 3}}, 0},
                    LandingCase{"ThreePassesOfOddSizes", {{1, 4}, {3, 7}, {4, 3}}, 0},
                    LandingCase{"TwoRunsInOnePass", {{2, 5}}, 0},
                    LandingCase{"ALevelOnTheWay", {{1, 3}, {2, 3}, {3, 3}}, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Moves and turns are put in a queue and given to the well in their order after "end replay". A
// drop or a step is forgotten, since it would carry the next piece down before the player has seen
// it.
TEST_F(Replay, MovesAndTurnsGivenMeanwhileWaitForTheNextPieceButNotADropOrAStep) {
    landChain();
    well.calls.clear();
    for (GameCommand command :
         {GC::MoveLeft, GC::Rotate, GC::Drop, GC::StepDown, GC::MoveLeft, GC::MoveRight})
        session.press(command);
    EXPECT_TRUE(well.calls.empty());
    EXPECT_EQ(listener.only("key").size(), 6u) << "each button shows its key held";
    while (GameSessionTestAccess::replaying(session)) session.replayTick();
    // The queue is played last, so the final four calls are the four commands that waited. Drop
    // and step appear nowhere among them.
    const Lines after(well.calls.end() - 4, well.calls.end());
    EXPECT_EQ(after, (Lines{"left", "rotate", "left", "right"}));
    EXPECT_EQ(std::count(well.calls.begin(), well.calls.end(), "end replay"), 1);
}

// What holds a replay where it is, and gives it back.
void pauseOrResume(GameSession& session) {
    // One function serves as both hold and release, because the same command switches the pause on
    // and off.
    session.perform(GameCommand::PauseOrResume);
}

struct ReplayHoldCase {
    const char* name;
    // std::function can hold a plain function or a pointer to a member function here; the latter
    // is called on the session passed in, which is why the table can name &GameSession::focusLost
    // directly.
    std::function<void(GameSession&)> hold, release;
};

void PrintTo(const ReplayHoldCase& c, std::ostream* out) {
    *out << c.name;
}

class ReplayHold : public Replay, public testing::WithParamInterface<ReplayHoldCase> {};

// One tick has shown "pass 0 plain". Whatever the hold, the frame after the release must be "pass
// 0 lit": none is skipped and the replay does not begin again.
TEST_P(ReplayHold, FreezesItAndLetsItGoOnWhereItStood) {
    landChain();
    session.replayTick();
    listener.log.clear();
    GetParam().hold(session);
    EXPECT_EQ(listener.only("replay"), Lines{"replay off"});
    listener.log.clear();
    GetParam().release(session);
    EXPECT_EQ(listener.only("replay"), Lines{"replay on"});
    // The replay keeps the fall off until its own end. A release that switched the fall on here
    // would move the next piece while the landing is still being shown.
    EXPECT_EQ(listener.only("fall"), Lines{}) << "the fall stays held by the replay";
    EXPECT_EQ(frame(), "pass 0 lit; ") << "the frame after the one before the hold";
}

INSTANTIATE_TEST_SUITE_P(
    Holds, ReplayHold,
    testing::Values(ReplayHoldCase{"Pause", pauseOrResume, pauseOrResume},
                    ReplayHoldCase{"Focus", &GameSession::focusLost, &GameSession::focusBack},
                    ReplayHoldCase{"Tray", &GameSession::hiddenToTray, &GameSession::backFromTray},
                    ReplayHoldCase{"Dialog", &GameSession::holdFall, &GameSession::releaseFall}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither pass has been counted when the reset comes, so both are counted at once: two line sounds
// and 45 points, ahead of the sound of the reset. "end replay" must come before "stop", so that
// the well is finished with the landing before it is stopped.
TEST_F(Replay, AResetEndsItAtOnceWithItsCountAndTheNextGameStartsClean) {
    landChain();
    session.replayTick();
    session.press(GC::MoveLeft);
    well.calls.clear();
    session.perform(GameCommand::StartOrReset);
    EXPECT_EQ(well.calls, (Lines{"end replay", "stop"})) << "the waiting move is forgotten";
    EXPECT_EQ(listener.only("play"), (Lines{"play Line.wav", "play Line.wav", "play Start.wav"}));
    EXPECT_EQ(session.state().Score, 45);
    EXPECT_EQ(listener.only("replay").back(), "replay off");
    EXPECT_FALSE(GameSessionTestAccess::replaying(session));
    // The next game shows what might have been left behind: the move pressed before the reset must
    // not turn up, a new one must reach the well at once instead of being queued, and the fall
    // must not be held.
    startGame();
    well.calls.clear();
    session.fallTick();
    session.press(GC::MoveLeft);
    EXPECT_EQ(well.calls, (Lines{"step", "left"}));
    EXPECT_EQ(listener.only("fall"), Lines{});
}

TEST_F(Replay, SwitchedOffMidwayItEndsAtOnce) {
    landChain();
    // After five ticks the first pass has been counted and the second is lit but not counted.
    // Ending the replay must add just the second, 15 + 30 = 45, with each line sound heard once.
    for (int tick = 0; tick < 5; ++tick) session.replayTick();
    session.press(GC::Rotate);
    well.calls.clear();
    session.setAnimations(false);
    // Here the waiting turn is carried out, unlike after a reset: the game goes on, and the piece
    // it was meant for is about to fall.
    EXPECT_EQ(well.calls, (Lines{"end replay", "rotate"}));
    EXPECT_EQ(session.state().Score, 45);
    EXPECT_EQ(listener.only("play"), (Lines{"play Line.wav", "play Line.wav"}));
    well.calls.clear();
    landChain();
    EXPECT_EQ(well.calls, Lines{"step"}) << "the next landing is shown at once";
}

// Two landings that skip the replay. The first has no pass to show. The second has one but leaves
// the well full, so its line is counted and heard at once, before the game ends.
TEST_F(Replay, NotForALandingThatRemovesNothingOrEndsTheGame) {
    well.next = WellStep{true, {}, false};
    session.fallTick();
    well.next = WellStep{true, {{1, 3}}, true};
    session.fallTick();
    settle();
    EXPECT_EQ(well.calls, (Lines{"step", "step", "stop"}));
    EXPECT_EQ(listener.only("replay"), Lines{});
    EXPECT_EQ(listener.only("play").front(), "play Line.wav");
    EXPECT_FALSE(session.state().Playing);
}

// ---- The sound switch --------------------------------------------------------------------------

TEST_F(SessionTest, EachSoundSwitchIsShownAndSaved) {
    // The whole log is one report: the switch makes no sound of its own. The file is read after
    // each switch, so a save left until the program closes would not pass.
    session.perform(GameCommand::ToggleSound);
    EXPECT_EQ(listener.log, Lines{"sound off"});
    EXPECT_TRUE(settingsFile().contains("\r\nSound=Off\r\n"));
    session.perform(GameCommand::ToggleSound);
    EXPECT_TRUE(settingsFile().contains("\r\nSound=On\r\n"));
}

// ---- The store ---------------------------------------------------------------------------------

struct RankCase {
    // A stored table, a result, its expected rank from 1 to 3 or 0 for none, and the scores once
    // it has been entered.
    const char* name;
    std::array<const char*, 3> scores;  // stored, best first
    int score;
    int rank;
    std::array<const char*, 3> after;  // the scores once the result is in
};

void PrintTo(const RankCase& c, std::ostream* out) {
    *out << c.name;
}

class Ranking : public testing::TestWithParam<RankCase> {};

// Works on the store alone, without a session. rankScore only finds the place and writes it to
// rank; the table changes with insert.
TEST_P(Ranking, PlacesAResultAndMovesTheRestDown) {
    const RankCase& c = GetParam();
    QTemporaryDir folder;
    QFile file(folder.filePath("Tumblor.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 3; ++i)
        file.write(QByteArray("[") + QByteArray::number(i + 1) +
                   "]\r\nScore=" + c.scores[size_t(i)] + "\r\n");
    file.close();
    GameStore store(file.fileName());
    store.read();
    int rank = -1;
    store.rankScore(c.score, rank);
    EXPECT_EQ(rank, c.rank);
    // Called for rank 0 as well, and the table must then stay as it was. The scores are compared
    // as text, so entries that move down must keep their spelling, such as "+300" or "x9".
    store.insert(rank, THiScoreRec{QStringLiteral("New"), QString::number(c.score),
                                   QStringLiteral("1"), QStringLiteral("0")});
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(store.table()[i].Score.text(), c.after[i]) << i;
}

// A result must beat an entry to take its place, so an equal one goes below: 300 against 500, 300,
// 100 is third. It must beat the third entry in any case, even in a table out of order, which is
// why 200 stays out of 100, 300, 500. With -5 and -7 stored, 0 beats both and is second.
INSTANTIATE_TEST_SUITE_P(
    Tables, Ranking,
    testing::Values(
        RankCase{"Best", {"500", "300", "100"}, 600, 1, {"600", "500", "300"}},
        RankCase{"Second", {"500", "300", "100"}, 400, 2, {"500", "400", "300"}},
        RankCase{"NothingOnAFreshTable", {"0", "0", "0"}, 0, 0, {"0", "0", "0"}},
        RankCase{"EqualToTheFirst", {"500", "300", "100"}, 500, 2, {"500", "500", "300"}},
        RankCase{"EqualToTheSecond", {"500", "300", "100"}, 300, 3, {"500", "300", "300"}},
        RankCase{"Third", {"500", "300", "100"}, 200, 3, {"500", "300", "200"}},
        RankCase{"EqualToTheThird", {"500", "300", "100"}, 100, 0, {"500", "300", "100"}},
        RankCase{"EqualToTheSecondAndThird", {"500", "300", "300"}, 300, 0, {"500", "300", "300"}},
        RankCase{"AHigherThirdKeepsItOut", {"100", "300", "500"}, 200, 0, {"100", "300", "500"}},
        RankCase{"SignedScores", {"+300", "-5", "-7"}, 0, 2, {"+300", "0", "-5"}},
        RankCase{"ADamagedScoreCountsAsNothing", {"500", "x9", "abc"}, 1, 2, {"500", "1", "x9"}},
        RankCase{
            "NoPointsDoNotBeatADamagedScore", {"500", "300", "abc"}, 0, 0, {"500", "300", "abc"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored score that is no whole number, as a hand may leave it: it counts as nothing, so any
// points take its place, and until then it is written back as it was.
class DamagedScore : public testing::TestWithParam<const char*> {};

// One point is enough to tell the readings apart. If "0x10" were taken as 16 or "1,250" as 1250, a
// result of 1 would not enter; as each counts as 0, it takes rank 3, below the 300.
TEST_P(DamagedScore, CountsAsNothingAndStaysAsWritten) {
    QTemporaryDir folder;
    QFile file(folder.filePath("Tumblor.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line = QByteArray("Score=") + GetParam() + "\r\n";
    file.write("[1]\r\nScore=500\r\n[2]\r\nScore=300\r\n[3]\r\nName=Cid\r\n" + line);
    file.close();
    GameStore store(file.fileName());
    store.read();
    int rank = -1;
    store.rankScore(0, rank);
    EXPECT_EQ(rank, 0) << "no points do not beat it";
    // Asking again is possible because ranking leaves the table alone. That also keeps the third
    // entry in place for the save below, where its original text is checked.
    store.rankScore(1, rank);
    EXPECT_EQ(rank, 3);
    store.save();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The line must come back byte for byte, quotes, spaces and tabs included, and the name above
    // it unchanged. Writing the number it counted as would replace what was in the file.
    EXPECT_TRUE(file.readAll().contains("[3]\r\nName=Cid\r\n" + line));
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedScore,
                         testing::Values("abc", "", "1.5", "\"12 \"", "\"12\t\"", "0x10", "1,250"));

// The file has options but no table, so all three entries take the fallback values. The background
// keeps just the last part of its path, so a settings file cannot point outside the folder where
// pictures are looked for.
TEST(Store, AFileWithoutTheGamesKeysReadsAsTheFallbacksAndOnlyAFileName) {
    QTemporaryDir folder;
    QFile file(folder.filePath("Tumblor.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Options]\r\nBackground=../../etc/sky.jpg\r\nSound=Off\r\n");
    file.close();
    GameStore store(file.fileName());
    store.read();
    EXPECT_EQ(store.background(), "sky.jpg");
    EXPECT_FALSE(store.soundOn());
    for (const THiScoreRec& entry : store.table())
        EXPECT_EQ(entry, (THiScoreRec{QStringLiteral("Unknown"), QStringLiteral("0"),
                                      QStringLiteral("1"), QStringLiteral("0")}));
}

// Reading a file that does not exist fills in the fallbacks, and saving then writes them all out.
TEST(Store, AFreshFileListsEveryKeyInItsPlace) {
    QTemporaryDir folder;
    GameStore store(folder.filePath("Tumblor.ini"));
    store.read();
    store.save();
    QFile file(store.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An exact comparison: the order of sections and keys, the CRLF ends and the absence of blank
    // lines are all fixed by it. A new option has to be added here in its place. No LastName is
    // listed, since no name has been typed yet.
    EXPECT_EQ(file.readAll(),
              "[1]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[2]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[3]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\nVolume=100\r\nSpeed=Easy\r\n"
              "TileSet=Gems\r\nAnimations=1\r\nPreview=1\r\nFullScreen=0\r\nResume=1\r\n");
}

}  // namespace

// ---- A game kept for the next start ------------------------------------------------------------

// What is kept is the game as its last landing left it: none while idle, while a landing is being
// replayed (its count is not all in) or once the well has filled up; each landing counted whole is
// one more to keep.
TEST_F(Replay, AGameIsKeptOnlyWithItsLandingCountedWhole) {
    // A game just started can already be kept. landings() is what tells a caller that there is
    // something new to write.
    ASSERT_TRUE(session.keptGame());
    const int landings = session.landings();
    landChain();
    EXPECT_FALSE(session.keptGame()) << "mid-replay";
    EXPECT_EQ(session.landings(), landings);
    // Plays the rest of the landing at once and counts both passes: 15 + 30 = 45. Only now does
    // landings() go up, by one for the whole landing and not by one for each pass.
    session.finishReplayNow();
    ASSERT_TRUE(session.keptGame());
    EXPECT_EQ(session.keptGame()->score, 45);
    EXPECT_EQ(session.landings(), landings + 1);
    well.next = WellStep{true, {}, true};
    session.fallTick();
    EXPECT_FALSE(session.keptGame()) << "the well is full";
    session.perform(GameCommand::StartOrReset);
    EXPECT_FALSE(session.keptGame()) << "idle";
}

// A kept game comes back paused, its count shown and the fall off, saying which keys go on.
TEST_F(SessionTest, AKeptGameComesBackPausedWithItsCount) {
    // Puts the invitation to start on show first, as at the start of the program, then drops it
    // from the log, so the message at the end of the list below is the one from resumeKept.
    session.showIdle();
    listener.log.clear();
    KeptGame kept;
    // An empty well of 18 rows with nine columns each. The periods fit the level: 800 for the
    // chosen speed, less 4 for level 2, is 796.
    kept.well.rows = QStringList(18, QStringLiteral("........."));
    kept.score = 120;
    kept.level = 2;
    kept.lines = 14;
    kept.baseInterval = 800;
    kept.fallPeriod = 796;
    session.resumeKept(kept);
    EXPECT_EQ(well.well, kept.well);
    // The period is reported before the count, and no fall is reported at all, since the game
    // arrives paused with its fall already off.
    EXPECT_EQ(listener.log, (Lines{"period 796", "score 120", "level 2", "lines 14", "running",
                                   "paused", "message Press F3 to Resume"}));
    EXPECT_TRUE(session.state().Paused);
    EXPECT_FALSE(session.fallRunning());
    // What comes back must be what was put in, so a game resumed and closed again without a move
    // is kept unchanged.
    EXPECT_EQ(session.keptGame(), kept);
    session.perform(GameCommand::PauseOrResume);
    EXPECT_TRUE(session.fallRunning());
    // The log has not been cleared since the game came back, so this single report also shows that
    // resumeKept itself never switched the fall on.
    EXPECT_EQ(listener.only("fall"), Lines{"fall on"});
}
