// The game window: start-up, the flow of a game, the count and the keys.
#include <QAction>
#include <QKeySequence>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <map>
#include <random>

#include "commands.h"
#include "filenames.h"
#include "mainformfixture.h"
#include "manualclock.h"
#include "version.h"
#include "windowsize.h"

namespace {

// The picture the button wears while it is up. A held move key puts the "down" bitmap in this same
// place, so comparing it with a named resource tells whether a button looks pressed.
QImage faceOf(TBI_ImageButton* button) {
    return button->UpImage().image();
}
QImage resource(const char* name) {
    return LoadBitmapResource(QString::fromLatin1(name)).image();
}
// An empty cell as the well draws it. QImage's == compares size and format as well as pixels, so
// this has to be one cell large and RGB32, like the cut that shownIn() takes from the board's
// surface; otherwise an empty cell would not be recognised.
QImage solidCell(TColor color) {
    QImage image(TFructix::CellSize, TFructix::CellSize, QImage::Format_RGB32);
    image.fill(toQColor(color));
    return image;
}

// ---- Start-up -------------------------------------------------------------------------------

TEST_F(MainFormTest, FirstStartShowsTheIdleWindowAndWritesTheSettings) {
    startProgram();
    // The three parts are score, level and lines, so a fresh window stands at level 1 with nothing
    // scored.
    EXPECT_EQ(counters(), "0/1/0");
    EXPECT_TRUE(messageShows("Press F2 to Start"));
    EXPECT_FALSE(ui().StatusbarLabel1->text().isEmpty()) << "the credit line";
    EXPECT_EQ(ui().TitleLabel1->text(), "Tumblor " TUMBLOR_VERSION);
    EXPECT_EQ(menuCaption(form->action(GameCommand::StartOrReset)), "&New  ");
    EXPECT_FALSE(form->action(GameCommand::PauseOrResume)->isEnabled());
    EXPECT_TRUE(form->action(GameCommand::ToggleSound)->isChecked());
    // isHidden() asks about the widget's own hidden flag. This window is not shown here, and
    // isVisible() would be false for every child of an unshown window, whatever the program had
    // done with it.
    EXPECT_TRUE(ui().PauseButton1->isHidden());
    EXPECT_TRUE(ui().Label2->isHidden());
    EXPECT_FALSE(form->Timer1->Enabled());
    // The period is set although the timer is off: Easy, the default speed, means one row a second
    // from the first game on.
    EXPECT_EQ(form->Timer1->Interval(), 1000);
    EXPECT_TRUE(dialogs.boxes.empty());
    // The file is compared as one text, so the order of sections and keys, the CRLF line ends and
    // each default are all part of the expectation. A new option, or a changed default, has to be
    // entered here in its place.
    EXPECT_EQ(settings(),
              "[1]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[2]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[3]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              // 1x: twice the window's height does not fit the test screen.
              "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\nSize=1\r\n"
              "Volume=100\r\nSpeed=Easy\r\nTileSet=Gems\r\nAnimations=1\r\nPreview=1\r\n"
              "FullScreen=0\r\nResume=1\r\n");
    EXPECT_EQ(board().BackGroundType(), btColor) << "no picture in the Graphics folder";
}

TEST_F(MainFormTest, TheStoredPictureIsLoadedFromTheGraphicsFolder) {
    // 144 by 288 is the size of the well itself, 9 columns and 18 rows of 16 pixels, so the
    // picture covers it at its own scale.
    QImage picture(144, 288, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    ASSERT_TRUE(picture.save(folder.filePath("Graphics/DefaultBack.jpg"), "JPG", 100));
    startProgram();
    EXPECT_EQ(board().BackGroundType(), btPicture);
    EXPECT_EQ(board().backPicture().Width(), 144);
    // The pixel lies in column 4, row 6 (70 / 16 and 100 / 16), a cell without a tile while the
    // game is idle. JPEG is lossy even at quality 100, hence a tolerance of 4 instead of an exact
    // green of 200.
    EXPECT_NEAR(qGreen(board().surface().pixel(70, 100)), 200, 4);
}

TEST_F(MainFormTest, APictureThatCannotBeLoadedIsReportedAndTheWindowStillOpens) {
    // The file exists under the default name but holds plain text, so it is the decoding that
    // fails. A file that is merely absent is a different case: the first-start test expects no
    // message for it.
    writeFile("Graphics/DefaultBack.jpg", "this is no picture");
    startProgram();
    // ASSERT, because the next lines read boxes[0]; with an empty list an EXPECT would go on and
    // index past its end.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(dialogs.boxes[0].text.contains("DefaultBack.jpg"));
    EXPECT_EQ(board().BackGroundType(), btColor);
    EXPECT_TRUE(messageShows("Press F2 to Start"));
}

// What a hand-edited settings file may name as the background; none of it is a file in the
// Graphics folder, so the well shows its colour, without a message at every start.
struct StoredBackground {
    const char* name;  // of the case
    const char* value;
    const char* kept;  // the file name the game keeps
};

// GoogleTest finds this overload through the namespace of the struct and prints the case by its
// name. Without it a failing case would be shown as the raw bytes of its three pointers.
void PrintTo(const StoredBackground& c, std::ostream* out) {
    *out << c.name;
}

class AStoredBackground : public MainFormTest,
                          public testing::WithParamInterface<StoredBackground> {};

TEST_P(AStoredBackground, IsOnlyEverAFileInTheGraphicsFolder) {
    // A picture outside the Graphics folder.
    QImage picture(144, 288, QImage::Format_RGB32);
    // A sound, loadable picture one folder above Graphics. If the stored "../secret.bmp" were
    // followed as a path, it would be found and the background would become btPicture, so the
    // btColor check below can really fail.
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("secret.bmp"), "BMP"));
    // Just the one option is written; everything else about the start is left to the program's
    // defaults.
    writeFile("Tumblor.ini", QByteArray("[Options]\r\nBackground=") + GetParam().value + "\r\n");
    startProgram();
    // What remains of a path is its last part: "../secret.bmp" is kept as "secret.bmp", which
    // names nothing in the Graphics folder. "." and ".." have no separator and stay as they are,
    // yet must not be opened as pictures either.
    EXPECT_EQ(store().background(), GetParam().kept);
    EXPECT_EQ(board().BackGroundType(), btColor);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// The lambda turns the name field into the last part of the test's name. GoogleTest accepts only
// letters, digits and underscores there and wants each name once, so a new case needs a name of
// that kind.
INSTANTIATE_TEST_SUITE_P(HandEdited, AStoredBackground,
                         testing::Values(StoredBackground{"OutsideTheFolder", "../secret.bmp",
                                                          "secret.bmp"},
                                         StoredBackground{"Empty", "", ""},
                                         StoredBackground{"TheFolderItself", ".", "."},
                                         StoredBackground{"ItsParent", "..", ".."}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PathCase {
    const char* function;
    const char* argument;
    int n;
    const char* result;
};

class PathFunctions : public testing::TestWithParam<PathCase> {};

TEST_P(PathFunctions, GiveTheExpectedPart) {
    const PathCase& c = GetParam();
    const QString arg = QString::fromLatin1(c.argument);
    // A std::string, so that the == below compares the text; two const char* would be compared by
    // address.
    const std::string f = c.function;
    // "GetExeDir" has to be spelled exactly so in a case: any other text selects GetFileName.
    const QString result = f == "GetExeDir" ? GetExeDir(arg) : GetFileName(arg);
    EXPECT_EQ(result, QString::fromLatin1(c.result));
}

// Both kinds of separator count on every platform. The folder keeps its last separator, so a file
// name can be appended directly; a bare name has the empty folder, and a path that ends in a
// separator has the empty file name.
INSTANTIATE_TEST_SUITE_P(
    ExeDirAndNames, PathFunctions,
    testing::Values(PathCase{"GetExeDir", "C:\\Games\\Puzzle\\Game.exe", 0, "C:\\Games\\Puzzle\\"},
                    PathCase{"GetExeDir", "/opt/tumblor/tumblor", 0, "/opt/tumblor/"},
                    PathCase{"GetExeDir", "tumblor", 0, ""},
                    PathCase{"GetFileName", "C:\\Pictures\\Sky.jpg", 0, "Sky.jpg"},
                    PathCase{"GetFileName", "/home/me/Sky.jpg", 0, "Sky.jpg"},
                    PathCase{"GetFileName", "Sky.jpg", 0, "Sky.jpg"},
                    PathCase{"GetFileName", "C:\\Pictures\\", 0, ""}));

// Start-up time and memory matter: the about and high-score windows are built when first shown.
TEST_F(MainFormTest, TheOtherWindowsAreBuiltWhenFirstShown) {
    startProgram();
    // The window is really brought to the screen before the check, so that neither the start nor
    // the first showing may build the other two windows.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_FALSE(built("GuideForm1"));
    EXPECT_FALSE(built("HiScoreForm1"));
    form->BtnAbout1Click();
    EXPECT_EQ(dialogs.shown, QStringList{"GuideForm1"});
    // The list keeps the order of showing, and the about window stays in it, so the second
    // expectation names both.
    form->run(GameCommand::ShowHiScores);
    EXPECT_EQ(dialogs.shown, (QStringList{"GuideForm1", "HiScoreForm1"}));
}

// ---- States of the game -----------------------------------------------------------------------

// What the player sees of the game's state, in one line.
std::string stateOf(TestMainForm1& form) {
    auto& ui = form.ui;
    // Each part reads the widgets and menu items themselves, not the game's flags, so a caption
    // that was not updated on a change of state shows up in the line. The two-argument arg() fills
    // both places in one pass, which keeps a "%" sign in a caption from being taken for a place.
    QStringList parts{
        QStringLiteral("start=%1/%2").arg(ui.StartButton1->Caption(), ui.StartButton1->Hint()),
        QStringLiteral("new=%1").arg(menuCaption(form.action(GameCommand::StartOrReset))),
        ui.PauseButton1->isHidden() ? QStringLiteral("pause=hidden")
                                    : QStringLiteral("pause=%1/%2")
                                          .arg(ui.PauseButton1->Caption(), ui.PauseButton1->Hint()),
        QStringLiteral("menu pause=%1%2")
            .arg(menuCaption(form.action(GameCommand::PauseOrResume)),
                 form.action(GameCommand::PauseOrResume)->isEnabled() ? "" : " (off)"),
        QStringLiteral("fall=%1").arg(form.Timer1->Enabled() ? "on" : "off"),
        QStringLiteral("message=%1").arg(ui.MsgPanel1->isHidden() ? "-" : ui.MsgPanel1->text())};
    return parts.join(QStringLiteral("; ")).toStdString();
}

// One game is led through idle, running, paused, running again and idle again. The captions depend
// on the way to a state as well as on the state: the menu says "&New  " before the first game but
// "Start" after a reset, and "Pa&use" becomes "Pause" once a pause has been resumed. The two idle
// lines and the two running lines therefore differ on purpose.
TEST_F(MainFormTest, EveryStateShowsItsCaptionsHintsAndMessage) {
    startProgram();
    EXPECT_EQ(stateOf(*form),
              "start=Start/Start game; new=&New  ; pause=hidden; menu pause=Pa&use (off); "
              "fall=off; message=Press F2 to Start");
    form->run(GameCommand::StartOrReset);
    const std::string running =
        "start=Reset/Reset Game; new=Reset; pause=Pause/Pause game; menu pause=Pa&use; fall=on; "
        "message=-";
    EXPECT_EQ(stateOf(*form), running);
    EXPECT_EQ(faceOf(ui().StartButton1), resource("BTN_RESET_UP"));
    EXPECT_FALSE(ui().Label2->isHidden());

    form->run(GameCommand::PauseOrResume);
    EXPECT_EQ(stateOf(*form),
              "start=Reset/Reset Game; new=Reset; pause=Resume/Resume Game; menu pause=Resume; "
              "fall=off; message=Game Paused");
    EXPECT_TRUE(game().Paused);
    // During a pause the move buttons are switched off with the keys, so the mouse cannot move the
    // piece either.
    EXPECT_FALSE(ui().LeftButton1->isEnabled());

    form->run(GameCommand::PauseOrResume);
    EXPECT_EQ(stateOf(*form),
              "start=Reset/Reset Game; new=Reset; pause=Pause/Pause Game; menu pause=Pause; "
              "fall=on; message=-");
    EXPECT_TRUE(ui().LeftButton1->isEnabled());

    form->run(GameCommand::StartOrReset);
    EXPECT_EQ(stateOf(*form),
              "start=Start/Start a new game; new=Start; pause=hidden; menu pause=Pause (off); "
              "fall=off; message=Press F2 to Start");
    EXPECT_EQ(faceOf(ui().StartButton1), resource("BTN_START_UP"));
    EXPECT_TRUE(ui().Label2->isHidden());
}

TEST_F(MainFormTest, AResetKeepsTheCountersAndEmptiesTheWell) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    landLines(1);
    form->run(GameCommand::StartOrReset);
    // A reset plays Start.wav just as a start does, which gives the third sound.
    EXPECT_EQ(sounds.played, (QStringList{"Start.wav", "Line.wav", "Start.wav"}));
    // The score of the game just ended stays readable while the window is idle; the counters go
    // back to 0/1/0 when the next game starts. The well, in contrast, is emptied at once.
    EXPECT_EQ(counters(), "15/1/1");
    EXPECT_EQ(wellPicture(board(), 18), WellPicture(18, "........."));
    EXPECT_TRUE(messageShows("Press F2 to Start"));
}

// The four commands are start, pause, reset and start. The pause belongs to the abandoned game, so
// the flag, the fall's timer and both captions must have forgotten it by the second start.
TEST_F(MainFormTest, AResetWhilePausedStartsTheNextGameUnpaused) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    form->run(GameCommand::PauseOrResume);
    form->run(GameCommand::StartOrReset);
    form->run(GameCommand::StartOrReset);
    EXPECT_FALSE(game().Paused);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(ui().PauseButton1->Caption(), "Pause");
    EXPECT_EQ(menuCaption(form->action(GameCommand::PauseOrResume)), "Pause");
}

// A well whose next landing in column 4 leaves a tile in the top row.
WellPicture fullColumn() {
    // Fifteen of the 18 rows are filled from the bottom, which leaves rows 0 to 2, just the height
    // of a piece. A piece coming in at column 4 rests at once with its top tile in row 0. The
    // purple and green tiles alternate, so the column holds no run that a landing could clear.
    WellPicture rows;
    for (int i = 0; i < 15; ++i) rows.push_back(i % 2 ? "....G...." : "....P....");
    return rows;
}

TEST_F(MainFormTest, GameOverChecksTheTableAndReturnsToIdleWithItsMessage) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    // Three lines at 15 points each give the 45 points that the table is expected to hold
    // afterwards.
    landLines(3);
    sounds.played.clear();
    // The piece is blue, aqua and yellow. None of these colours is in the column, so no run can
    // clear the top row and save the game.
    landIn(4, {0, 1, 2}, fullColumn());
    EXPECT_EQ(sounds.played, QStringList{"GameOver.wav"});
    EXPECT_EQ(dialogs.shown, QStringList{"HiScoreForm1"});
    // The entries of a fresh table stand at 0 points, so 45 goes to the first place.
    EXPECT_EQ(store().table()[0].Score.text(), "45");
    EXPECT_EQ(store().table()[0].Lines.text(), "3");
    // Unlike a reset, a game over sets the counters back at once. The score has to reach the table
    // before that, which the two checks above confirm.
    EXPECT_EQ(counters(), "0/1/0");
    EXPECT_TRUE(messageShows("Game Over!"));
    EXPECT_FALSE(game().Playing);
    EXPECT_FALSE(game().GameOverFlag);
    EXPECT_EQ(wellPicture(board(), 18), WellPicture(18, "........."));
    EXPECT_EQ(stateOf(*form),
              "start=Start/Start a new game; new=Start; pause=hidden; menu pause=Pause (off); "
              "fall=off; message=Game Over!");
}

