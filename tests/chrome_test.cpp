// The window around the game: the status line, the drag, the tray, the exit question, the about
// window, the help, the looks of the well, and every box worked from the keyboard.

// The mouse goes through the window, as the player's does: to the control under it, and while a
// button is held, to the control it went down on.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

#include "credits.h"
#include "help.h"
#include "mainformfixture.h"
#include "tcooltrayicon.h"
#include "tilesets.h"
#include "tpicturedialog.h"
#include "version.h"

static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

class ChromeTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        HelpEngine().Quit();
    }
    void TearDown() override {
        HelpEngine().Quit();
        MainFormTest::TearDown();
        // Telling the program to end leaves every later event loop of this test program
        // finishing at once; run the application's own loop briefly to clear that.
        if (Application.Terminated) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    // The program, shown on screen and ready for the mouse, with a game running.
    void startShownGame() {
        startProgram();
        form->move(100, 80);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        finishStart();
        form->run(GameCommand::StartOrReset);
    }
    // The mouse as the player moves it: to a place on a control, through the window.
    void moveMouseOnto(QWidget* control, QPoint at = {}) {
        if (at.isNull()) at = control->rect().center();
        QTest::mouseMove(form.get(), control->mapTo(form.get(), at));
    }
    // Ends the program and starts it again in the same folder.
    void restartProgram() {
        form.reset();
        startProgram();
    }
    QString statusLine() { return ui().StatusbarLabel1->text(); }

    // Runs the action from within the program's own event loop, as a click would, and returns
    // how that loop ended: 0 when the program was told to end, StillRunning when the loop was
    // still going some turns after the action, by when anything the action left to the loop
    // (such as the quit that follows the last window closing) has had its turn.
    static constexpr int StillRunning = 7;
    static int runInEventLoop(const std::function<void()>& action) {
        constexpr int TurnsAfter = 10;
        QTimer turns;  // a period of 0 comes round once on each turn of the loop
        int turned = 0;
        QObject::connect(&turns, &QTimer::timeout, [&] {
            if (++turned == TurnsAfter) QCoreApplication::exit(StillRunning);
        });
        QTimer::singleShot(0, qApp, [&] {
            action();
            turns.start(0);
        });
        return QCoreApplication::exec();
    }
};

// ---- The status line ----------------------------------------------------------------------------

struct StatusCase {
    const char* control;
    const char* text;  // nothing: the credit line
    QPoint at = {};    // on the control; its middle when not given
};

void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.control;
}

class StatusLine : public ChromeTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLine, EveryMoveOverAControlTellsWhatItDoes) {
    startShownGame();
    auto* control = form->findChild<QWidget*>(QString::fromLatin1(GetParam().control));
    ASSERT_TRUE(control);
    const QString expected = GetParam().text ? QString::fromLatin1(GetParam().text) : creditLine();
    // Come from a control that says something else.
    QWidget* elsewhere = GetParam().text ? static_cast<QWidget*>(ui().Image1) : ui().StartButton1;
    moveMouseOnto(elsewhere, QPoint(4, 4));
    ASSERT_NE(statusLine(), expected);
    const QPoint at = GetParam().at.isNull() ? control->rect().center() : GetParam().at;
    ASSERT_EQ(form->childAt(control->mapTo(form.get(), at)), control) << "nothing covers it";
    moveMouseOnto(control, at);
    EXPECT_EQ(statusLine(), expected);
    // Another control in between, then back: every move puts the text there again.
    moveMouseOnto(elsewhere, QPoint(4, 4));
    moveMouseOnto(control, at + QPoint(1, 1));
    EXPECT_EQ(statusLine(), expected);
}

INSTANTIATE_TEST_SUITE_P(Controls, StatusLine,
                         testing::Values(StatusCase{"MenuBtn1", "Options Menu"},
                                         StatusCase{"MinimizeBtn1", "Minimize Window"},
                                         StatusCase{"CloseBtn1", "Close Program"},
                                         StatusCase{"TitleLabel1", "Move Window"},
                                         StatusCase{"CaptionImage1", "Move Window"},
                                         StatusCase{"StartButton1", "Start/Reset Game"},
                                         StatusCase{"PauseButton1", "Pause/Resume Game"},
                                         StatusCase{"RotateButton1", "Rotate Piece"},
                                         StatusCase{"LeftButton1", "Move Piece Left"},
                                         StatusCase{"RightButton1", "Move Piece Right"},
                                         StatusCase{"DropButton1", "Drop Piece"},
                                         StatusCase{"BtnAbout1", "Game Instructions"},
                                         StatusCase{"Image1", nullptr, QPoint(4, 200)}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(ChromeTest, TheBoardCountersAndLabelsLeaveTheLastTextAndTheSkinBringsBackTheCredit) {
    startShownGame();
    moveMouseOnto(ui().StartButton1);
    for (QWidget* quiet : std::initializer_list<QWidget*>{
             ui().Fructix1, ui().ScoreCounter1, ui().LevelCounter1, ui().ColsCounter1, ui().Label1,
             ui().Label2, ui().StatusbarLabel1}) {
        moveMouseOnto(quiet);
        EXPECT_EQ(statusLine(), "Start/Reset Game") << quiet->objectName().toStdString();
    }
    moveMouseOnto(ui().Image1, QPoint(4, 200));  // the skin's left border
    EXPECT_EQ(statusLine(), creditLine());
}

// ---- Dragging the window by its title strip ----------------------------------------------------

struct DragCase {
    const char* grip;
    Qt::MouseButton button;
    bool moves;
};

void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.grip << (c.button == Qt::LeftButton ? " left" : " right");
}

class Drag : public ChromeTest, public testing::WithParamInterface<DragCase> {};

TEST_P(Drag, OnlyTheLeftButtonOnTheTitleStripMovesTheWindow) {
    startShownGame();
    auto* grip = form->findChild<QWidget*>(QString::fromLatin1(GetParam().grip));
    ASSERT_TRUE(grip);
    // A place on the strip that no button or text covers, or the middle of the title text.
    const QPoint on =
        grip->mapTo(form.get(), grip == ui().TitleLabel1 ? grip->rect().center() : QPoint(150, 10));
    ASSERT_EQ(form->childAt(on), grip);
    const QPoint before = form->pos();
    QTest::mousePress(form.get(), GetParam().button, {}, on);
    QTest::mouseMove(form.get(), on + QPoint(37, 21));
    // A window that followed the mouse has it at the same place on the strip again.
    const QPoint letGo = GetParam().moves ? on : on + QPoint(37, 21);
    QTest::mouseRelease(form.get(), GetParam().button, {}, letGo);
    EXPECT_EQ(form->pos(), GetParam().moves ? before + QPoint(37, 21) : before);
    // Once let go, the mouse moves freely again.
    QTest::mouseMove(form.get(), on + QPoint(5, 5));
    EXPECT_EQ(form->pos(), GetParam().moves ? before + QPoint(37, 21) : before);
}

INSTANTIATE_TEST_SUITE_P(TitleStripAndText, Drag,
                         testing::Values(DragCase{"CaptionImage1", Qt::LeftButton, true},
                                         DragCase{"TitleLabel1", Qt::LeftButton, true},
                                         DragCase{"CaptionImage1", Qt::RightButton, false},
                                         DragCase{"TitleLabel1", Qt::RightButton, false}));

// ---- The tray --------------------------------------------------------------------------------

TEST_F(ChromeTest, HiddenToTheTrayTheGameWaitsAndComesBackAtTheSamePlace) {
    startShownGame();
    const QPoint place = form->pos();
    QTest::mouseClick(ui().MinimizeBtn1, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_TRUE(game().Playing);

    form->CoolTrayIcon1->handleActivation(QSystemTrayIcon::Trigger, QPoint(700, 590));
    EXPECT_TRUE(form->isVisible());
    QApplication::setActiveWindow(form.get());  // the window system hands the focus back
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(form->pos(), place);
    EXPECT_TRUE(form->Timer1->Enabled());
    const int row = board().Piece().Row;
    form->Timer1Timer();
    EXPECT_EQ(board().Piece().Row, row + 1) << "the piece falls on";
}

// Docking the icon waits for the window's first frame, which it would hold back; a window that is
// never painted (started where it cannot be seen) gets its icon all the same.
TEST_F(ChromeTest, TheTrayIconComesAfterTheFirstFrameOrWithoutOne) {
    startProgram();
    EXPECT_FALSE(form->CoolTrayIcon1->iconShown()) << "docked before the window was painted";
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    finishStart();
    EXPECT_TRUE(form->CoolTrayIcon1->iconShown());

    form.reset();
    startProgram();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->CoolTrayIcon1->iconShown(); }, 3000))
        << "no icon for a window never painted";
}

