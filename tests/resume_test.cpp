// A game left unfinished, kept beside the settings file and brought back at the next start: when
// the game writes it, what brings it back, and what a damaged one does.
#include <QFile>
#include <QFileInfo>

#include "keptgame.h"
#include "mainformfixture.h"

namespace {

class Resume : public MainFormTest {
protected:
    QString keptPath() const { return folder.filePath(QStringLiteral("Tumblor.game")); }
    bool kept() const { return QFileInfo::exists(keptPath()); }
    KeptGame keptNow() { return readKeptGame(keptPath()); }
    // The program started again as a player starts it: the pieces' colours its own.
    void restartProgram() {
        form.reset();
        form = std::make_unique<TestMainForm1>();
    }
    // Starts a game and plays it to its third landing, each piece dropped where it starts.
    void playThreeLandings() {
        if (!game().Playing) form->run(GameCommand::StartOrReset);
        for (int landing = 0; landing < 3; ++landing) {
            form->keyDown(Qt::Key_Down, Qt::NoModifier);
            form->keyUp(Qt::Key_Down);
            form->Timer1Timer();
            finishReplay();
        }
    }
};

TEST_F(Resume, EachLandingIsKeptAndTheNextStartBringsTheGameBackPaused) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    EXPECT_FALSE(kept()) << "nothing has landed yet";
    playThreeLandings();
    ASSERT_TRUE(kept());
    const KeptGame before = keptNow();
    EXPECT_EQ(before.score, game().Score);
    form->keyDown(Qt::Key_Left, Qt::NoModifier);  // a move alone is not written
    EXPECT_EQ(keptNow(), before);

    restartProgram();
    EXPECT_TRUE(game().Playing);
    EXPECT_TRUE(game().Paused);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_TRUE(messageShows("Press F3 to Resume"));
    form->FormDeactivate();
    form->FormActivate();
    EXPECT_TRUE(messageShows("Press F3 to Resume")) << "said until it is resumed";
    EXPECT_EQ(counters(), QString::number(before.score) + "/1/" + QString::number(before.lines));
    EXPECT_EQ(GameControllerTestAccess::session(form->controller()).keptGame(), before);
    form->keyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_FALSE(game().Paused);
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(Resume, APauseAndALostFocusAreKeptAndAResetOrAnEndLeavesNoKeptGame) {
    startProgram();
    playThreeLandings();
    form->keyDown(Qt::Key_Right, Qt::NoModifier);
    form->keyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_EQ(keptNow().well.pieceColumn, board().Piece().Col) << "kept as it was paused";
    form->keyDown(Qt::Key_F3, Qt::NoModifier);
    form->keyDown(Qt::Key_Left, Qt::NoModifier);
    form->FormDeactivate();
    EXPECT_EQ(keptNow().well.pieceColumn, board().Piece().Col) << "kept as the focus left";
    form->FormActivate();
    form->run(GameCommand::StartOrReset);  // a reset
    EXPECT_FALSE(kept());

    playThreeLandings();
    ASSERT_TRUE(kept());
    // A column that leaves a tile in the top row at the next landing there.
    WellPicture column;
    for (int row = 0; row < 15; ++row) column.push_back(row % 2 ? "....G...." : "....P....");
    landIn(4, {0, 1, 2}, column);
    EXPECT_FALSE(game().Playing) << "the well filled up";
    EXPECT_FALSE(kept()) << "an ended game is not kept";
}

TEST_F(Resume, SwitchedOffNoGameIsKeptAndNoneComesBack) {
    startProgram();
    playThreeLandings();
    ASSERT_TRUE(kept());
    form->choiceItem(Choice::Resume)->trigger();
    EXPECT_TRUE(settings().contains("\r\nResume=0\r\n"));
    EXPECT_FALSE(kept());
    form->keyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_FALSE(kept());
    form->choiceItem(Choice::Resume)->trigger();
    EXPECT_TRUE(kept()) << "switched on again, the game in progress is kept at once";
}

// A kept game that cannot be read is set aside, said so, and the game starts as a fresh one: the
// settings file and the table stay as they were.
struct DamagedCase {
    const char* name;
    QByteArray bytes;
};

class DamagedKeptGame : public Resume, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedKeptGame, IsSetAsideWithAMessage) {
    writeFile("Tumblor.ini", "[1]\r\nName=Ann\r\nScore=140\r\nLevel=7\r\nLines=62\r\n");
    writeFile("Tumblor.game", GetParam().bytes);
    startProgram();
    EXPECT_FALSE(game().Playing);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("The game kept from last time cannot be resumed."))
        << dialogs.boxes[0].text.toStdString();
    EXPECT_TRUE(dialogs.boxes[0].text.contains("Tumblor.game.damaged"));
    EXPECT_FALSE(kept());
    QFile aside(keptPath() + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), GetParam().bytes) << "set aside as it was";
    EXPECT_TRUE(settings().contains("Name=Ann\r\nScore=140"));
    EXPECT_TRUE(messageShows("Press F2 to Start"));
}

QByteArray floatingTile() {
    QByteArray bytes =
        "[Game]\nVersion=1\nScore=0\nLevel=1\nLines=0\nBlockCount=0\nBaseInterval=1000\n"
        "FallPeriod=1000\nPiece=123\nPieceColumn=4\nPieceRow=0\nNext=456\n";
    for (int row = 1; row <= 18; ++row)
        bytes += "Row" + QByteArray::number(row) + (row == 10 ? "=...3.....\n" : "=.........\n");
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedKeptGame,
    testing::Values(DamagedCase{"CutShort", "[Game]\r\nVersion=1\r\nScore=12"},
                    DamagedCase{"RandomBytes", QByteArray("\x89\x01\xff\x00\x7fgame\x00\x13", 11)},
                    DamagedCase{"FloatingTile", floatingTile()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