// The tray icon's menu still works while the game-over boxes are open.
TEST_F(MainFormTest, AResetFromTheTrayMenuDuringTheGameOverBoxesLeavesTheWindowIdle) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    // The hook runs while a dialog is open. The command goes through the menu's action, the way a
    // click on the item would send it, and so arrives in the middle of the game-over handling,
    // before that has returned to idle.
    dialogs.whileOpen = [this](QDialog&) { form->action(GameCommand::StartOrReset)->trigger(); };
    landIn(4, {0, 1, 2}, fullColumn());
    // Taken away again, so that no later dialog of this test triggers another start or reset.
    dialogs.whileOpen = nullptr;
    EXPECT_FALSE(game().Playing);
    EXPECT_FALSE(game().GameOverFlag);
    EXPECT_EQ(counters(), "0/1/0");
    sounds.played.clear();
    form->run(GameCommand::StartOrReset);
    EXPECT_EQ(sounds.played, QStringList{"Start.wav"}) << "the next game starts as any other";
    EXPECT_TRUE(game().Playing);
}

// The way back to idle is shared in its result with a reset, but a reset plays Start.wav. The
// exact list shows that after a game over nothing follows GameOver.wav.
TEST_F(MainFormTest, WithSoundOnTheReturnAfterAGameOverIsSilent) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    sounds.played.clear();
    landIn(4, {0, 1, 2}, fullColumn());
    EXPECT_EQ(sounds.played, QStringList{"GameOver.wav"});
}

TEST_F(MainFormTest, AGameAfterAGameOverFallsAtTheChosenSpeedButAResetKeepsThePace) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    // Ten lines lead to level 2, and one level shortens the period by 4 ms: 1000 becomes 996.
    landLines(10);
    ASSERT_EQ(form->Timer1->Interval(), 996) << "the pace of level 2";
    // Reset, then start. The new game counts from level 1 again but goes on falling at 996 ms, the
    // pace reached before.
    form->run(GameCommand::StartOrReset);
    form->run(GameCommand::StartOrReset);
    EXPECT_EQ(form->Timer1->Interval(), 996);
    // A game over is what brings the chosen speed back, here the 1000 ms of Easy.
    landIn(4, {0, 1, 2}, fullColumn());
    form->run(GameCommand::StartOrReset);
    EXPECT_EQ(form->Timer1->Interval(), 1000);
}

// ---- Focus and the fall-timer holds --------------------------------------------------------