// Hidden with no icon to click, the window could never come back: where the desktop has no
// notification area, Minimize leaves it on the taskbar, and the fall goes by the focus.
TEST_F(ChromeTest, WithoutANotificationAreaMinimizeKeepsTheWindowOnTheTaskbar) {
    TCoolTrayIcon::NotificationAreaAvailable = [] { return false; };
    startShownGame();
    QTest::mouseClick(ui().MinimizeBtn1, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);

    form->FormDeactivate();  // the window system takes the focus from a minimized window
    EXPECT_FALSE(form->Timer1->Enabled());
    form->setWindowState(form->windowState() & ~Qt::WindowMinimized);  // restored from the taskbar
    form->FormActivate();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(game().Playing);
}

// A notification area that comes after the game (a panel started late, or again) gets the icon
// when it comes; until the icon is there, Minimize must not hide a window nothing could bring back.
TEST_F(ChromeTest, ANotificationAreaThatComesLaterGetsTheIconAndOnlyThenTheWindow) {
    static bool areaThere;
    areaThere = false;
    TCoolTrayIcon::NotificationAreaAvailable = [] { return areaThere; };
    startShownGame();
    areaThere = true;  // the panel is up; the game has not heard of it yet
    form->MinimizeBtn1Click();
    EXPECT_TRUE(form->isVisible()) << "hidden with no icon to come back by";
    form->setWindowState(form->windowState() & ~Qt::WindowMinimized);

    form->CoolTrayIcon1->notificationAreaChanged();
    EXPECT_TRUE(form->CoolTrayIcon1->iconShown());
    form->MinimizeBtn1Click();
    EXPECT_FALSE(form->isVisible());
    form->CoolTrayIcon1->handleActivation(QSystemTrayIcon::Trigger, QPoint(700, 590));
    EXPECT_TRUE(form->isVisible());

    // The panel goes away: the window stays within reach on the taskbar again.
    areaThere = false;
    form->MinimizeBtn1Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
}

TEST_F(ChromeTest, ATrayClickWhileTheWindowShowsChangesNothing) {
    startShownGame();
    const QPoint place = form->pos();
    const auto state = form->windowState();
    form->CoolTrayIcon1->handleActivation(QSystemTrayIcon::Trigger, QPoint(700, 590));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), place);
    EXPECT_EQ(form->windowState(), state);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_FALSE(game().Paused);
    // Hidden and shown again, a second click still changes nothing.
    form->MinimizeBtn1Click();
    form->CoolTrayIcon1->handleActivation(QSystemTrayIcon::Trigger, QPoint(700, 590));
    QApplication::setActiveWindow(form.get());
    form->CoolTrayIcon1->handleActivation(QSystemTrayIcon::Trigger, QPoint(700, 590));
    EXPECT_EQ(form->pos(), place);
    EXPECT_TRUE(form->Timer1->Enabled());
}

// ---- The exit question -------------------------------------------------------------------------

