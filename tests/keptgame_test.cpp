// The kept game: a real well's state through its file and back into a fresh well, the files that
// cannot be a game, and the file's safe replacement, setting aside and removal.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

#include "childprocess.h"
#include "fructixwell.h"
#include "guard.h"
#include "keptgame.h"
#include "recordingdialogs.h"
#include "scoring.h"
#include "tfructix.h"
#include "tnextpiece.h"
#include "wellpicture.h"

namespace {

// A well on the board control with its preview, as the window has them.
struct RealWell {
    RecordingDialogs dialogs;
    TFructix board;
    TNextPiece preview;
    // Built from board and preview, so it has to stay declared after both: members are constructed
    // in this order and destroyed in reverse.
    FructixWell well{board, preview};
};

// A game played for a while: pieces moved, turned, dropped and landed in several columns, the
// last one falling halfway down.
void playSomeMoves(RealWell& real) {
    real.board.SetColorIndexSource(colorSequence({0, 1, 2, 3, 4, 5, 6, 2, 5}));
    real.well.newGame();
    const std::vector<std::function<bool()>> moves = {[&] { return real.well.moveLeft(); },
                                                      [&] { return real.well.moveRight(); },
                                                      [&] { return real.well.rotate(); }};
    for (int piece = 0; piece < 7; ++piece) {
        // Even pieces go left and odd ones right, by piece % 4 + 1 steps: piece 0 one left, piece
        // 1 two right, piece 2 three left, piece 3 four right. Spreading them this way keeps the
        // stack low enough for the game to go on.
        for (int m = 0; m <= piece % 4; ++m) moves[size_t(piece % 2)]();
        if (piece % 3 == 0) real.well.rotate();
        real.well.drop();
        // drop() alone does not report a landing; the stepDown() after it does. A failed ASSERT
        // leaves this helper but not the test that called it.
        ASSERT_TRUE(real.well.stepDown(false).landed);
    }
    // The new piece enters at row 0, so five steps leave it at row 5, which the round-trip test
    // checks before it writes the game.
    for (int step = 0; step < 5; ++step) real.well.stepDown(false);
    real.well.moveRight();
    ASSERT_TRUE(real.board.Playing());
}

// Gives each test a temporary folder of its own. put() and contents() reach the file directly,
// without the code under test, so tests can plant damage and look at the raw bytes; readMessage()
// turns the reader's outcome into text that can be searched.
class KeptGameFile : public testing::Test {
protected:
    QString gamePath() const { return m_dir.filePath(QStringLiteral("Tumblor.game")); }
    // Hidden and system entries are listed too, so a temporary file left behind under a dotted
    // name would still show up.
    QStringList entries() const {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
    void put(const QByteArray& bytes) const {
        // The old contents go first. Otherwise the cut to 0 bytes would still find the whole game
        // in the file.
        QFile file(gamePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray contents(const QString& path) const {
        QFile file(path);
        // The marker keeps a missing file apart from an empty one, which the setting-aside test
        // relies on.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }
    // The message readKeptGame gives, or "read" when it read the game.
    std::string readMessage() const {
        // An exception of another type is not caught here and fails the test, so the reader has to
        // report its refusals as Exception.
        try {
            readKeptGame(gamePath());
            return "read";
        } catch (const Exception& error) {
            return error.Message().toStdString();
        }
    }

    // Under /tmp, where a test that drops root can still reach it once it is given away.
    QTemporaryDir m_dir{QStringLiteral("/tmp/tumblor-kept-XXXXXX")};
};

TEST_F(KeptGameFile, ARealGameComesBackIntoAFreshWellCellForCellAndPlaysOn) {
    RealWell played;
    playSomeMoves(played);
    // The six numbers all differ, so two fields swapped on the way out or in would break the
    // comparison. They must also lie within the ranges the reader enforces.
    const KeptGame game{played.well.state(), 123'456, 7, 64, 2, 800, 726};
    EXPECT_EQ(game.well.pieceRow, 5);
    writeKeptGame(gamePath(), game);
    const KeptGame read = readKeptGame(gamePath());
    EXPECT_EQ(read, game);

    // This well never starts a game or gets a colour sequence, so whatever it shows after resume()
    // came from the kept state.
    RealWell resumed;
    resumed.well.resume(read.well);
    EXPECT_TRUE(resumed.board.Playing());
    EXPECT_EQ(resumed.well.state(), game.well);
    EXPECT_EQ(wellPicture(resumed.board, 18), wellPicture(played.board, 18));
    EXPECT_EQ(resumed.preview.Colors(), played.preview.Colors());
    // The control paints the restored well and its piece, as the played one shows them.
    EXPECT_EQ(resumed.board.surface(), played.board.surface());

    // The piece falls on and lands where it would have.
    for (RealWell* real : {&played, &resumed}) {
        real->well.moveLeft();
        real->well.drop();
        EXPECT_TRUE(real->well.stepDown(false).landed);
    }
    EXPECT_EQ(wellPicture(resumed.board, 18), wellPicture(played.board, 18));
    // The landing brings in the kept next piece, so both wells must agree on its colours. The
    // previews are not compared again, because the resumed well was not given the played one's
    // colour sequence.
    EXPECT_EQ(resumed.board.Piece().Colors, played.board.Piece().Colors);
}

TEST_F(KeptGameFile, DuringAReplayTheStateIsTheWellTheLandingLeft) {
    RealWell real;
    // The first three colours make the falling piece and the following three the next one: 0,0,0
    // clears itself on landing, and 1,2,3 is then the piece at row 0.
    real.board.SetColorIndexSource(colorSequence({0, 0, 0, 1, 2, 3}));
    real.well.newGame();
    real.well.drop();
    // Three blues in a column: the landing removes them, shown pass by pass.
    ASSERT_EQ(real.well.stepDown(true).passes.size(), 1u);
    // Taken before endReplay(), this must already be the settled well. A state that still held the
    // three tiles would be refused on reading as a game with tiles in a line.
    const WellState during = real.well.state();
    real.well.endReplay();
    EXPECT_EQ(during, real.well.state());
    EXPECT_EQ(during.rows, QStringList(18, QStringLiteral(".........")));
    EXPECT_EQ(during.piece, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(during.pieceRow, 0);
}

// The file of a well with a few tiles, every key in place.
KeptGame plainGame() {
    // Fields not set below keep their defaults, so those must pass the reader's checks as well.
    // The tiles rest on the floor or on each other and no three are in line, which lets each
    // damage case break a rule of its own choosing.
    KeptGame game;
    game.well.rows = QStringList(18, QStringLiteral("........."));
    game.well.rows[16] = QStringLiteral("1.......6");
    game.well.rows[17] = QStringLiteral("01.....56");
    game.well.piece = {2, 3, 4};
    game.well.pieceColumn = 3;
    game.well.pieceRow = 6;
    game.well.next = {5, 6, 0};
    game.score = 40;
    game.lines = 2;
    game.blockCount = 1;
    return game;
}

TEST_F(KeptGameFile, TheFileIsTextALinePerRow) {
    writeKeptGame(gamePath(), plainGame());
    const QByteArray text = contents(gamePath());
    EXPECT_TRUE(text.startsWith("[Game]\nVersion=1\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nPiece=234\nPieceColumn=3\nPieceRow=6\nNext=560\n"));
    // Rows are numbered from 1 in the file and from 0 in memory: rows[16] is Row17, and rows[17]
    // is Row18.
    EXPECT_TRUE(text.endsWith("\nRow17=1.......6\nRow18=01.....56\n"));
}

TEST_F(KeptGameFile, EveryCutOfTheFileIsCutShort) {
    writeKeptGame(gamePath(), plainGame());
    const QByteArray whole = contents(gamePath());
    // Runs from the empty file to the one that lacks just its last newline. Even that last cut
    // must be refused, though all 18 rows are there to see, so the final newline is part of what
    // marks a file as whole.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        put(whole.left(size));
        const std::string message = readMessage();
        EXPECT_NE(message.find("is cut short"), std::string::npos) << size << ": " << message;
    }
}

TEST_F(KeptGameFile, RandomBytesAreNotAKeptGame) {
    // The fixed seed gives the same samples on each run. With changing ones, a one-byte sample
    // could happen to be "[", which is a true beginning of a game file and is reported as cut
    // short instead.
    QRandomGenerator random(34);
    for (int sample = 0; sample < 50; ++sample) {
        QByteArray bytes(qsizetype(random.bounded(1, 2000)), '\0');
        for (char& byte : bytes) byte = char(random.bounded(256));
        put(bytes);
        EXPECT_NE(readMessage().find("does not hold a kept game"), std::string::npos);
    }
    // Begins as a real file does and departs from it at the second byte, at a length far beyond a
    // real game's.
    put(QByteArray(100'000, '['));
    EXPECT_NE(readMessage().find("does not hold a kept game"), std::string::npos);
}

// One way to spoil the plain game. A change goes through writeKeptGame(), while an edit alters the
// bytes for damage that a KeptGame cannot express, such as a score that is no number. Either may
// be left empty, and message is just a fragment of the text expected.
struct DamageCase {
    const char* name;
    std::function<void(KeptGame&)> change;  // to the plain game, before it is written
    std::function<void(QByteArray&)> edit;  // to its file, after
    const char* message;
};

// googletest finds this by argument lookup and prints the case's name in its reports instead of
// the bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptGameDamage : public KeptGameFile, public testing::WithParamInterface<DamageCase> {};

TEST_P(KeptGameDamage, IsRefusedWithAMessageNamingTheFile) {
    KeptGame game = plainGame();
    if (GetParam().change) GetParam().change(game);
    // The write has to take an impossible game as it stands, since the refusal under test belongs
    // to the read.
    writeKeptGame(gamePath(), game);
    QByteArray bytes = contents(gamePath());
    if (GetParam().edit) GetParam().edit(bytes);
    put(bytes);
    const std::string message = readMessage();
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    EXPECT_NE(message.find(gamePath().toStdString()), std::string::npos) << message;
}

// A change to the plain game's file.
std::function<void(QByteArray&)> replacing(const char* before, const char* after) {
    // If the text to replace is not found, the bytes stay as they were; a case with no other
    // damage then reads well and fails, so a change of the file's format cannot pass unnoticed.
    // The captured pointers are to string literals, which outlive the returned function.
    return [=](QByteArray& bytes) { bytes.replace(before, after); };
}
// Takes the column first, though rows is indexed by row first. Both count from 0, so cell(1, 16,
// ...) changes the second character of Row17.
std::function<void(KeptGame&)> cell(int col, int row, char colour) {
    return [=](KeptGame& game) { game.well.rows[row][col] = QLatin1Char(colour); };
}

const char* const impossible = "holds a game that cannot be";

// The piece limits follow from a well of 9 by 18 and a piece of three tiles, one above the other:
// column 9 is the first past 0 to 8, and from row 16 the piece would need rows 16, 17 and 18 where
// 17 is the last. RunAcross takes both steps: the added cell turns Row18 into 011....56, and the
// edit makes that 111....56. The case names become test names, so they may hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Files, KeptGameDamage,
    testing::Values(
        DamageCase{"FutureVersion", {}, replacing("Version=1", "Version=2"), "newer version"},
        DamageCase{"VersionZero", {}, replacing("Version=1", "Version=0"), "version is unknown"},
        DamageCase{"NotANumber", {}, replacing("Score=40", "Score=forty"), "not a number"},
        DamageCase{"OtherText", {}, replacing("[Game]", "[Options]"), "does not hold a kept game"},
        DamageCase{"NarrowRow", {}, replacing("Row18=01.....56", "Row18=01....56"), "9 columns"},
        DamageCase{"WideRow", {}, replacing("Row18=01.....56", "Row18=01......56"), "9 columns"},
        DamageCase{"ExtraRow", {}, [](QByteArray& b) { b += "Row19=.........\n"; }, "18 rows"},
        DamageCase{"TileColour7", cell(1, 16, '7'), {}, "colour is unknown"},
        DamageCase{"TileLetter", cell(1, 16, 'x'), {}, "colour is unknown"},
        DamageCase{
            "PieceColour", [](KeptGame& g) { g.well.piece[1] = 7; }, {}, "colour is unknown"},
        DamageCase{"NextColour", [](KeptGame& g) { g.well.next[2] = -1; }, {}, "colour is unknown"},
        DamageCase{"PieceLeftOfWell", [](KeptGame& g) { g.well.pieceColumn = -1; }, {}, "outside"},
        DamageCase{"PieceRightOfWell", [](KeptGame& g) { g.well.pieceColumn = 9; }, {}, "outside"},
        DamageCase{"PieceBelowWell", [](KeptGame& g) { g.well.pieceRow = 16; }, {}, "outside"},
        DamageCase{"PieceAboveWell", [](KeptGame& g) { g.well.pieceRow = -1; }, {}, "outside"},
        DamageCase{"PieceOnATile",
                   [](KeptGame& g) {
                       // From row 14 the piece covers rows 14 to 16 of column 0. It is inside the
                       // well, but its lowest tile meets the 1 in row 16, so the complaint is
                       // about the tile and not about the piece being outside.
                       g.well.pieceColumn = 0;
                       g.well.pieceRow = 14;
                   },
                   {},
                   "on a tile"},
        DamageCase{"TileInTopRow",
                   [](KeptGame& g) {
                       // Fills column 8 from top to bottom in alternating colours, so that nothing
                       // floats and no three match; the tile in row 0 is the one thing wrong.
                       for (int row = 0; row < 18; ++row)
                           g.well.rows[row][8] = QLatin1Char(row % 2 ? '2' : '3');
                   },
                   {},
                   "top row"},
        DamageCase{"FloatingTile", cell(4, 10, '3'), {}, "floats"},
        DamageCase{"RunAcross", cell(2, 17, '1'), replacing("Row18=011", "Row18=111"), "in a line"},
        DamageCase{"RunUpright", cell(0, 15, '1'), replacing("Row18=01", "Row18=11"), "in a line"},
        DamageCase{"RunSlanting",
                   [](KeptGame& g) {
                       // The 3s slant from column 2 of row 15 through column 1 of row 16 to column
                       // 0 of row 17. The other tiles hold them up without forming a run, so the
                       // file is not refused for a floating tile.
                       g.well.rows[15] = QStringLiteral("..3......");
                       g.well.rows[16] = QStringLiteral("135......");
                       g.well.rows[17] = QStringLiteral("3412.....");
                   },
                   {},
                   "in a line"},
        DamageCase{"NegativeScore", [](KeptGame& g) { g.score = -1; }, {}, "out of its range"},
        DamageCase{"ScoreTooHigh", [](KeptGame& g) { g.score = MaxScore + 1; }, {}, "range"},
        DamageCase{"LevelTooHigh", [](KeptGame& g) { g.level = MaxLevel + 1; }, {}, "range"},
        DamageCase{"LinesTooHigh", [](KeptGame& g) { g.lines = MaxLines + 1; }, {}, "range"},
        DamageCase{"ThirdTileUncredited", [](KeptGame& g) { g.blockCount = 3; }, {}, "range"},
        DamageCase{"NoFall", [](KeptGame& g) { g.fallPeriod = 0; }, {}, "pace"},
        DamageCase{
            "SlowerThanEasy", [](KeptGame& g) { g.fallPeriod = EasyFallPeriod + 1; }, {}, "pace"},
        DamageCase{"NegativeBase", [](KeptGame& g) { g.baseInterval = -800; }, {}, "pace"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(KeptGameFile, APieceEnteringOverTheStackIsAGameStill) {
    // The last moment of a game: the new piece over a column that reaches row 1.
    KeptGame game = plainGame();
    // Rows 1 to 17 of column 4 alternate, so there is no run, and row 0 stays empty. The piece
    // entering at row 0 covers rows 0 to 2 and so overlaps two tiles, which the reader must allow
    // in the entry row although it refuses an overlap lower down.
    for (int row = 1; row < 18; ++row) game.well.rows[row][4] = QLatin1Char(row % 2 ? '4' : '5');
    game.well.pieceColumn = 4;
    game.well.pieceRow = 0;
    writeKeptGame(gamePath(), game);
    EXPECT_EQ(readKeptGame(gamePath()), game);
}

TEST_F(KeptGameFile, AMissingFileIsSaidSo) {
    EXPECT_NE(readMessage().find("No such file"), std::string::npos);
}

TEST_F(KeptGameFile, WritesLeaveNoOtherFileAndReadsClearKilledWritesLeftovers) {
    writeKeptGame(gamePath(), plainGame());
    KeptGame later = plainGame();
    // A different score shows that the second write replaced the first game.
    later.score = 55;
    writeKeptGame(gamePath(), later);
    EXPECT_EQ(entries(), QStringList{"Tumblor.game"});

    // A write killed before its rename, by a process that is gone.
    const pid_t gone = child::start([] {});
    ::waitpid(gone, nullptr, 0);
    // The name carries the writer's process id. The child was waited for as well as ended: until
    // then it would remain a zombie whose id still counts as in use, and the leftover could pass
    // for a write under way.
    const QString leftover = gamePath() + QStringLiteral(".saving-%1-0badcafe").arg(gone);
    QFile(leftover).open(QIODevice::WriteOnly);
    EXPECT_EQ(readKeptGame(gamePath()), later);
    EXPECT_EQ(entries(), QStringList{"Tumblor.game"});
}

TEST_F(KeptGameFile, RemovingLeavesNoFileAndMindsNoneMissing) {
    writeKeptGame(gamePath(), plainGame());
    removeKeptGame(gamePath());
    EXPECT_EQ(entries(), QStringList{});
    // Removing a game that is not there must pass without an exception.
    removeKeptGame(gamePath());
    EXPECT_EQ(entries(), QStringList{});
}

TEST_F(KeptGameFile, SettingAsideTakesAFreeNameAndOverwritesNothing) {
    put("first damaged");
    EXPECT_EQ(setAsideKeptGame(gamePath()), gamePath() + ".damaged");
    put("second damaged");
    EXPECT_EQ(setAsideKeptGame(gamePath()), gamePath() + ".damaged-2");
    // Opening for writing creates the file with nothing in it. This takes the name that would come
    // next, so the following call has to go on to -4.
    QFile(gamePath() + ".damaged-3").open(QIODevice::WriteOnly);  // the player's own
    put("fourth damaged");
    EXPECT_EQ(setAsideKeptGame(gamePath()), gamePath() + ".damaged-4");
    EXPECT_EQ(contents(gamePath() + ".damaged"), "first damaged");
    EXPECT_EQ(contents(gamePath() + ".damaged-2"), "second damaged");
    EXPECT_EQ(contents(gamePath() + ".damaged-3"), "");
    EXPECT_EQ(contents(gamePath() + ".damaged-4"), "fourth damaged");
    EXPECT_FALSE(QFile::exists(gamePath()));
    // With no file left to move, the call says so by its return value and does not throw.
    EXPECT_EQ(setAsideKeptGame(gamePath()), QString());
}

TEST_F(KeptGameFile, AReadOnlyFolderFailsWithTheSettingsFilesMessage) {
    writeKeptGame(gamePath(), plainGame());
    // Permission bits do not hold root back, so under root the folder and the game are given to
    // the user the child will become. Run by anyone else, the test already owns both.
    if (::geteuid() == 0) {
        for (const QString& path : {m_dir.path(), gamePath()})
            ASSERT_EQ(::chown(QFile::encodeName(path), child::nobody, child::nobody), 0);
    }
    // Without write permission on the folder, no entry in it can be created, renamed or removed,
    // whatever the file's own permissions allow.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Root cannot be taken back once dropped, so this happens in a child, which returns what it
    // saw as text. The test's own process keeps its rights for restoring the folder afterwards.
    const std::string said = child::run([&]() -> std::string {
        if (!child::becomeUnprivileged()) return "<root could not be dropped>";
        std::string messages;
        const auto attempt = [&](const std::function<void()>& work) {
            try {
                work();
                messages += "done\n";
            } catch (const Exception& error) {
                messages += error.Message().toStdString() + "\n";
            }
        };
        // An empty game differs from the plain one, so a write that got through in spite of its
        // message would show in the comparison at the end.
        attempt([&] { writeKeptGame(gamePath(), KeptGame{}); });
        attempt([&] { removeKeptGame(gamePath()); });
        attempt([&] { setAsideKeptGame(gamePath()); });
        // Reading must still work here, although a read also clears leftovers and the folder
        // allows no removal.
        attempt([&] { readKeptGame(gamePath()); });
        return messages;
    });
    // Write permission has to come back before the test ends, or the temporary folder could not
    // delete its contents.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::string unable = "Unable to write to " + gamePath().toStdString() + "\n";
    EXPECT_EQ(said, unable + unable + unable + "done\n");
    EXPECT_EQ(readKeptGame(gamePath()), plainGame());
    EXPECT_EQ(entries(), QStringList{"Tumblor.game"});
}

}  // namespace

// ---- Killed while writing ----------------------------------------------------------------------

// A program killed at any moment of writing its kept game leaves one whole game that a write of
// its wrote, and, once the next start has read it, no other file beside it. Each trial's writer
// is killed within a few writes' time of telling that its first write is done, so that the kill
// falls while writes are under way.
TEST_F(KeptGameFile, KilledWhileWritingItLeavesAWholeGameAndNoStrayFile) {
    constexpr int trials = 40;
    const auto gameOfWrite = [](int write) {
        KeptGame game = plainGame();
        // The score tells which write a file came from, and the column ties a second field to the
        // same write: write 12 gives score 60 and column 3. A file mixed from two writes would not
        // match. The remainder keeps the column within 0 to 8, and the piece's rows are free of
        // tiles in all of them.
        game.score = write * 5;
        game.well.pieceColumn = write % 9;
        return game;
    };
    QElapsedTimer clock;
    clock.start();
    for (int write = 0; write < 20; ++write) writeKeptGame(gamePath(), gameOfWrite(write));
    // The average of 20 writes on this machine sets the scale for the kill. The floor of 1000
    // nanoseconds keeps the bound for the random delay above zero.
    const qint64 writeNanoseconds = std::max<qint64>(clock.nsecsElapsed() / 20, 1000);
    removeKeptGame(gamePath());
    QRandomGenerator random(20261218);
    int whole = 0;
    for (int trial = 0; trial < trials; ++trial) {
        int note[2];
        ASSERT_EQ(::pipe(note), 0);
        const pid_t writer = child::start([&] {
            ::close(note[0]);
            // Has no end of its own; the writer goes on until it is killed.
            for (int write = 1;; ++write) {
                writeKeptGame(gamePath(), gameOfWrite(write));
                // Told after the first write has returned, so a whole game is in place before the
                // kill can come.
                if (write == 1) child::writeAll(note[1], "1");
            }
        });
        ::close(note[1]);
        char told = 0;
        // The parent has closed its own writing end, so a writer that died early makes this read
        // return 0 and fail, where it would otherwise wait forever.
        ASSERT_EQ(::read(note[0], &told, 1), 1) << "trial " << trial << ": the writer never wrote";
        ::close(note[0]);
        // From 0 up to just under three average writes: at 200,000 nanoseconds a write, that is at
        // most 599 microseconds once divided for usleep().
        const auto delay = qint64(random.bounded(3 * writeNanoseconds));
        ::usleep(useconds_t(delay / 1000));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        try {
            // Reading comes before the folder is listed, because it is the read that clears what
            // the killed writer left. The writer has been waited for by then, so its process id is
            // no longer in use.
            const KeptGame left = readKeptGame(gamePath());
            EXPECT_EQ(left, gameOfWrite(left.score / 5)) << "trial " << trial;
            ++whole;
        } catch (const Exception& error) {
            ADD_FAILURE() << "trial " << trial << ": " << error.Message().toStdString();
        }
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Tumblor.game")}) << "trial " << trial;
        // Clears the way for the next trial, whose game must then come from its own writer.
        removeKeptGame(gamePath());
    }
    EXPECT_EQ(whole, trials);
}

// A full disk: the write is refused with the settings file's message, and the game kept before
// stays whole, with nothing beside it. A file system of its own, filled to the last byte, in a
// child's mount namespace, so that nothing else on the machine is touched.
TEST_F(KeptGameFile, AFullDiskRefusesTheWriteAndKeepsTheGameBefore) {
    const std::string outcome = child::run([this]() -> std::string {
        // The order matters: first a mount namespace of its own, then the whole tree made private,
        // since a shared one would pass the new mount on to the parent, and then 64 KiB of tmpfs
        // over the test's folder. The mount goes away with the child.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(m_dir.path()), "tmpfs", 0, "size=64k") != 0)
            return "<no mount>";
        writeKeptGame(gamePath(), plainGame());
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly)) return "<no filler>";
        const QByteArray block(512, 'x');
        // QFile buffers what it is given, so write() alone could succeed on a full disk; flush()
        // hands each block to the system and fails once there is no room.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        KeptGame later = plainGame();
        later.score = 45;
        std::string message = "written";
        try {
            writeKeptGame(gamePath(), later);
        } catch (const Exception& error) {
            message = error.Message().toStdString();
        }
        // Read while the disk is still full, so the earlier game must be readable without any free
        // space.
        const bool before = readKeptGame(gamePath()) == plainGame();
        // The filler goes before the folder is listed, so any name beside the game's would be
        // something the refused write left.
        QFile::remove(filler.fileName());
        return message + (before ? " | game before kept | " : " | game before lost | ") +
               entries().join(u' ').toStdString();
    });
    // Making a mount namespace takes rights that an ordinary user or a container may lack; the
    // test is then reported as skipped, not as passed.
    if (outcome == "<no mount>") GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(outcome, "Unable to write to " + gamePath().toStdString() +
                           " | game before kept | Tumblor.game");
}