TEST_F(MainFormTest, LosingTheFocusHoldsARunningGameUntilTheWindowIsBack) {
    startProgram();
    // The window is not shown in this test, so the focus changes are delivered by calling the
    // handlers directly.
    form->FormActivate();
    form->run(GameCommand::StartOrReset);
    form->FormDeactivate();
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_TRUE(messageShows("Game Paused"));
    // The title bar shows the loss of focus in two ways, by the inactive caption picture and by a
    // silver instead of a yellow title.
    EXPECT_EQ(ui().CaptionImage1->pixmap().toImage(), ui().InactiveImage1->pixmap().toImage());
    EXPECT_EQ(ui().TitleLabel1->palette().color(QPalette::WindowText), toQColor(clSilver));
    form->FormActivate();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(ui().MsgPanel1->isHidden());
    // The hold shows the same "Game Paused" message as a pause, but it must leave no pause behind:
    // otherwise the player would have to resume by hand after each switch of programs.
    EXPECT_FALSE(game().Paused);
    EXPECT_EQ(ui().TitleLabel1->palette().color(QPalette::WindowText), toQColor(clYellow));
}

// A pause and a lost focus hold the fall independently. Getting the focus back lifts its own hold
// alone, so the timer stays off until the player resumes.
TEST_F(MainFormTest, APausedGameStaysPausedThroughAFocusChange) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    form->run(GameCommand::PauseOrResume);
    form->FormDeactivate();
    form->FormActivate();
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_TRUE(messageShows("Game Paused"));
}

TEST_F(MainFormTest, AFocusChangeWhileIdleLeavesTheMessage) {
    startProgram();
    form->FormDeactivate();
    form->FormActivate();
    EXPECT_TRUE(messageShows("Press F2 to Start"));
    // Coming back to the window must not start a timer that was not running before, as no game is
    // in play.
    EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(MainFormTest, AfterADialogTheFallRunsExactlyAsBefore) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    // The player switches to another program and back while the about window is open.
    dialogs.whileOpen = [&](QDialog&) {
        EXPECT_FALSE(form->Timer1->Enabled());
        form->FormDeactivate();
        form->FormActivate();
        EXPECT_FALSE(form->Timer1->Enabled()) << "still held by the dialog";
    };
    // The call returns after the dialog has closed, so the hook's checks are made before the next
    // line. The focus came back inside the dialog, but the fall may resume only when the dialog's
    // own hold is gone too.
    form->BtnAbout1Click();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(ui().MsgPanel1->isHidden());

    form->run(GameCommand::PauseOrResume);
    // The hook is still set and makes its two checks again, this time with the pause as a further
    // reason for the timer to be off.
    form->BtnAbout1Click();
    EXPECT_FALSE(form->Timer1->Enabled()) << "a paused game stays paused";
}

// Three reasons to hold the fall overlap here: the window is hidden, it has lost the focus and a
// dialog is open. Ending one of them must not start the timer while another still applies, so it
// is checked at the steps between and runs again only with the window visible and active.
TEST_F(MainFormTest, AGameHiddenToTheTrayGoesOnWhenTheWindowIsBack) {
    startProgram();
    form->show();
    form->run(GameCommand::StartOrReset);
    form->MinimizeBtn1Click();
    form->FormDeactivate();
    EXPECT_FALSE(form->Timer1->Enabled());
    // From the tray's menu, the about window; the program gains and loses the focus with it.
    dialogs.whileOpen = [&](QDialog&) {
        form->FormActivate();
        EXPECT_FALSE(form->Timer1->Enabled()) << "hidden: no fall";
    };
    // This opens and closes a dialog while the main window is hidden. Closing it must not put the
    // fall back on, which the check after the next call confirms.
    form->BtnAbout1Click();
    form->FormDeactivate();
    EXPECT_FALSE(form->Timer1->Enabled());
    form->CoolTrayIcon1Click();
    form->FormActivate();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(MainFormTest, PausingFromTheTrayMenuWhileHiddenPausesTheGame) {
    startProgram();
    form->show();
    form->run(GameCommand::StartOrReset);
    form->MinimizeBtn1Click();
    form->run(GameCommand::PauseOrResume);
    EXPECT_TRUE(game().Paused);
    // The window is back, but the pause given from the tray remains; it takes the second
    // PauseOrResume to start the fall.
    form->CoolTrayIcon1Click();
    EXPECT_FALSE(form->Timer1->Enabled());
    form->run(GameCommand::PauseOrResume);
    EXPECT_TRUE(form->Timer1->Enabled());
}

// ---- The count --------------------------------------------------------------------------------
// The rules of the count, case by case, are the session's; here each reaches the counters, the
// sounds and the fall's timer from a landing on the real board.

TEST_F(MainFormTest, OneRunOfThreeGivesFifteenPointsAndALine) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    sounds.played.clear();
    // The indices are the piece from top to bottom: maroon, red, blue. The blue tile reaches the
    // bottom row in column 2 beside the two blues of columns 0 and 1, and the run of three pays
    // 15. landIn() earns no drop points, so the score is the line's alone.
    landIn(2, {3, 4, 0}, {"BB......."});
    EXPECT_EQ(counters(), "15/1/1");
    EXPECT_EQ(sounds.played, QStringList{"Line.wav"});
}

TEST_F(MainFormTest, FourInARowPayTenEachAndCalmThePace) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    landLines(10);
    ASSERT_EQ(form->Timer1->Interval(), 996) << "the pace of level 2";
    // The piece's blue fills the gap in "BB.B" and makes a run of four. Ten lines have paid 150
    // points, and four tiles at 10 each add 40, hence 190. Three of the tiles count as the
    // eleventh line and one is left over in BlockCount.
    landIn(2, {3, 4, 0}, {"BB.B....."});
    EXPECT_EQ(counters(), "190/2/11");
    EXPECT_EQ(game().BlockCount, 1) << "the fourth tile waits for the next line";
    // A run of more than three gives time back: the period rises from 996 to 1000 ms, while the
    // level stays at 2.
    EXPECT_EQ(form->Timer1->Interval(), 1000);
}

TEST_F(MainFormTest, AChainPaysMoreForItsSecondRun) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    sounds.played.clear();
    // Two reds under the piece's own make a column; its blue top then falls beside two blues.
    landIn(2, {0, 4, 4}, {"BBR......"});
    EXPECT_EQ(counters(), "45/1/2");
    EXPECT_EQ(sounds.played, (QStringList{"Line.wav", "Line.wav"}));
}

TEST_F(MainFormTest, TheTenthLineRaisesTheLevelAndShortensTheFall) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    landLines(9);
    EXPECT_EQ(counters(), "135/1/9");
    sounds.played.clear();
    landLines(1);
    EXPECT_EQ(counters(), "150/2/10");
    // The line that raises the level is heard as Level.wav in place of Line.wav, not in addition
    // to it.
    EXPECT_EQ(sounds.played, QStringList{"Level.wav"});
    EXPECT_EQ(form->Timer1->Interval(), 996);
}

TEST_F(MainFormTest, ChoosingHardMidGameSetsThePeriodAtOnce) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    // The choices count from 0: Easy, Medium and Hard fall every 1000, 800 and 600 ms.
    form->choiceItem(Choice::Speed, 2)->trigger();
    EXPECT_EQ(form->Timer1->Interval(), 600);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(form->choiceItem(Choice::Speed, 2)->isChecked());
    EXPECT_FALSE(form->choiceItem(Choice::Speed, 0)->isChecked());
    // The step of 4 ms a level is taken from the current period, so level 2 reached on Hard gives
    // 600 - 4 = 596.
    landLines(10);
    EXPECT_EQ(counters(), "150/2/10");
    EXPECT_EQ(form->Timer1->Interval(), 596) << "the next level goes on from Hard's pace";
}

TEST_F(MainFormTest, ASpeedChosenWhileIdleIsTheNextGamesPace) {
    startProgram();
    form->choiceItem(Choice::Speed, 1)->trigger();
    form->run(GameCommand::StartOrReset);
    EXPECT_EQ(form->Timer1->Interval(), 800);
}