TEST_F(ChromeTest, TheExitQuestionAnsweredNoKeepsTheGameFalling) {
    startShownGame();
    dialogs.nextAnswer = QMessageBox::No;
    QTest::mouseClick(ui().CloseBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const RecordingDialogs::Box& box = dialogs.boxes[0];
    EXPECT_EQ(box.text, "Exit Tumblor " TUMBLOR_VERSION "?");
    EXPECT_EQ(box.caption, "Confirm");
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_FALSE(Application.Terminated);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(game().Playing);
}

TEST_F(ChromeTest, TheExitQuestionAnsweredYesEndsWithoutAHighScoreCheck) {
    startShownGame();
    addPoints(500);
    const QByteArray saved = settings();
    form->action(WindowCommand::Quit)->trigger();  // the default answer
    EXPECT_TRUE(Application.Terminated);
    EXPECT_EQ(dialogs.texts(), QStringList{"Exit Tumblor " TUMBLOR_VERSION "?"});
    EXPECT_TRUE(dialogs.inputs.empty()) << "no name asked";
    EXPECT_TRUE(dialogs.shown.empty()) << "no table shown";
    EXPECT_EQ(settings(), saved);
}

struct ExitKeyCase {
    const char* name;
    Qt::Key key;
    bool hidden;  // asked from the tray's menu while the window hides
    bool exits;
};

void PrintTo(const ExitKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class ExitQuestionBox : public ChromeTest, public testing::WithParamInterface<ExitKeyCase> {};

// The real box, answered from the keyboard.
TEST_P(ExitQuestionBox, EnterAnswersYesAndEscapeNo) {
    startShownGame();
    if (GetParam().hidden) form->MinimizeBtn1Click();
    setDialogs(nullptr);
    bool fallHeld = false;
    QMessageBox* seen = nullptr;
    QString defaultButton;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen) return;
        seen = box;
        fallHeld = !form->Timer1->Enabled();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->windowTitle(), "Confirm");
        QTest::keyClick(box, GetParam().key);
    });
    poll.start(10);
    const int ending = runInEventLoop([&] { form->Close1Click(); });
    setDialogs(&dialogs);
    ASSERT_TRUE(seen);
    EXPECT_EQ(ending, GetParam().exits ? 0 : StillRunning);
    EXPECT_TRUE(fallHeld);
    EXPECT_EQ(defaultButton, "&Yes");
    EXPECT_EQ(Application.Terminated, GetParam().exits);
    if (!GetParam().exits && !GetParam().hidden) {
        EXPECT_TRUE(form->Timer1->Enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitQuestionBox,
                         testing::Values(ExitKeyCase{"Enter", Qt::Key_Return, false, true},
                                         ExitKeyCase{"Escape", Qt::Key_Escape, false, false},
                                         ExitKeyCase{"EscapeFromTheTray", Qt::Key_Escape, true,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The about window -------------------------------------------------------------------------

TEST_F(ChromeTest, TheAboutButtonOpensTheAboutWindowWithTheFallHeld) {
    startShownGame();
    bool held = false;
    dialogs.whileOpen = [&](QDialog&) { held = !form->Timer1->Enabled(); };
    QTest::mouseClick(ui().BtnAbout1, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown, QStringList{"GuideForm1"});
    EXPECT_TRUE(held);
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(ChromeTest, TheAboutWindowClosedFromTheTrayLeavesTheProgramRunning) {
    startShownGame();
    form->MinimizeBtn1Click();
    setDialogs(nullptr);
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != guideForm()) return;
        seen = true;
        QTest::keyClick(guideForm(), Qt::Key_Return);
    });
    poll.start(10);
    const int ending = runInEventLoop([this] { form->BtnAbout1Click(); });
    setDialogs(&dialogs);
    EXPECT_TRUE(seen);
    EXPECT_EQ(ending, StillRunning);
    EXPECT_FALSE(Application.Terminated);
}

struct KeyRow {
    int top;
    const char* key;
    const char* action;
    int actionLeft = 188;
};

// The keys as Qt names them, as the menu and the keys window do.
constexpr KeyRow AboutKeys[] = {{42, "Left", "move left"},
                                {55, "Right", "move right"},
                                {69, "Down", "drop piece"},
                                {82, "Space", "step down"},
                                {95, "Up", "rotate piece"},
                                {108, "F2 or Return", "Start/Reset"},
                                {122, "F3 or P", "Pause/Resume"},
                                {135, "F4 or S", "Sound On/Off"},
                                {148, "F10 or Menu", "options menu"},
                                {161, "Ctrl++, Ctrl+-", "window size"},
                                {174, "Ctrl+Q", "Quit"},
                                // The controller's buttons, their actions in a wider column,
                                // named as the pad's: a key A beside a button A would read alike.
                                {190, "D-pad, left stick", "move, rotate, drop", 160},
                                {203, "Pad A, B, X", "rotate, drop, step", 160},
                                {216, "Pad Start, Back", "start/pause, sound", 160}};

// The label whose top-left corner is at that place.
QLabel* labelAt(QWidget* window, QPoint place) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->geometry().topLeft() == place) return label;
    return nullptr;
}

TEST_F(ChromeTest, TheAboutWindowShowsTheKeysAndWhoMadeTheGame) {
    startProgram();
    TGuideForm1& about = *guideForm();
    EXPECT_EQ(about.windowTitle(), "About...");
    EXPECT_EQ(about.size(), QSize(277, 351));
    EXPECT_EQ(about.ui.Label10->text(), "Tumblor v" TUMBLOR_VERSION);
    EXPECT_TRUE(about.ui.Label10->font().bold());
    EXPECT_EQ(about.ui.Label10->font().pixelSize(), 24);
    EXPECT_EQ(about.ui.Label10->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_FALSE(about.ui.Image1->pixmap().isNull()) << "the icon";
    for (const KeyRow& row : AboutKeys) {
        SCOPED_TRACE(row.key);
        QLabel* key = labelAt(&about, QPoint(59, row.top));
        QLabel* action = labelAt(&about, QPoint(row.actionLeft, row.top));
        ASSERT_TRUE(key && action);
        EXPECT_EQ(key->text(), row.key);
        EXPECT_TRUE(key->font().bold());
        EXPECT_EQ(action->text(), row.action);
        EXPECT_FALSE(action->font().bold());
        // Within the frame of the keys, clear of the credits below it.
        EXPECT_TRUE(about.ui.Bevel1->geometry().contains(key->geometry()));
        EXPECT_TRUE(about.ui.Bevel1->geometry().contains(action->geometry()));
    }
    int keyRows = 0;
    for (QLabel* label : about.findChildren<QLabel*>())
        keyRows += label->x() == 59 && label->font().bold() && label != about.ui.Label10;
    EXPECT_EQ(keyRows, int(std::size(AboutKeys))) << "a row the table does not know";
    EXPECT_LT(about.ui.Bevel1->geometry().bottom(), about.ui.Bevel2->geometry().top());
    EXPECT_LT(about.ui.Bevel2->geometry().bottom(), about.ui.BitBtn1->geometry().top());
    EXPECT_TRUE(about.rect().contains(about.ui.BitBtn1->geometry()));
    EXPECT_EQ(about.ui.Label9->text(), authorCredit());
    EXPECT_EQ(about.ui.mdURLLabel1->Caption(), "email to: " + ContactAddress);
    EXPECT_EQ(about.ui.mdURLLabel1->fullUrl(), "mailto:" + ContactAddress);
    EXPECT_EQ(about.ui.mdURLLabel2->Caption(), "Visit: " + WebAddress);
    EXPECT_EQ(about.ui.mdURLLabel2->fullUrl(), "http://" + WebAddress);
    EXPECT_EQ(about.ui.BitBtn1->text(), "&Ok");
    EXPECT_EQ(about.ui.BitBtn1->toolTip(), "Close help");
    EXPECT_FALSE(about.ui.BitBtn1->icon().isNull()) << "the OK glyph";
}

TEST_F(ChromeTest, TheAboutWindowOpensCentredWithTheFocusOnOkAndEnterClosesIt) {
    startShownGame();
    form->move(0, 0);  // far from the middle of the screen
    TGuideForm1& about = *guideForm();
    about.show();
    about.activateWindow();  // the window system's part
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }));
    const QPoint offCentre =
        about.geometry().center() - about.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_TRUE(about.ui.BitBtn1->isDefault());
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget(), about.ui.BitBtn1)
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