// Down held with the key repeating drops again and again: only the drop that moved the piece
// counts, and the piece still lands one period after it.
TEST_F(MainFormTest, OnlyADropThatMovesThePieceEarnsSoundsAndRestartsTheFall) {
    ManualClock clock;  // before the window, whose timers then run on it
    startProgram();
    form->run(GameCommand::StartOrReset);
    sounds.played.clear();
    form->keyDown(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(counters(), "5/1/0");
    EXPECT_EQ(sounds.played, QStringList{"Drop.wav"});
    // In an empty well this is row 15: Row is that of the piece's top tile, and the three tiles
    // fill rows 15 to 17.
    const int restingRow = board().Piece().Row;

    clock.advance(100);
    // These drops cannot move the piece any more. If each of them restarted the timer, a held key
    // with its repeats would keep the piece from landing; with 100 of the 1000 ms gone, 900 must
    // be left.
    for (int repeat = 0; repeat < 3; ++repeat) form->keyDown(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(counters(), "5/1/0");
    EXPECT_EQ(sounds.played, QStringList{"Drop.wav"});
    EXPECT_EQ(board().Piece().Row, restingRow);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->remainingTime(), 900) << "the period of the drop goes on";

    form->Timer1Timer();  // the end of that period lands it
    // Row 0 belongs to the next piece, which shows that the tick has landed the first one.
    EXPECT_EQ(board().Piece().Row, 0);
    form->run(GameCommand::Drop);
    EXPECT_EQ(counters(), "10/1/0") << "the next piece drops as before";
    EXPECT_EQ(form->Timer1->remainingTime(), 1000) << "a drop that moves starts a full period";
}

// ---- The message's blink ------------------------------------------------------------------------
// A message blinks from the moment it is shown: lime for 500 ms, green for 250, and so on. Its
// timer runs only while the message can be seen, and one seen again shows where the blink stands.

class BlinkTest : public MainFormTest {
protected:
    // The window on the screen, its idle message shown when the clock stood at 0; each wake-up of
    // the blink's timer is counted.
    void startShown() {
        // ASSERT_* may stand only in functions that return void, which is why this helper returns
        // nothing. A failure leaves the helper, not the test that called it.
        startProgram();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        finishStart();  // the tray icon, which Minimize hides the window to
        // The window's own handler is kept and called from the counting one, so the blink behaves
        // as before and each wake-up is counted once.
        const auto blink = form->Timer2->OnTimer;
        form->Timer2->OnTimer = [this, blink](QObject* sender) {
            ++wakeUps;
            blink(sender);
        };
    }
    // The colour is read from the label, not from the screen, so it can also be asked for while
    // the window is hidden.
    bool lime() { return ui().MsgPanel1->TextColor() == toQColor(clLime); }
    // Turns a moment, in ms since the clock began, into the step from now. The moments of a test
    // have to come in rising order, since the step would otherwise be negative.
    void advanceTo(long long moment) { clock.advance(int(moment - clock.now())); }

    ManualClock clock;  // before the window, whose timers then run on it
    int wakeUps = 0;
};

TEST_F(BlinkTest, ASeenMessageBlinksLimeThenGreenWakingOnlyToChangeColour) {
    startShown();
    EXPECT_TRUE(lime());
    // Moments after the message came, and whether it is lime then.
    const std::pair<int, bool> moments[] = {{499, true},  {500, false},  {749, false},
                                            {750, true},  {1249, true},  {1250, false},
                                            {1500, true}, {9749, false}, {9750, true}};
    // A cycle lasts 750 ms, and the message is lime while the moment modulo 750 is below 500. So
    // 1249 gives 499, still lime, 1250 gives 500, green, and 9749 gives 749, the last green
    // millisecond before 9750 begins a cycle.
    for (auto [moment, isLime] : moments) {
        advanceTo(moment);
        EXPECT_EQ(lime(), isLime) << moment << " ms";
    }
    advanceTo(10000);
    // Up to 10000 ms there are 13 changes to green, at 500, 1250 and so on to 9500, and 13 back to
    // lime, at 750 to 9750. A timer polling at a fixed short interval would show the same colours
    // but fail this count.
    EXPECT_EQ(wakeUps, 26) << "two changes in each 750 ms, and nothing else";
}

TEST_F(BlinkTest, NoBlinkWakesTheProgramWhileTheMessageIsHidden) {
    startShown();
    QApplication::setActiveWindow(form.get());
    advanceTo(600);
    form->run(GameCommand::StartOrReset);
    ASSERT_TRUE(ui().MsgPanel1->isHidden());
    EXPECT_FALSE(form->Timer2->Enabled());
    // The count starts anew, as the first 600 ms had a change of their own at 500.
    wakeUps = 0;
    advanceTo(10600);
    EXPECT_EQ(wakeUps, 0);

    // A message that comes starts its own blink, lime.
    form->run(GameCommand::PauseOrResume);
    ASSERT_TRUE(messageShows("Game Paused"));
    EXPECT_TRUE(lime());
    // This tells a new blink from the old one going on. At 10600 ms the old schedule would be 100
    // ms into a cycle, also lime, but with 400 ms left; the full 500 shows that the message began
    // its own.
    EXPECT_EQ(form->Timer2->remainingTime(), 500);
    advanceTo(11100);
    EXPECT_FALSE(lime());
}

// A window out of sight: how it goes, and how it comes back.
struct UnseenCase {
    const char* name;
    void (*hide)(TestMainForm1& form);
    void (*show)(TestMainForm1& form);
    int hiddenAt, shownAt;  // ms after the message came
    bool lime;              // when it is back, as the blink stands then
    int left;               // ms of that colour to come
};

void PrintTo(const UnseenCase& c, std::ostream* out) {
    *out << c.name;
}

void hideToTray(TestMainForm1& form) {
    // Minimize hides the window to the tray icon, so the icon has to be there first; finishStart()
    // in startShown() sees to that.
    ASSERT_TRUE(form.CoolTrayIcon1->iconShown());
    form.MinimizeBtn1Click();
    ASSERT_FALSE(form.isVisible());
}
void clickTrayIcon(TestMainForm1& form) {
    form.CoolTrayIcon1Click();
}
void minimize(TestMainForm1& form) {
    // The state is a set of flags. Adding or removing just the minimized one leaves a maximized or
    // full-screen window what it was.
    form.setWindowState(form.windowState() | Qt::WindowMinimized);
}
void restore(TestMainForm1& form) {
    form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
}

class Unseen : public BlinkTest, public testing::WithParamInterface<UnseenCase> {};

TEST_P(Unseen, TheBlinkStopsAndComesBackWhereItsScheduleStands) {
    const UnseenCase& c = GetParam();
    startShown();
    // From here the window is hidden, the clock goes on to shownAt, and the window comes back. The
    // colour must stay as it was while nobody sees it, and on return be worked out from the time
    // that has passed since the message came, not from the moment of hiding.
    advanceTo(c.hiddenAt);
    const bool limeWhenHidden = lime();
    c.hide(*form);
    EXPECT_FALSE(form->Timer2->Enabled());
    wakeUps = 0;
    advanceTo(c.shownAt);
    EXPECT_EQ(wakeUps, 0);
    EXPECT_EQ(lime(), limeWhenHidden) << "changed unseen";

    c.show(*form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(form->Timer2->Enabled());
    EXPECT_EQ(lime(), c.lime);
    EXPECT_EQ(form->Timer2->remainingTime(), c.left);
    // The timer was set to the rest of the current colour, so the next change falls where it would
    // have come without the interruption.
    advanceTo(c.shownAt + c.left);
    EXPECT_EQ(lime(), !c.lime) << "the blink goes on from there";
}

// The last two values follow from shownAt modulo 750. 600 is in the green with 150 ms to go; 1300
// gives 550, green for another 200; 800 gives 50, lime for another 450; and 60200, after 80 whole
// cycles, gives 200, lime for another 300.
INSTANTIATE_TEST_SUITE_P(
    Blink, Unseen,
    testing::Values(UnseenCase{"TrayInTheGreen", hideToTray, clickTrayIcon, 100, 600, false, 150},
                    UnseenCase{"TrayOverACycle", hideToTray, clickTrayIcon, 600, 1300, false, 200},
                    UnseenCase{"MinimizedInTheLime", minimize, restore, 100, 800, true, 450},
                    UnseenCase{"MinimizedLong", minimize, restore, 300, 60200, true, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// What the window shows under the message, as the display has it.
QImage shownUnder(QWidget& window, const QRect& area) {
    // Lets pending paint events through first, since the picture is taken from the screen and
    // would otherwise show the state before the last change.
    QCoreApplication::processEvents();
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    // The area is in the window's coordinates. The fixed format removes differences of format and
    // alpha that have nothing to do with what is seen.
    return shot.toImage().copy(area).convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b) {
    // A negative count keeps a difference in size apart from a true 0, so a caller that expects 0
    // fails.
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// The message as the window used to draw it: a plain label of the same kind over the skin,
// painted with all that lies behind it.
QImage drawnAsAPlainLabel(QWidget& window, QLabel& panel, const QColor& colour) {
    // The label takes over all that shapes the text: font, format, alignment, wrapping and
    // palette. geometry() counts from the parent, and the parent here is the window, so the label
    // covers the panel exactly if the panel lies directly in the window too.
    QLabel plain(panel.text(), &window);
    plain.setGeometry(panel.geometry());
    plain.setFont(panel.font());
    plain.setTextFormat(panel.textFormat());
    plain.setAlignment(panel.alignment());
    plain.setWordWrap(panel.wordWrap());
    QPalette colours = panel.palette();
    colours.setColor(QPalette::WindowText, colour);
    plain.setPalette(colours);
    // The panel must be gone before the picture is taken, or both texts would lie over each other.
    // The plain label needs its own show(), because a child made in a window already visible
    // starts hidden.
    panel.hide();
    plain.show();
    window.repaint();
    QImage image = shownUnder(window, panel.geometry());
    // Put back for the caller, which goes on to the next blink with the same panel; the plain
    // label goes away at the end of this function.
    panel.show();
    return image;
}

TEST_F(MainFormTest, EachLookOfTheBlinkingMessageIsTheOneAPlainLabelDraws) {
    ManualClock clock;
    startProgram();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TPreparedLabel& panel = *ui().MsgPanel1;
    for (const char* text : {"Press F2 to Start", "Game Over!", "Game Paused"}) {
        // The text is set directly on the label, so all three messages can be compared without
        // playing a game up to each.
        panel.setText(QString::fromLatin1(text));
        // Four changes show each of the two colours twice for every text, so a look is compared
        // both when it first appears and when it returns.
        for (int blink = 0; blink < 4; ++blink) {
            // Advancing by the time left stops exactly on the next change of colour.
            clock.advance(form->Timer2->remainingTime());
            const QImage shown = shownUnder(*form, panel.geometry());
            const QImage plain = drawnAsAPlainLabel(*form, panel, panel.TextColor());
            EXPECT_EQ(differingPixels(shown, plain), 0) << text << ", blink " << blink;
        }
    }
}

TEST_F(MainFormTest, ABlinkRepaintsTheMessageAlone) {
    ManualClock clock;
    startProgram();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (int look = 0; look < 2; ++look) {  // each look is made the first time it shows
        clock.advance(form->Timer2->remainingTime());
        QCoreApplication::processEvents();
    }
    struct PaintCounter : QObject {
        std::map<QObject*, int> paints;
        // Counts paint events by receiver and returns false, which lets them go on to the widgets,
        // so the painting itself is not disturbed.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints[watched];
            return false;
        }
    } counter;
    form->installEventFilter(&counter);
    // An event filter sees only the events of the object it is installed on, so the window and
    // each of its descendants need it. It goes in after the warm-up above, when both looks exist.
    for (QWidget* child : form->findChildren<QWidget*>()) child->installEventFilter(&counter);
    clock.advance(form->Timer2->remainingTime());
    QCoreApplication::processEvents();
    // Comparing the whole map also rules out the others: a repaint of the window or of another
    // child would add an entry. Qt paints the parent beneath a child that is not opaque, so a
    // message that let the skin show through would bring the window in here.
    EXPECT_EQ(counter.paints, (std::map<QObject*, int>{{ui().MsgPanel1, 1}}));
}

// ---- The replay of a landing ------------------------------------------------------------------

// What the player sees in a cell of the well: a tile's letter (as in a well picture), W for a lit
// tile, . for an empty cell and ? for anything else.
char shownIn(TFructix& board, int col, int row) {
    constexpr int size = TFructix::CellSize;
    const QImage cell = board.surface().copy(col * size, row * size, size, size);
    // Asked first, since a lit tile matches none of the tile pictures; its white centre is enough
    // to know it by.
    if (cell.pixel(size / 2, size / 2) == qRgb(255, 255, 255)) return 'W';
    if (cell == solidCell(clBlack)) return '.';
    // The letters stand in the order of TileColors, index 0 being B for blue and 6 being P. The
    // two have to be changed together. The pictures are those of the tile set the board has now,
    // so this works after a change of set as well.
    for (size_t i = 0; i < TileColors.size(); ++i)
        if (cell == LoadBitmapResource(tileNames(board.BlockType(), TileColors[i])->image).image())
            return "BAYMRGP"[i];
    return '?';
}

class ReplayTest : public MainFormTest {
protected:
    // A game in which a maroon, yellow, blue piece, dropped into column 4 of a well laid for a
    // chain, lands when the clock reaches 1000: its blue row goes first, then the yellow row its
    // fall makes. The next piece is blue, aqua, yellow.
    void landOnChain() {
        startProgram();
        form->run(GameCommand::StartOrReset);
        // The first three indices are the piece in play, from top to bottom, and the next three
        // the piece to come; after the last the sequence begins again.
        board().SetColorIndexSource(colorSequence({3, 2, 0, 0, 1, 2}));
        // The piece's blue completes columns 2 to 4 of the bottom row. When those go, the yellows
        // of columns 3 and 4 drop beside the yellow of column 5 and make the second run, after
        // which maroon and aqua are left on the floor.
        layWell(board(), {"...Y.A...", "..BB.Y..."});
        board().Paint();
        // The drop earns 5 points, so the scores in these tests run 5, then 20 with the first
        // line, then 50 with the second, which pays 30.
        form->run(GameCommand::Drop);
        sounds.played.clear();
        clock.advance(1000 - int(clock.now()));
    }
    // The bottom three rows as shown, and the top of the well.
    std::string shown() {
        std::string rows;
        for (int row : {0, 15, 16, 17}) {
            for (int col = 0; col < 9; ++col) rows += shownIn(board(), col, row);
            rows += row == 17 ? "" : "/";
        }
        return rows;
    }

    ManualClock clock;  // before the window, whose timers then run on it
};

TEST_F(ReplayTest, EachPassOfAChainIsShownAndHeardInTurn) {
    landOnChain();
    struct Moment {
        int ms;  // after the landing
        const char* shown;
        const char* counters;
    };
    // Two blinks, gone, settled and counted, 200 ms a pass; then the next piece.
    const Moment moments[] = {
        {0, "........./....M..../...YYA.../..WWWY...", "5/1/0"},
        {40, "........./....M..../...YYA.../..BBBY...", "5/1/0"},
        {80, "........./....M..../...YYA.../..WWWY...", "5/1/0"},
        {120, "........./....M..../...YYA.../.....Y...", "5/1/0"},
        {160, "........./........./....MA.../...YYY...", "20/1/1"},
        {200, "........./........./....MA.../...WWW...", "20/1/1"},
        {240, "........./........./....MA.../...YYY...", "20/1/1"},
        {320, "........./........./....MA.../.........", "20/1/1"},
        {360, "........./........./........./....MA...", "50/1/2"},
        {399, "........./........./........./....MA...", "50/1/2"},
        {400, "....B..../........./........./....MA...", "50/1/2"},
    };
    // The clock is set to each moment counted from the landing at 1000, so a step does not depend
    // on the row before it. The pair 399 and 400 shows that the next piece comes neither early nor
    // late.
    for (const Moment& moment : moments) {
        clock.advance(1000 + moment.ms - int(clock.now()));
        EXPECT_EQ(shown(), moment.shown) << "at " << moment.ms << " ms";
        EXPECT_EQ(counters(), moment.counters) << "at " << moment.ms << " ms";
    }
    EXPECT_EQ(wellPicture(board(), 1), WellPicture{"....MA..."});
    EXPECT_EQ(board().Piece().Colors, (std::array{TileColors[0], TileColors[1], TileColors[2]}));
    EXPECT_TRUE(form->Timer1->Enabled());
    // The period begins when the next piece appears, at 400 ms, not at the landing; the replay
    // takes nothing from the player's time.
    EXPECT_EQ(form->Timer1->remainingTime(), 1000) << "the next piece falls a full period on";
    EXPECT_FALSE(form->m_replayTimer->Enabled());
}

TEST_F(ReplayTest, TheSoundOfEachPassStartsWhenItIsShownOneAfterTheOther) {
    landOnChain();
    std::vector<long long> heard;
    // Steps of 10 ms over a little more than the 400 ms of the replay. A sound played at the very
    // landing has already happened inside landOnChain() and would be missing from heard, so the
    // two entries must come from the replay itself.
    for (int ms = 0; ms <= 500; ms += 10) {
        const qsizetype before = sounds.played.size();
        clock.advance(10);
        if (sounds.played.size() > before) heard.push_back(clock.now() - 1000);
    }
    EXPECT_EQ(sounds.played, (QStringList{"Line.wav", "Line.wav"}));
    ASSERT_EQ(heard.size(), 2u) << "in two different moments";
    EXPECT_LE(heard[0], 250);
    // A pass takes 200 ms, and the bounds leave room on both sides of that. Two sounds started
    // almost together would be heard as one.
    EXPECT_GT(heard[1] - heard[0], 100) << "a chain heard as a chain";
    EXPECT_LE(heard[1] - heard[0], 250);
}

// Keys pressed during a replay are kept for the piece to come. Two steps left take it from column
// 4 to 2, and one turn makes blue, aqua, yellow into aqua, yellow, blue. Down and Space are
// dropped, since a held key would otherwise send the new piece down before it was seen.
TEST_F(ReplayTest, MovesGivenMeanwhileMoveTheNextPieceADropDoesNot) {
    landOnChain();
    clock.advance(100);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space}) {
        form->keyDown(key, Qt::NoModifier);
        form->keyUp(key);
    }
    EXPECT_EQ(board().Piece().Col, 4) << "the well waits for the replay";
    // 100 + 300 ms is the end of the replay, the moment at which the next piece comes in and the
    // kept moves are applied.
    clock.advance(300);
    EXPECT_EQ(board().Piece().Col, 2);
    EXPECT_EQ(board().Piece().Row, 0) << "no drop, no step";
    EXPECT_EQ(board().Piece().Colors, (std::array{TileColors[1], TileColors[2], TileColors[0]}));
    EXPECT_EQ(shown().substr(0, 9), "..A......");
    EXPECT_EQ(sounds.played, (QStringList{"Line.wav", "Line.wav"})) << "no Drop.wav";
}

TEST_F(ReplayTest, APauseMidwayFreezesItAndTheResumeGoesOn) {
    landOnChain();
    // The pause comes 20 ms into the frame that began at 80. That frame starts over on resuming,
    // so 320 ms are then left of the replay, and the 400 given below are enough to see its end.
    clock.advance(100);
    const std::string frozen = shown();
    form->keyDown(Qt::Key_P, Qt::NoModifier);
    clock.advance(5000);
    EXPECT_EQ(shown(), frozen);
    EXPECT_EQ(counters(), "5/1/0");
    EXPECT_TRUE(messageShows("Game Paused"));
    // The message and the preview share one place, so just one of them may be visible.
    EXPECT_TRUE(ui().NextPiece1->isHidden()) << "the message has its place";
    form->keyDown(Qt::Key_P, Qt::NoModifier);
    clock.advance(400);  // the frame shown goes on for a full frame's time
    EXPECT_EQ(counters(), "50/1/2");
    EXPECT_EQ(shownIn(board(), 4, 0), 'B') << "the next piece is in";
}

TEST_F(ReplayTest, TheExitQuestionMidwayAnsweredNoLetsItGoOn) {
    landOnChain();
    clock.advance(100);
    // Sets the answer to the exit question in advance, so the dialog needs no user.
    dialogs.nextAnswer = QMessageBox::No;
    form->keyDown(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_FALSE(Application.Terminated);
    // The replay has to be set going again after the question; without that the well would stay in
    // the middle of the chain and the next piece would not come.
    EXPECT_TRUE(form->m_replayTimer->Enabled());
    clock.advance(400);
    EXPECT_EQ(counters(), "50/1/2");
    EXPECT_EQ(shownIn(board(), 4, 0), 'B');
}

// Ending a replay early cuts the showing short, not the counting: the 30 points of the second run
// and its sound are still delivered, before the sound of the reset. The next start then finds no
// frame of the old game left to draw.
TEST_F(ReplayTest, AResetMidwayEndsItAtOnceAndTheNextGameStartsClean) {
    landOnChain();
    clock.advance(100);
    form->keyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_FALSE(board().Replaying());
    EXPECT_FALSE(form->m_replayTimer->Enabled());
    EXPECT_EQ(counters(), "50/1/2") << "the landing counted whole, as without the replay";
    EXPECT_EQ(sounds.played, (QStringList{"Line.wav", "Line.wav", "Start.wav"}));
    EXPECT_EQ(wellPicture(board(), 18), WellPicture(18, "........."));
    form->keyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_EQ(counters(), "0/1/0");
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(shownIn(board(), 4, 0), 'B');
}

TEST_F(ReplayTest, SwitchedOffTheLandingIsShownWholeAtOnce) {
    startProgram();
    // Animations are on by default, so one trigger switches them off. The ASSERT guards that: with
    // them on, the rest of the test would look at a running replay.
    form->choiceItem(Choice::Animations)->trigger();
    ASSERT_FALSE(store().isOn(Choice::Animations));
    form->run(GameCommand::StartOrReset);
    landIn(4, {3, 2, 0, 0, 1, 2}, {"...Y.A...", "..BB.Y..."});
    EXPECT_FALSE(form->m_replayTimer->Enabled());
    // The same chain as in landOnChain(), but landed without a drop, so the 5 points are missing:
    // 15 + 30 = 45.
    EXPECT_EQ(counters(), "45/1/2");
    EXPECT_EQ(shown(), "....B..../........./........./....MA...");
}

// A game played from a seed: its piece colours, the well it starts on and each piece's moves
// before its drop.
struct SeedGame {
    WellPicture well;
    std::string counters;
    QStringList sounds;
    QString best;
    // How long the board was seen replaying, in steps of 10 ms; 0 means that no replay was seen.
    int replayedMs = 0;
};

class SeededGame : public MainFormTest, public testing::WithParamInterface<unsigned> {
protected:
    SeedGame play(bool animations) {
        ManualClock clock;
        startProgram();
        // The item is triggered only if it differs from what is asked for, since a trigger toggles
        // it and the settings may already hold the choice of an earlier game.
        if (form->choiceItem(Choice::Animations)->isChecked() != animations)
            form->choiceItem(Choice::Animations)->trigger();
        std::mt19937 random(GetParam());
        // The counter is shared between this function and the lambda handed to the board, so the
        // loop below can see that new colours have been drawn.
        auto draws = std::make_shared<int>(0);
        // The colours have a generator of their own, with the same seed as the one for the well
        // and the moves. However early or late the board draws a colour, the moves therefore stay
        // the same with and without the replay.
        board().SetColorIndexSource([draws, colors = std::mt19937(GetParam())]() mutable {
            ++*draws;
            return int(colors() % 7);
        });
        form->run(GameCommand::StartOrReset);
        // Eight crowded rows at the bottom: runs already there go with the first landing, and
        // chains come often.
        WellPicture start;
        for (int row = 0; row < 8; ++row) {
            std::string line;
            // One value in eight is a gap, the other seven are the colours.
            for (int col = 0; col < 9; ++col) line += "BAYMRGP."[random() % 8];
            start.push_back(line);
        }
        layWell(board(), start);
        board().Paint();
        SeedGame game;
        for (int piece = 0; piece < 12 && this->game().Playing; ++piece) {
            // Up to two turns, as a third would give the piece it began with, and a shift of -4 to
            // 4, which from column 4 reaches each of the columns 0 to 8.
            const int turns = int(random() % 3), shift = int(random() % 9) - 4;
            for (int turn = 0; turn < turns; ++turn) form->keyDown(Qt::Key_Up, {});
            for (int step = 0; step < std::abs(shift); ++step)
                form->keyDown(shift < 0 ? Qt::Key_Left : Qt::Key_Right, {});
            form->keyDown(Qt::Key_Down, {});
            // On until the next piece is in play: drawn, and no replay running.
            const int drawn = *draws;
            // Up to 20 seconds of the manual clock for one piece, so a game that got stuck ends
            // the loop instead of hanging the test.
            for (int ms = 0; ms < 20000; ms += 10) {
                clock.advance(10);
                if (board().Replaying()) game.replayedMs += 10;
                // Both conditions are needed: the colours can be drawn while the replay still
                // runs, and keys sent then would be treated differently from those sent after it.
                // The end of the game also ends the wait, since no further piece comes.
                if ((*draws > drawn && !board().Replaying()) || !this->game().Playing) break;
            }
        }
        // Everything is read before the window is destroyed below, because the board belongs to
        // it.
        game.well = wellPicture(board(), 18);
        game.counters = counters().toStdString();
        game.sounds = sounds.played;
        game.best = store().table()[0].Score;
        form.reset();
        // The list of sounds outlives the window, so it is emptied for the second game; otherwise
        // that one would carry the sounds of both.
        sounds.played.clear();
        return game;
    }
};

TEST_P(SeededGame, EndsTheSameWithAndWithoutTheReplay) {
    const SeedGame atOnce = play(false), replayed = play(true);
    EXPECT_EQ(replayed.well, atOnce.well);
    EXPECT_EQ(replayed.counters, atOnce.counters);
    EXPECT_EQ(replayed.sounds, atOnce.sounds);
    EXPECT_EQ(replayed.best, atOnce.best);
    EXPECT_EQ(atOnce.replayedMs, 0);
    // Without this the comparison could pass on two games that both ran without a replay.
    EXPECT_GT(replayed.replayedMs, 0) << "a landing at least was replayed";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededGame, testing::Values(1u, 2u, 3u, 4u, 5u));

// ---- The next piece ---------------------------------------------------------------------------

TEST_F(ReplayTest, ThePreviewShowsThePieceThatThenAppearsAtTheTop) {
    startProgram();
    EXPECT_TRUE(ui().NextPiece1->isHidden()) << "the message has its place while idle";
    // Eleven indices are no multiple of three, so as the sequence repeats, the pieces shift
    // against it: 0 1 2, 3 4 5, 6 6 5, 4 3 0 and so on. Each piece thus differs from the one
    // before, which the comparison with the preview relies on.
    board().SetColorIndexSource(colorSequence({0, 1, 2, 3, 4, 5, 6, 6, 5, 4, 3}));
    form->run(GameCommand::StartOrReset);
    EXPECT_FALSE(ui().NextPiece1->isHidden());
    for (int piece = 0; piece < 9; ++piece) {
        const std::array<TColor, 3> coming = ui().NextPiece1->Colors();
        // If the two were equal, the check after the landing could not tell the announced piece
        // from the old one.
        EXPECT_NE(coming, board().Piece().Colors);
        // A column each, so that the well never fills.
        for (int col = 4; col > piece; --col) form->run(GameCommand::MoveLeft);
        for (int col = 4; col < piece; ++col) form->run(GameCommand::MoveRight);
        form->run(GameCommand::Drop);
        clock.advance(1000);
        // Some landings make a run, and then the next piece appears only once the replay is over.
        finishReplay();
        EXPECT_EQ(board().Piece().Colors, coming) << "piece " << piece;
        EXPECT_EQ(board().Piece().Row, 0);
        ASSERT_TRUE(game().Playing);
        // On screen in rows 0 to 2 from the landing on, not from the next tick.
        for (int row = 0; row < 3; ++row) {
            const TColor color = coming[size_t(row)];
            // Turns the colour back into its index, and through that into the letter shownIn()
            // gives.
            const size_t index =
                size_t(std::find(TileColors.begin(), TileColors.end(), color) - TileColors.begin());
            EXPECT_EQ(shownIn(board(), 4, row), "BAYMRGP"[index]) << "piece " << piece;
        }
    }
}

TEST_F(ReplayTest, DuringAReplayThePreviewStillShowsThePieceToCome) {
    landOnChain();
    const std::array blueAquaYellow{TileColors[0], TileColors[1], TileColors[2]};
    EXPECT_EQ(ui().NextPiece1->Colors(), blueAquaYellow);
    clock.advance(400);
    EXPECT_EQ(board().Piece().Colors, blueAquaYellow);
    // The six indices of the sequence are used up, so the piece to come is drawn from its
    // beginning again: maroon, yellow, blue.
    EXPECT_EQ(ui().NextPiece1->Colors(), (std::array{TileColors[3], TileColors[2], TileColors[0]}));
}

TEST_F(ReplayTest, ThePreviewGivesWayToTheMessageAndToItsSwitch) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    EXPECT_FALSE(ui().NextPiece1->isHidden());
    form->FormDeactivate();
    EXPECT_TRUE(ui().NextPiece1->isHidden());
    form->FormActivate();
    EXPECT_FALSE(ui().NextPiece1->isHidden());
    // The switch acts at once in a running game and is stored; the second trigger brings the
    // preview back without waiting for the next piece.
    form->choiceItem(Choice::Preview)->trigger();
    EXPECT_TRUE(ui().NextPiece1->isHidden());
    EXPECT_FALSE(store().isOn(Choice::Preview));
    form->choiceItem(Choice::Preview)->trigger();
    EXPECT_FALSE(ui().NextPiece1->isHidden());
    form->run(GameCommand::StartOrReset);
    EXPECT_TRUE(ui().NextPiece1->isHidden());
    EXPECT_TRUE(messageShows("Press F2 to Start"));
}

// Each pixel of the tile art a whole square of screen pixels at every size of the window, in the
// tile set chosen.
TEST_F(ReplayTest, ThePreviewDrawsTheTileArtInWholeSquaresAtEverySize) {
    startProgram();
    // Item 3 is Fruits, counted from 0 in the menu's order; btFruits below has to name the same
    // set.
    form->choiceItem(Choice::TileSet, 3)->trigger();
    form->run(GameCommand::StartOrReset);
    for (int factor : {1, 2, 3}) {
        setPixelScale(form.get(), factor);
        const QImage shown =
            ui().NextPiece1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // At 1x the preview is 86 by 32. Three tiles of 16 pixels leave (86 - 48) / 2 = 19 at each
        // side and (32 - 16) / 2 = 8 above and below, which are the offsets used below.
        ASSERT_EQ(shown.size(), QSize(86, 32) * factor);
        for (int tile = 0; tile < 3; ++tile) {
            const TTileNames names = *tileNames(btFruits, ui().NextPiece1->Colors()[size_t(tile)]);
            const QImage& art = LoadBitmapResource(names.image).image();
            const QImage& mask = LoadBitmapResource(names.mask).image();
            int mismatched = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // White in the mask marks where the tile is transparent. The background shows
                    // there, so the art has nothing to be compared with. The & removes the alpha
                    // byte.
                    if ((mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
                    // One pixel of the art must fill factor x factor pixels of the screen. At 2x
                    // the first pixel of tile 1 is at x = (19 + 16) * 2 = 70 and y = 16 and covers
                    // 70 to 71 by 16 to 17; smoothing would change some of these.
                    for (int dy = 0; dy < factor; ++dy)
                        for (int dx = 0; dx < factor; ++dx)
                            mismatched += shown.pixel((19 + 16 * tile + x) * factor + dx,
                                                      (8 + y) * factor + dy) != art.pixel(x, y);
                }
            EXPECT_EQ(mismatched, 0) << "tile " << tile << " at " << factor << "x";
        }
    }
}

// ---- Keys -------------------------------------------------------------------------------------

TEST_F(MainFormTest, WhileIdleTheMoveKeysDoNothing) {
    startProgram();
    const QImage before = faceOf(ui().LeftButton1);
    // P and F3 are among the keys as well: there is no game to pause, and the pause must not be
    // remembered for the next one.
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_P,
                    Qt::Key_F3})
        form->keyDown(key, Qt::NoModifier);
    EXPECT_FALSE(game().Playing);
    EXPECT_EQ(faceOf(ui().LeftButton1), before);
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_EQ(counters(), "0/1/0");
}

TEST_F(MainFormTest, HeldMoveKeysWearThePressedFace) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    // Space and Down share the one drop button, though they do different things: Space steps one
    // row, Down drops.
    struct {
        int key;
        TBI_ImageButton* button;
        const char* down;
        const char* up;
    } keys[] = {{Qt::Key_Left, ui().LeftButton1, "BTN_LEFT_DOWN", "BTN_LEFT_UP"},
                {Qt::Key_Right, ui().RightButton1, "BTN_RIGHT_DOWN", "BTN_RIGHT_UP"},
                {Qt::Key_Up, ui().RotateButton1, "BTN_ROTATE_DOWN", "BTN_ROTATE_UP"},
                {Qt::Key_Space, ui().DropButton1, "BTN_DROP_DOWN", "BTN_DROP_UP"},
                {Qt::Key_Down, ui().DropButton1, "BTN_DROP_DOWN", "BTN_DROP_UP"}};
    for (const auto& k : keys) {
        form->keyDown(k.key, Qt::NoModifier);
        EXPECT_EQ(faceOf(k.button), resource(k.down)) << k.down;
        form->keyUp(k.key);
        EXPECT_EQ(faceOf(k.button), resource(k.up)) << k.up;
    }
}

// A key held while the game is reset, or a key whose own action ends the game, is let go of
// when the game no longer listens: its button must not stay pressed into the idle window.
TEST_F(MainFormTest, NoMoveButtonStaysPressedOnceTheGameEnds) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    form->keyDown(Qt::Key_Left, Qt::NoModifier);
    // Enter resets the game while Left is still held, so the release below arrives when no game is
    // running. It has to be handled all the same.
    form->keyDown(Qt::Key_Return, Qt::NoModifier);
    ASSERT_FALSE(game().Playing);
    form->keyUp(Qt::Key_Left);
    EXPECT_EQ(faceOf(ui().LeftButton1), resource("BTN_LEFT_UP"));

    form->run(GameCommand::StartOrReset);
    board().SetColorIndexSource(colorSequence({0, 1, 2}));
    layWell(board(), fullColumn());
    form->keyDown(Qt::Key_Space, Qt::NoModifier);  // lands on the full column: game over
    ASSERT_FALSE(game().Playing);
    EXPECT_EQ(dialogs.shown, QStringList{"HiScoreForm1"});
    form->keyUp(Qt::Key_Space);
    EXPECT_EQ(faceOf(ui().DropButton1), resource("BTN_DROP_UP"));
}

TEST_F(MainFormTest, TheArrowsAndSpacePlayThePiece) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    form->keyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(board().Piece().Col, 3);
    form->keyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(board().Piece().Col, 4);
    const auto colors = board().Piece().Colors;
    form->keyDown(Qt::Key_Up, Qt::NoModifier);
    // A turn moves each colour one place up, and the top one goes to the bottom.
    EXPECT_EQ(board().Piece().Colors[0], colors[1]);
    form->keyDown(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(board().Piece().Row, 1);
    EXPECT_EQ(counters(), "0/1/0") << "a step is no drop";
    form->keyDown(Qt::Key_Down, Qt::NoModifier);
    // The lowest place in an empty well: the tiles take rows 15, 16 and 17 of 18.
    EXPECT_EQ(board().Piece().Row, 15);
    EXPECT_EQ(counters(), "5/1/0");
    form->keyDown(Qt::Key_Space, Qt::NoModifier);  // resting: lands at once
    EXPECT_TRUE(board().Cell(4, 17).Occupied);
}

TEST_F(MainFormTest, WhilePausedOnlyPauseAndTheGeneralKeysAct) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    form->keyDown(Qt::Key_P, Qt::NoModifier);
    EXPECT_TRUE(game().Paused);
    // Taken during the pause, and compared after the keys, so it shows that a move key neither
    // moves the piece nor presses its button.
    const QImage face = faceOf(ui().LeftButton1);
    form->keyDown(Qt::Key_Left, Qt::NoModifier);
    form->keyDown(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(board().Piece().Col, 4);
    EXPECT_EQ(board().Piece().Row, 0);
    EXPECT_EQ(faceOf(ui().LeftButton1), face);
    // F3 ends a pause begun with P: both keys give the same command.
    form->keyDown(Qt::Key_F3, Qt::NoModifier);
    EXPECT_FALSE(game().Paused);
}