// ---- Help ------------------------------------------------------------------------------------

// Where the topic's anchor lies in the help window's page, in pixels from its top.
int anchorTop(QTextBrowser& help, const QString& topic) {
    QTextDocument* page = help.document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            if (part.fragment().charFormat().anchorNames().contains(topic))
                return int(page->documentLayout()->blockBoundingRect(block).top());
    return -1;
}

class Help : public ChromeTest {
protected:
    void installHelpFile() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(HELP_FILE), folder.filePath("Tumblor.hlp")));
    }
    QTextBrowser* helpWindow() { return HelpEngine().Window(); }
};

struct HelpCommand {
    const char* name;
    void (*give)(TestMainForm1&);
};

void PrintTo(const HelpCommand& c, std::ostream* out) {
    *out << c.name;
}

class HelpOpens : public Help, public testing::WithParamInterface<HelpCommand> {};

TEST_P(HelpOpens, AtTheTopicForPlayers) {
    startShownGame();
    installHelpFile();
    GetParam().give(*form);
    QTextBrowser* help = helpWindow();
    ASSERT_TRUE(help && help->isVisible());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(QFileInfo(help->source().toLocalFile()), QFileInfo(folder.filePath("Tumblor.hlp")));
    EXPECT_EQ(help->source().fragment(), "IDH_110");
    EXPECT_TRUE(help->windowTitle().endsWith(" Help"));
    EXPECT_TRUE(help->toPlainText().contains("How to play Tumblor"));
    ASSERT_GE(anchorTop(*help, "IDH_110"), 0);

    // Scrolled away and asked again, the help goes back to the topic.
    help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum());
    ASSERT_GT(help->verticalScrollBar()->value(), anchorTop(*help, "IDH_110"));
    form->activateWindow();
    GetParam().give(*form);
    EXPECT_EQ(help->verticalScrollBar()->value(), anchorTop(*help, "IDH_110"));
    EXPECT_EQ(help->source().fragment(), "IDH_110");
}