TEST_F(MainFormTest, EnterAndF2StartAndReset) {
    startProgram();
    form->keyDown(Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(game().Playing);
    form->keyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_FALSE(game().Playing);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "no high-score check on a reset";
}

TEST_F(MainFormTest, SAndF4SwitchTheSoundInAnyState) {
    startProgram();
    form->keyDown(Qt::Key_S, Qt::NoModifier);
    EXPECT_FALSE(store().soundOn());
    EXPECT_FALSE(form->action(GameCommand::ToggleSound)->isChecked());
    form->keyDown(Qt::Key_F4, Qt::NoModifier);
    EXPECT_TRUE(store().soundOn());
    EXPECT_TRUE(form->action(GameCommand::ToggleSound)->isChecked());
}

// The one table of keys: each key's command, whatever else is held unless the key asks for its
// own modifiers; a sign that many keyboards reach only with Shift counts with it too.
TEST(KeyTable, GivesEachKeyItsCommand) {
    // The two kinds of command have separate enums. These helpers wrap either in the optional that
    // commandOfKey() returns, where nullopt stands for a key without a command.
    const auto game = [](GameCommand c) { return std::optional<Command>(c); };
    const auto window = [](WindowCommand c) { return std::optional<Command>(c); };
    // Qt marks keys of the number pad with KeypadModifier, so it must not count as a modifier held
    // by the player: Ctrl+Q works with it, but not with Shift. Plus accepts Shift, which many
    // keyboards need to type it, and Equal stands in for it on the same key unshifted.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, std::optional<Command>> keys[] = {
        {Qt::Key_Left, Qt::NoModifier, game(GameCommand::MoveLeft)},
        {Qt::Key_Right, Qt::ShiftModifier, game(GameCommand::MoveRight)},
        {Qt::Key_Up, Qt::NoModifier, game(GameCommand::Rotate)},
        {Qt::Key_Down, Qt::NoModifier, game(GameCommand::Drop)},
        {Qt::Key_Space, Qt::NoModifier, game(GameCommand::StepDown)},
        {Qt::Key_F2, Qt::NoModifier, game(GameCommand::StartOrReset)},
        {Qt::Key_Enter, Qt::KeypadModifier, game(GameCommand::StartOrReset)},
        {Qt::Key_F3, Qt::NoModifier, game(GameCommand::PauseOrResume)},
        {Qt::Key_P, Qt::ShiftModifier, game(GameCommand::PauseOrResume)},
        {Qt::Key_F4, Qt::NoModifier, game(GameCommand::ToggleSound)},
        {Qt::Key_S, Qt::NoModifier, game(GameCommand::ToggleSound)},
        {Qt::Key_F1, Qt::NoModifier, window(WindowCommand::Help)},
        {Qt::Key_Q, Qt::ControlModifier, window(WindowCommand::Quit)},
        {Qt::Key_Q, Qt::ControlModifier | Qt::KeypadModifier, window(WindowCommand::Quit)},
        {Qt::Key_Q, Qt::NoModifier, std::nullopt},
        {Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Plus, Qt::ControlModifier, window(WindowCommand::Larger)},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, window(WindowCommand::Larger)},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, window(WindowCommand::Larger)},
        {Qt::Key_Equal, Qt::ControlModifier, window(WindowCommand::Larger)},
        {Qt::Key_Minus, Qt::ControlModifier, window(WindowCommand::Smaller)},
        {Qt::Key_Minus, Qt::NoModifier, std::nullopt},
        {Qt::Key_F11, Qt::NoModifier, window(WindowCommand::FullScreen)},
        {Qt::Key_Escape, Qt::NoModifier, window(WindowCommand::LeaveFullScreen)},
        {Qt::Key_X, Qt::NoModifier, std::nullopt}};
    const KeyMap map;
    for (const auto& [key, modifiers, command] : keys)
        EXPECT_EQ(map.commandOfKey(QKeyCombination(modifiers, key)), command)
            << QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString();
}

// Every menu item shows the first of its command's keys beside its caption.
TEST(KeyTable, MenuItemsShowTheirFirstKey) {
    const CommandActions actions(nullptr);
    // Qt shows what follows the tab as the shortcut, in a column of its own. Commands without a
    // key have no tab at all.
    const std::pair<Command, const char*> items[] = {
        {GameCommand::StartOrReset, "&New  \tF2"},
        {GameCommand::PauseOrResume, "Pa&use\tF3"},
        {GameCommand::ToggleSound, "&Sound\tF4"},
        {WindowCommand::Help, "&Help\tF1"},
        {WindowCommand::Quit, "E&xit\tCtrl+Q"},
        {WindowCommand::Larger, "&Larger\tCtrl++"},
        {WindowCommand::Smaller, "&Smaller\tCtrl+-"},
        {WindowCommand::About, "&About..."},
        {GameCommand::ShowHiScores, "High-S&core "},
        {WindowCommand::FullScreen, "&Full Screen\tF11"}};
    for (const auto& [command, text] : items)
        EXPECT_EQ(actions.action(command)->text(), QString::fromUtf8(text));
}

// The options menu top to bottom, its submenus with their items, as a player reads it.
QStringList menuLines(const QMenu* menu, const QString& indent = {}) {
    QStringList lines;
    for (const QAction* item : menu->actions()) {
        // Hidden items are left out, so the list is what the player sees, not all that the menu
        // holds.
        if (!item->isVisible()) continue;
        if (item->isSeparator()) {
            lines << indent + "---";
            continue;
        }
        // Which sizes are greyed depends on the screen: only the top level shows it here.
        const bool greyed = indent.isEmpty() && !item->isEnabled();
        lines << indent + item->text() + (item->isChecked() ? " *" : "") + (greyed ? " (off)" : "");
        // The lines of a submenu follow its own item, indented by two more spaces. As indent is
        // then no longer empty, greyed items are not marked there.
        if (item->menu()) lines << menuLines(item->menu(), indent + "  ");
    }
    return lines;
}