INSTANTIATE_TEST_SUITE_P(
    MenuAndKey, HelpOpens,
    testing::Values(
        HelpCommand{"HelpItem",
                    [](TestMainForm1& form) { form.action(WindowCommand::Help)->trigger(); }},
        HelpCommand{"F1", [](TestMainForm1& form) { QTest::keyClick(&form, Qt::Key_F1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Help, AMissingHelpFileIsReportedByName) {
    startShownGame();
    form->action(WindowCommand::Help)->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(dialogs.boxes[0].text, "Cannot find the help file " +
                                         QDir::toNativeSeparators(folder.filePath("Tumblor.hlp")) +
                                         ".");
    EXPECT_FALSE(helpWindow() && helpWindow()->isVisible());
    EXPECT_TRUE(game().Playing);
}

// A damaged install: what lies where the help should be is refused at once, by name, and no
// window shows garbage.
struct DamagedHelp {
    const char* name;
    QByteArray (*bytes)();
};

void PrintTo(const DamagedHelp& c, std::ostream* os) {
    *os << c.name;
}

class HelpRefused : public Help, public testing::WithParamInterface<DamagedHelp> {};

TEST_P(HelpRefused, AtOnceByName) {
    startShownGame();
    QFile file(folder.filePath("Tumblor.hlp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes());
    file.close();
    QElapsedTimer clock;
    clock.start();
    form->action(WindowCommand::Help)->trigger();
    EXPECT_LT(clock.elapsed(), 500);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(dialogs.boxes[0].text, "The help file " +
                                         QDir::toNativeSeparators(folder.filePath("Tumblor.hlp")) +
                                         " is damaged: it is not a help page. Installing the game "
                                         "again mends it.");
    EXPECT_FALSE(helpWindow() && helpWindow()->isVisible());
    EXPECT_TRUE(game().Playing);
}

QByteArray randomBytes() {
    QByteArray bytes(3 * 1024 * 1024, '\0');
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245 + 12345;
        byte = char(state >> 24);
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpRefused,
    testing::Values(
        DamagedHelp{"RandomBytes", randomBytes},
        DamagedHelp{"AProgram",
                    [] {
                        return QByteArray(
                                   "\x7f"
                                   "ELF\x02\x01\x01",
                                   7) +
                               QByteArray(4096, '\0');
                    }},
        DamagedHelp{"PageCutByNuls",
                    [] { return QByteArray("<html><body>Help", 16) + QByteArray(64, '\0'); }},
        DamagedHelp{"NotUtf8",
                    [] { return QByteArray("<html><body>Caf\xE9 \xFF\xFE</body></html>"); }},
        DamagedHelp{"PlainTextWithoutMarkup", [] { return QByteArray("Just some notes.\n"); }},
        DamagedHelp{"Empty", [] { return QByteArray(); }},
        DamagedHelp{"Huge", [] { return "<html>" + QByteArray(5 * 1024 * 1024, 'x'); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Help, ClosingTheHelpWhileTheGameHidesInTheTrayKeepsTheProgram) {
    startShownGame();
    installHelpFile();
    form->MinimizeBtn1Click();
    form->action(WindowCommand::Help)->trigger();  // from the tray's menu
    ASSERT_TRUE(helpWindow() && helpWindow()->isVisible());
    EXPECT_EQ(runInEventLoop([this] { helpWindow()->close(); }), StillRunning);
}

TEST_F(Help, TheHelpWindowStaysOnTheScreen) {
    startShownGame();
    installHelpFile();
    const QRect screen = form->screen()->availableGeometry();
    // Right against the screen's right edge, where there is no room beside the window.
    form->move(screen.right() + 1 - form->width(), screen.top());
    form->action(WindowCommand::Help)->trigger();
    ASSERT_TRUE(helpWindow());
    const QRect help = helpWindow()->frameGeometry();
    EXPECT_TRUE(screen.contains(help))
        << "help at " << help.x() << "," << help.y() << " " << help.width() << "x" << help.height();
}

// ---- Tile sets ---------------------------------------------------------------------------------

// The tile set menu's items, in its order, and the looks they show.
constexpr TBlockType TileSets[] = {btGems,   btPyramids, btRoundTiles, btFruits, btBalls,
                                   btDonuts, btOctagons, btHexagons,   btSymbols};

QStringList checkedTileSets(TestMainForm1& form) {
    QStringList checked;
    for (QAction* item : form.controller().choiceItems(Choice::TileSet))
        if (item->isChecked()) checked << item->text();
    return checked;
}

QImage cellImage(TFructix& board, int col, int row) {
    return board.surface().copy(col * TFructix::CellSize, row * TFructix::CellSize,
                                TFructix::CellSize, TFructix::CellSize);
}

QImage tileImage(TBlockType set, TColor color) {
    return LoadBitmapResource(tileNames(set, color)->image).image();
}

// The first start shows gems; a tile set chosen is kept for the next start, and a stored name the
// game does not know is gems again.
TEST_F(ChromeTest, TheTileSetChosenIsTheOneOfTheNextStart) {
    startProgram();
    EXPECT_EQ(board().BlockType(), btGems);
    EXPECT_EQ(checkedTileSets(*form), QStringList{"&Gems"});
    auto* tilesMenu = menuOf(form->choiceItem(Choice::TileSet, 0));
    ASSERT_TRUE(tilesMenu);
    EXPECT_EQ(tilesMenu->defaultAction(), form->choiceItem(Choice::TileSet, 0));
    form->choiceItem(Choice::TileSet, 3)->trigger();
    EXPECT_TRUE(settings().contains("\r\nTileSet=Fruits\r\n"));

    restartProgram();
    EXPECT_EQ(board().BlockType(), btFruits);
    EXPECT_EQ(checkedTileSets(*form), QStringList{"&Fruits"});

    QByteArray damaged = settings();
    damaged.replace("TileSet=Fruits", "TileSet=Fruit salad");
    writeFile("Tumblor.ini", damaged);
    restartProgram();
    EXPECT_EQ(board().BlockType(), btGems);
    EXPECT_TRUE(settings().contains("\r\nTileSet=Gems\r\n"));
}

class TileSetChoice : public ChromeTest, public testing::WithParamInterface<size_t> {};

TEST_P(TileSetChoice, RepaintsTheWholeWellAndThePieceAtOnce) {
    const size_t other = (GetParam() + 4) % std::size(TileSets);
    const TBlockType set = TileSets[GetParam()], otherSet = TileSets[other];
    startShownGame();
    QAction* item = form->choiceItem(Choice::TileSet, int(GetParam()));
    layWell(board(), {"..BAY....", "RGPBAYRGP"});
    board().Paint();
    form->choiceItem(Choice::TileSet, int(other))->trigger();
    ASSERT_EQ(board().BlockType(), otherSet);

    item->trigger();
    EXPECT_EQ(board().BlockType(), set);
    EXPECT_EQ(checkedTileSets(*form), QStringList{item->text()});
    for (int col = 0; col < board().Columns(); ++col) {
        for (int row = 0; row < board().Rows(); ++row) {
            const TCell& cell = board().Cell(col, row);
            if (!cell.Occupied) continue;
            EXPECT_EQ(cellImage(board(), col, row), tileImage(set, cell.Color))
                << "cell " << col << "," << row;
        }
    }
    const TPiece& piece = board().Piece();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cellImage(board(), piece.Col, piece.Row + i),
                  tileImage(set, piece.Colors[size_t(i)]))
            << "piece tile " << i;
    EXPECT_TRUE(game().Playing);
    EXPECT_TRUE(form->Timer1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(NineSets, TileSetChoice, testing::Range<size_t>(0, std::size(TileSets)));

// ---- The background picture ---------------------------------------------------------------------

QColor pictureColor(const QImage& surface, int col, int row) {
    return surface.pixelColor(col * 16 + 8, row * 16 + 8);
}

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           12;
}

class Background : public ChromeTest {
protected:
    static constexpr QRgb StartColor = qRgb(20, 160, 40);

    void SetUp() override {
        ChromeTest::SetUp();
        QDir(folder.path()).mkpath("Pictures");
        savePicture("Graphics/DefaultBack.jpg", QSize(144, 288), StartColor, "JPG");
        startShownGame();
        ASSERT_EQ(board().BackGroundType(), btPicture);
    }
    void savePicture(const QString& name, QSize size, QRgb color, const char* format) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        ASSERT_TRUE(picture.save(folder.filePath(name), format, 100));
    }
    // Chooses the file in the dialog as the player would, by typing its name or path.
    void choose(const QString& path) {
        dialogs.whileOpen = [this, path](QDialog& dialog) {
            fallHeldInDialog = !form->Timer1->Enabled();
            static_cast<QFileDialog&>(dialog).selectFile(path);
        };
        dialogs.execResult = QDialog::Accepted;
        form->action(WindowCommand::Background)->trigger();
    }
    QString settingsText() { return QString::fromUtf8(settings()); }
    QString settingsWith(const QString& background) {
        return QString(savedSettings)
            .replace("Background=DefaultBack.jpg", "Background=" + background);
    }
    // Forgets the settings file, so that whether it is written again shows.
    void forgetSettings() {
        savedSettings = settingsText();
        ASSERT_TRUE(QFile::remove(folder.filePath("Tumblor.ini")));
    }

    bool fallHeldInDialog = false;
    QString savedSettings;
};

TEST_F(Background, TheDialogAsksForThePictureInTheGraphicsFolderEveryTime) {
    QStringList titles, folders, offered;
    std::vector<QStringList> types;
    dialogs.whileOpen = [&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        titles << files.windowTitle();
        folders << files.directory().absolutePath();
        offered << files.selectedFiles().value(0);
        QStringList shown;
        auto* combo = files.findChild<QComboBox*>("fileTypeCombo");
        for (int i = 0; combo && i < combo->count(); ++i) shown << combo->itemText(i);
        types.push_back(shown);
        EXPECT_EQ(combo ? combo->currentIndex() : -1, 0);
        // What the list is filtered by.
        EXPECT_EQ(files.nameFilters(),
                  (QStringList{"All Supported Files (*.jpg *.jpeg *.png *.webp *.gif *.bmp)",
                               "JPEG (*.jpg;*.jpeg) (*.jpg *.jpeg)", "PNG (*.png) (*.png)",
                               "WebP (*.webp) (*.webp)", "GIF (*.gif) (*.gif)",
                               "Windows or OS/2 Bitmaps (*.bmp) (*.bmp)"}));
        EXPECT_EQ(files.fileMode(), QFileDialog::AnyFile) << "a typed name is taken as it is";
        if (titles.size() == 1) files.selectFile(folder.filePath("Pictures/sky.bmp"));
    };
    savePicture("Pictures/sky.bmp", QSize(144, 288), qRgb(200, 30, 30), "BMP");
    form->action(WindowCommand::Background)->trigger();
    form->action(WindowCommand::Background)->trigger();

    const QString graphics = QDir(folder.filePath("Graphics")).absolutePath();
    EXPECT_EQ(titles, QStringList(2, "Open Background Image (144x288 pixels)"));
    EXPECT_EQ(folders, QStringList(2, graphics));
    EXPECT_EQ(types[0],
              (QStringList{"All Supported Files", "JPEG (*.jpg;*.jpeg)", "PNG (*.png)",
                           "WebP (*.webp)", "GIF (*.gif)", "Windows or OS/2 Bitmaps (*.bmp)"}));
    EXPECT_EQ(offered[1], folder.filePath("Pictures/sky.bmp")) << "the last file, offered again";
}

TEST_F(Background, TheDialogPreviewsThePictureUnderTheMouseWithItsSize) {
    savePicture("Graphics/wide.bmp", QSize(300, 100), qRgb(200, 30, 30), "BMP");
    QString sizeShown;
    bool pictureShown = false;
    dialogs.whileOpen = [&](QDialog& dialog) {
        dialog.show();
        auto* list = dialog.findChild<QTreeView*>("treeView");
        ASSERT_TRUE(list);
        const auto row = [list](int r) { return list->model()->index(r, 0, list->rootIndex()); };
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }));
        const QModelIndex wide = row(0).data().toString() == "wide.bmp" ? row(0) : row(1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(wide).center());
        sizeShown = dialog.findChild<QLabel*>("PreviewSize")->text();
        pictureShown = !dialog.findChild<QLabel*>("PreviewPicture")->pixmap().isNull();
        dialog.hide();
    };
    dialogs.execResult = QDialog::Rejected;
    form->action(WindowCommand::Background)->trigger();
    EXPECT_EQ(sizeShown, "300 x 100 pixels");
    EXPECT_TRUE(pictureShown);
}

struct PictureCase {
    const char* file;      // under the program folder
    const char* contents;  // "jpg", "bmp", "png", "webp", "wide bmp", "text", "empty",
                           // "folder", "none"
    const char* refusal;   // part of the error shown; nothing when the picture loads
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.file << " (" << c.contents << ")";
}

class BackgroundChoice : public Background, public testing::WithParamInterface<PictureCase> {
protected:
    // Makes the file and returns what the player gives the dialog: its full path, or only the
    // name of a file that is not there, typed into the dialog's own folder.
    QString makeFile() {
        const std::string kind = GetParam().contents;
        const QString name = QString::fromLatin1(GetParam().file);
        if (kind == "none") return QFileInfo(name).fileName();
        if (kind == "jpg") savePicture(name, QSize(144, 288), qRgb(30, 40, 220), "JPG");
        if (kind == "bmp") savePicture(name, QSize(144, 288), qRgb(30, 40, 220), "BMP");
        if (kind == "png") savePicture(name, QSize(144, 288), qRgb(30, 40, 220), "PNG");
        if (kind == "webp") savePicture(name, QSize(144, 288), qRgb(30, 40, 220), "WEBP");
        if (kind == "wide bmp") savePicture(name, QSize(288, 100), qRgb(30, 40, 220), "BMP");
        if (kind == "text") writeFile(name, "not a picture at all\r\n");
        if (kind == "empty") writeFile(name, "");
        if (kind == "folder") QDir(folder.path()).mkpath(name);
        return folder.filePath(name);
    }
};

TEST_P(BackgroundChoice, LoadsThePictureOrChangesNothing) {
    const QString given = makeFile();
    const QString path = folder.filePath(QString::fromLatin1(GetParam().file));
    const QImage boardBefore = board().surface().copy();
    forgetSettings();
    choose(given);
    EXPECT_TRUE(fallHeldInDialog);
    EXPECT_TRUE(form->Timer1->Enabled()) << "the game goes on";
    EXPECT_EQ(board().BackGroundType(), btPicture);

    if (GetParam().refusal) {
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(dialogs.boxes[0].text.contains(QString::fromLatin1(GetParam().refusal)))
            << dialogs.boxes[0].text.toStdString();
        EXPECT_EQ(store().background(), "DefaultBack.jpg");
        EXPECT_EQ(board().surface(), boardBefore);
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("Tumblor.ini"))) << "nothing saved";
        return;
    }
    EXPECT_TRUE(dialogs.boxes.empty());
    // A picture of the game's own folder by its name, one from elsewhere by its full path.
    const QString stored = QFileInfo(path).path().endsWith("/Graphics")
                               ? QFileInfo(path).fileName()
                               : QFileInfo(path).absoluteFilePath();
    EXPECT_EQ(store().background(), stored);
    EXPECT_EQ(settingsText(), settingsWith(stored));
    EXPECT_EQ(board().backPicture().image().size(), QImageReader(path).size()) << "not scaled";
    // Drawn at once: the new picture behind the well, the piece over it.
    EXPECT_TRUE(near(pictureColor(board().surface(), 1, 10), QColor(30, 40, 220)));
    const TPiece& piece = board().Piece();
    EXPECT_FALSE(near(pictureColor(board().surface(), piece.Col, piece.Row), QColor(30, 40, 220)));
}

INSTANTIATE_TEST_SUITE_P(Files, BackgroundChoice,
                         testing::Values(PictureCase{"Pictures/sky.jpg", "jpg", nullptr},
                                         PictureCase{"Pictures/sky.JPEG", "jpg", nullptr},
                                         PictureCase{"Pictures/sky.bmp", "bmp", nullptr},
                                         PictureCase{"Graphics/wide.bmp", "wide bmp", nullptr},
                                         PictureCase{"Pictures/sky.png", "png", nullptr},
                                         PictureCase{"Pictures/sky.webp", "webp", nullptr},
                                         PictureCase{"Pictures/bitmap.gif", "bmp",
                                                     "The picture bitmap.gif cannot be read: it "
                                                     "is not a GIF picture"},
                                         PictureCase{"Graphics/typed.jpg", "none", "typed.jpg"},
                                         PictureCase{"Pictures/notes.jpg", "text", "notes.jpg"},
                                         PictureCase{"Pictures/empty.bmp", "empty", "empty.bmp"},
                                         PictureCase{"Pictures/folder.bmp", "folder",
                                                     "folder.bmp"}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(Background, CancellingRewritesTheSettingsUnchangedAndKeepsThePicture) {
    savePicture("Pictures/sky.bmp", QSize(144, 288), qRgb(30, 40, 220), "BMP");
    choose(folder.filePath("Pictures/sky.bmp"));
    const QImage chosen = board().surface().copy();
    forgetSettings();
    dialogs.whileOpen = [&](QDialog&) { fallHeldInDialog = !form->Timer1->Enabled(); };
    dialogs.execResult = QDialog::Rejected;
    form->action(WindowCommand::Background)->trigger();
    EXPECT_TRUE(fallHeldInDialog);
    EXPECT_EQ(settingsText(), savedSettings);
    EXPECT_EQ(store().background(), folder.filePath("Pictures/sky.bmp"));
    EXPECT_EQ(board().surface(), chosen);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Background, TheRealDialogClosedFromTheTrayLeavesTheProgramRunning) {
    form->MinimizeBtn1Click();
    setDialogs(nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            files->reject();
    });
    poll.start(10);
    const int ending =
        runInEventLoop([this] { form->action(WindowCommand::Background)->trigger(); });
    setDialogs(&dialogs);
    EXPECT_EQ(ending, StillRunning);
    EXPECT_EQ(store().background(), "DefaultBack.jpg");
}

TEST_F(Background, APictureFromElsewhereComesBackAtTheNextStartWhileItIsThere) {
    savePicture("Pictures/sky.bmp", QSize(144, 288), qRgb(30, 40, 220), "BMP");
    choose(folder.filePath("Pictures/sky.bmp"));
    restartProgram();
    EXPECT_EQ(store().background(), folder.filePath("Pictures/sky.bmp"));
    EXPECT_EQ(board().BackGroundType(), btPicture);
    EXPECT_TRUE(near(board().backPicture().image().pixelColor(70, 140), QColor(30, 40, 220)));

    // Gone: the well's colour, and the choice kept for when the picture is back.
    ASSERT_TRUE(QFile::remove(folder.filePath("Pictures/sky.bmp")));
    restartProgram();
    EXPECT_EQ(board().BackGroundType(), btColor);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(store().background(), folder.filePath("Pictures/sky.bmp"));
}

struct StoredBackgroundCase {
    const char* title;
    const char* stored;     // the settings file's value; "<pictures>" stands for the full path
    const char* shownFrom;  // "Graphics", "Pictures" or nothing for the well's colour
};

class StoredBackground : public Background,
                         public testing::WithParamInterface<StoredBackgroundCase> {};

// Old files name a picture of the game's folder; a hand-edited relative path stays inside it.
TEST_P(StoredBackground, ShowsThePictureTheFileNames) {
    savePicture("Graphics/sky.bmp", QSize(144, 288), qRgb(30, 40, 220), "BMP");
    savePicture("Pictures/sky.bmp", QSize(144, 288), qRgb(200, 30, 30), "BMP");
    QString stored = QString::fromLatin1(GetParam().stored);
    stored.replace("<pictures>", folder.filePath("Pictures"));
    writeFile("Tumblor.ini", QString(QString::fromUtf8(settings()))
                                 .replace("Background=DefaultBack.jpg", "Background=" + stored)
                                 .toUtf8());
    restartProgram();
    const std::string from = GetParam().shownFrom ? GetParam().shownFrom : "";
    if (from.empty()) {
        EXPECT_EQ(board().BackGroundType(), btColor);
        return;
    }
    ASSERT_EQ(board().BackGroundType(), btPicture);
    const QColor expected = from == "Graphics" ? QColor(30, 40, 220) : QColor(200, 30, 30);
    EXPECT_TRUE(near(board().backPicture().image().pixelColor(70, 140), expected));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredBackground,
    testing::Values(
        StoredBackgroundCase{"BareName", "sky.bmp", "Graphics"},
        StoredBackgroundCase{"FullPath", "<pictures>/sky.bmp", "Pictures"},
        StoredBackgroundCase{"RelativePathStaysInTheGameFolder", "../Pictures/sky.bmp", "Graphics"},
        StoredBackgroundCase{"WindowsPathIsANameHere", "C:\\Pictures\\sky.bmp", "Graphics"},
        StoredBackgroundCase{"FullPathGone", "<pictures>/gone.bmp", nullptr}),
    [](const auto& info) { return std::string(info.param.title); });

// ---- Every box from the keyboard ----------------------------------------------------------------

// The game's boxes met as a keyboard player meets them: the real boxes, the keys given to the
// window system, so that each reaches the control that has the focus, as a pressed key does.
class Boxes : public ChromeTest {
public:
    void SetUp() override {
        ChromeTest::SetUp();
        startShownGame();
        QImage picture(144, 288, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(folder.filePath("Graphics/sky.bmp"), "BMP"));
    }

    // What each box came to, in the player's words.
    QString about() {
        form->BtnAbout1Click();
        return guideForm()->result() == QDialog::Accepted ? "OK" : "closed";
    }
    QString highScores() {
        form->run(GameCommand::ShowHiScores);
        return hiScoreForm()->result() == QDialog::Accepted ? "OK" : "closed";
    }
    QString exitQuestion() {
        form->Close1Click();
        return Application.Terminated ? "Yes" : "No";
    }
    QString error() {
        ShowError("The picture could not be read.");
        return "closed";
    }
    QString nameEntry() {
        const std::optional<QString> name =
            ::dialogs().inputBox("You are first", "Enter your name:", "Unknown", 255);
        return name ? "name " + *name : "cancelled";
    }
    QString picture() {
        TOpenPictureDialog dialog;
        dialog.Title = "Open Background Image";
        dialog.Filter = "Bitmaps (*.bmp)|*.bmp";
        dialog.InitialDir = folder.filePath("Graphics");
        dialog.FileName = folder.filePath("Graphics/sky.bmp");
        return dialog.Execute() ? "opened " + QFileInfo(dialog.FileName).fileName() : "cancelled";
    }

    using Opener = QString (Boxes::*)();

    // Opens the box and, once it is the active window, hands it to `meet` to work it as the
    // player would. A box that `meet` leaves open is closed after it, and one that never becomes
    // active is closed too, so that the test goes on.
    QString meetBox(Opener open, const std::function<void(QDialog&)>& meet) {
        setDialogs(nullptr);
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || seen || QApplication::activeWindow() != box) return;
            seen = true;
            poll.stop();
            meet(*box);
            if (box->isVisible()) {
                ADD_FAILURE() << "the box stayed open";
                box->reject();
            }
        });
        poll.start(10);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        giveUp.start(5000);
        const QString outcome = (this->*open)();
        setDialogs(&dialogs);
        EXPECT_TRUE(seen) << "the box never became the active window";
        return outcome;
    }
};

void press(QDialog& box, Qt::Key key) {
    QTest::keyClick(box.windowHandle(), key);
}

struct BoxKeyCase {
    const char* name;
    Boxes::Opener open;
    Qt::Key key;
    const char* outcome;
};

void PrintTo(const BoxKeyCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxKeys : public Boxes, public testing::WithParamInterface<BoxKeyCase> {};

// Return takes the box's answer, Escape leaves without one; a box with only OK closes either way.
TEST_P(BoxKeys, ReturnAcceptsAndEscapeCancels) {
    const QString outcome =
        meetBox(GetParam().open, [](QDialog& box) { press(box, GetParam().key); });
    EXPECT_EQ(outcome, GetParam().outcome);
    EXPECT_FALSE(QApplication::activeModalWidget()) << "closed";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxKeys,
    testing::Values(BoxKeyCase{"AboutReturn", &Boxes::about, Qt::Key_Return, "OK"},
                    BoxKeyCase{"AboutEscape", &Boxes::about, Qt::Key_Escape, "closed"},
                    BoxKeyCase{"HighScoresReturn", &Boxes::highScores, Qt::Key_Return, "OK"},
                    BoxKeyCase{"HighScoresEscape", &Boxes::highScores, Qt::Key_Escape, "closed"},
                    BoxKeyCase{"ErrorReturn", &Boxes::error, Qt::Key_Return, "closed"},
                    BoxKeyCase{"ErrorEscape", &Boxes::error, Qt::Key_Escape, "closed"},
                    BoxKeyCase{"NameEntryReturn", &Boxes::nameEntry, Qt::Key_Return,
                               "name Unknown"},
                    BoxKeyCase{"NameEntryEscape", &Boxes::nameEntry, Qt::Key_Escape, "cancelled"},
                    BoxKeyCase{"PictureReturn", &Boxes::picture, Qt::Key_Return, "opened sky.bmp"},
                    BoxKeyCase{"PictureEscape", &Boxes::picture, Qt::Key_Escape, "cancelled"}),
    [](const auto& info) { return std::string(info.param.name); });

// How a control is known in a box: by its text when it has one, else by its name or kind.
QString controlName(const QWidget* control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(control);
        button && !button->text().isEmpty())
        return QString(button->text()).remove('&');
    if (!control->objectName().isEmpty()) return control->objectName();
    return control->metaObject()->className();
}

// The rectangle around every pixel in which two pictures of a control differ.
QRect changedPart(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
}

struct BoxFocusCase {
    const char* name;
    Boxes::Opener open;
    QStringList controls;  // that Tab reaches, the first of them focused when the box opens
};

void PrintTo(const BoxFocusCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxFocus : public Boxes, public testing::WithParamInterface<BoxFocusCase> {};

// The player sees where the focus is from the moment the box opens, not only once Tab has been
// pressed, and Tab goes round every control of the box and shows each in its turn: drawn with the
// focus, a control looks other than without it, around itself rather than at a dot (a default
// button, say, looks the same in many desktop looks whether it has the focus or not).
TEST_P(BoxFocus, ShowsFromTheStartAndTabGoesRoundEveryControl) {
    QStringList reached;
    meetBox(GetParam().open, [&](QDialog& box) {
        std::vector<QWidget*> controls;
        std::vector<QImage> focused;
        for (QWidget* control = QApplication::focusWidget();
             control && box.isAncestorOf(control) &&
             std::find(controls.begin(), controls.end(), control) == controls.end();
             control = QApplication::focusWidget()) {
            controls.push_back(control);
            focused.push_back(control->grab().toImage());
            press(box, Qt::Key_Tab);
        }
        QApplication::focusWidget()->clearFocus();
        for (size_t i = 0; i < controls.size(); ++i) {
            reached << controlName(controls[i]);
            SCOPED_TRACE(reached.back().toStdString() + (i == 0 ? ", focused at the start" : ""));
            ASSERT_EQ(focused[i].size(), controls[i]->size());
            const QRect mark = changedPart(focused[i], controls[i]->grab().toImage());
            EXPECT_GE(mark.width(), controls[i]->width() / 2);
            EXPECT_GE(mark.height(), controls[i]->height() / 2);
        }
        press(box, Qt::Key_Escape);
    });
    ASSERT_FALSE(reached.isEmpty()) << "no control had the focus";
    EXPECT_EQ(reached.constFirst(), GetParam().controls.constFirst());
    for (const QString& control : GetParam().controls)
        EXPECT_TRUE(reached.contains(control))
            << control.toStdString() << " not reached: " << reached.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxFocus,
    testing::Values(BoxFocusCase{"About", &Boxes::about, {"Ok"}},
                    BoxFocusCase{"HighScores", &Boxes::highScores, {"Ok"}},
                    BoxFocusCase{"ExitQuestion", &Boxes::exitQuestion, {"Yes", "No"}},
                    BoxFocusCase{"Error", &Boxes::error, {"OK"}},
                    BoxFocusCase{"NameEntry", &Boxes::nameEntry, {"QLineEdit", "OK", "Cancel"}},
                    BoxFocusCase{"Picture",
                                 &Boxes::picture,
                                 {"fileNameEdit", "fileTypeCombo", "Open", "Cancel", "lookInCombo",
                                  "sidebar", "treeView"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