TEST_F(MainFormTest, TheOptionsMenuListsEveryCommandInItsPlace) {
    startProgram();
    QStringList expected = {"&New  \tF2",
                            "Pa&use\tF3 (off)",
                            "&Sound\tF4 *",
                            "&Volume",
                            "  25 %",
                            "  50 %",
                            "  75 %",
                            "  100 % *",
                            "&Game Speed",
                            "  &Easy *",
                            "  &Medium",
                            "  &Hard",
                            "&Background...",
                            "&Tiles Set",
                            "  &Gems *",
                            "  &Pyramids",
                            "  &Round Tiles",
                            "  &Fruits",
                            "  &Balls",
                            "  &Donuts",
                            "  &Octagons",
                            "  &Hexagons",
                            "  &Symbols",
                            "&Keys...",
                            "Si&ze",
                            "  &1x *",
                            "  ---",
                            "  &Larger\tCtrl++",
                            "  &Smaller\tCtrl+-",
                            "&Full Screen\tF11",
                            "Ani&mations *",
                            "Show next &piece *",
                            "&Resume unfinished game *",
                            "---",
                            "High-S&core ",
                            "&About...",
                            "&Help\tF1",
                            "---",
                            "E&xit\tCtrl+Q"};
    // Every larger size this screen holds, and none it does not.
    const int largest =
        WindowSize::fittingFactor(QSize(289, 370), form->screen()->availableGeometry().size());
    // Each size is inserted directly after 1x, so going down from the largest leaves them rising:
    // with room for 3x, first 3x goes in, then 2x before it.
    for (int factor = largest; factor > 1; --factor)
        expected.insert(expected.indexOf("  &1x *") + 1, QStringLiteral("  &%1x").arg(factor));
    // Compared as one text of many lines, for which GoogleTest prints a line-by-line difference on
    // failure.
    EXPECT_EQ(menuLines(form->PopupMenu1).join('\n').toStdString(),
              expected.join('\n').toStdString());
}

TEST_F(MainFormTest, F1OpensTheHelp) {
    startProgram();
    form->keyDown(Qt::Key_F1, Qt::NoModifier);
    ASSERT_EQ(dialogs.boxes.size(), 1u) << "no help file here: its absence is reported";
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith("Cannot find the help file"));
}

struct QuitCase {
    Qt::KeyboardModifiers modifiers;
    bool asks;
};

class QuitKey : public MainFormTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitKey, OnlyCtrlQAsksToExit) {
    startProgram();
    // Answered No, so that the case that does ask leaves the program running.
    dialogs.nextAnswer = QMessageBox::No;
    form->keyDown(Qt::Key_Q, GetParam().modifiers);
    EXPECT_EQ(dialogs.texts().contains("Exit Tumblor " TUMBLOR_VERSION "?"), GetParam().asks);
    // When no question came, the prepared answer was not used; it is withdrawn so that it does not
    // stay behind.
    if (!GetParam().asks) dialogs.nextAnswer.reset();
}

INSTANTIATE_TEST_SUITE_P(Modifiers, QuitKey,
                         testing::Values(QuitCase{Qt::ControlModifier, true},
                                         QuitCase{Qt::NoModifier, false},
                                         QuitCase{Qt::ControlModifier | Qt::ShiftModifier, false},
                                         QuitCase{Qt::ControlModifier | Qt::AltModifier, false}));

TEST_F(MainFormTest, RealKeyPressesReachTheGameWhateverTheCase) {
    startProgram();
    form->show();
    // QTest sends real key events through Qt to the window, where the other tests call keyDown()
    // directly. This covers the way from the event to the key table, including the text "p" and
    // "P", which must both reach the same command.
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_TRUE(game().Playing);
    QTest::keyClick(form.get(), Qt::Key_Left);
    EXPECT_EQ(board().Piece().Col, 3);
    QTest::keyClick(form.get(), 'p');  // lower case
    EXPECT_TRUE(game().Paused);
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ShiftModifier);
    EXPECT_FALSE(game().Paused);
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_FALSE(game().Playing);
}

}  // namespace
