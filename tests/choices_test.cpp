// The player's own way of playing: keys of their choosing, a volume, and the choices that stay
// for the next start.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include "help.h"
#include "keysdialog.h"
#include "mainformfixture.h"
#include "recordingdialogs.h"
#include "recordingsounds.h"

namespace {

using Keys = QList<QKeyCombination>;

Keys keysOf(std::initializer_list<Qt::Key> keys) {
    Keys list;
    for (Qt::Key key : keys) list.append(QKeyCombination(key));
    return list;
}

// ---- Keys as the settings file keeps them ------------------------------------------------------

struct StoredKeysCase {
    const char* text;
    std::optional<Keys> keys;
};

TEST(StoredKeys, ReadAsQtWritesThemAndNothingElse) {
    const StoredKeysCase cases[] = {
        {"A", keysOf({Qt::Key_A})},
        {"a", keysOf({Qt::Key_A})},
        {"Down S", keysOf({Qt::Key_Down, Qt::Key_S})},
        {"  Space   Return ", keysOf({Qt::Key_Space, Qt::Key_Return})},
        {"F12", keysOf({Qt::Key_F12})},
        {"+", keysOf({Qt::Key_Plus})},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Banana", std::nullopt},
        {"A Banana", std::nullopt},
        {"Ctrl+A", std::nullopt},  // the game's keys are keys alone
        {"Shift", std::nullopt},
        {"Esc", std::nullopt},  // it leaves a choice in the keys window
    };
    for (const StoredKeysCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KeyMap::readStoredText(QString::fromUtf8(c.text)), c.keys);
    }
    for (const Keys& keys : {keysOf({Qt::Key_A}), keysOf({Qt::Key_Down, Qt::Key_S}),
                             keysOf({Qt::Key_Space, Qt::Key_Return, Qt::Key_F12})})
        EXPECT_EQ(KeyMap::readStoredText(KeyMap::storedText(keys)), keys);
    EXPECT_EQ(KeyMap::storedText(keysOf({Qt::Key_Down, Qt::Key_S})), "Down S");
}

struct KeyLinesCase {
    const char* title;
    std::vector<GameStore::KeyLine> lines;
    std::map<GameCommand, Keys> keys;  // of the commands that do not keep their own
    QStringList unread;
};

TEST(StoredKeys, ALineThatCannotBeReadKeepsItsCommandsOwnKeys) {
    const KeyLinesCase cases[] = {
        {"None", {}, {}, {}},
        {"OneKey", {{"Left", "A"}}, {{GameCommand::MoveLeft, keysOf({Qt::Key_A})}}, {}},
        {"NameInAnyCase",
         {{"dROP", "Down X"}},
         {{GameCommand::Drop, keysOf({Qt::Key_Down, Qt::Key_X})}},
         {}},
        {"TwoLines",
         {{"Left", "A"}, {"Right", "D"}},
         {{GameCommand::MoveLeft, keysOf({Qt::Key_A})},
          {GameCommand::MoveRight, keysOf({Qt::Key_D})}},
         {}},
        // Right gives its arrow away first, so Left may have it.
        {"KeysSwapped",
         {{"Left", "Right"}, {"Right", "Left"}},
         {{GameCommand::MoveLeft, keysOf({Qt::Key_Right})},
          {GameCommand::MoveRight, keysOf({Qt::Key_Left})}},
         {}},
        {"UnknownCommand", {{"Jump", "J"}}, {}, {"Jump"}},
        {"UnknownKey", {{"Left", "Banana"}}, {}, {"Left"}},
        {"Empty", {{"Left", ""}}, {}, {"Left"}},
        {"KeyOfAnotherCommand", {{"Left", "Up"}}, {}, {"Left"}},
        {"KeyOfTheWindow", {{"Drop", "F1"}}, {}, {"Drop"}},
        {"SameKeyTwice", {{"Left", "A"}, {"Right", "A"}}, {}, {"Left", "Right"}},
        {"SameKeyInOneLine", {{"Step", "X X"}}, {}, {"Step"}},
        // Drop's line is unread and Drop keeps Down, which Left's line wanted.
        {"AClashThatFollowsFromAnother",
         {{"Drop", "F1"}, {"Left", "Down"}, {"Rotate", "W"}},
         {{GameCommand::Rotate, keysOf({Qt::Key_W})}},
         {"Drop", "Left"}},
        // A letter alone for the game, with Ctrl for the window: both work.
        {"LetterOfAWindowShortcut",
         {{"Left", "Q"}},
         {{GameCommand::MoveLeft, keysOf({Qt::Key_Q})}},
         {}},
    };
    for (const KeyLinesCase& c : cases) {
        SCOPED_TRACE(c.title);
        KeyMap keys;
        QStringList unread = keys.applyKeyLines(c.lines);
        unread.sort();
        EXPECT_EQ(unread, c.unread);
        for (GameCommand command : KeyMap::playerKeyCommands()) {
            const auto chosen = c.keys.find(command);
            EXPECT_EQ(keys.keys(command),
                      chosen == c.keys.end() ? KeyMap::defaultKeys(command) : chosen->second)
                << settingName(command).toStdString();
        }
    }
}

TEST(StoredKeys, ALetterOfTheGameLeavesCtrlWithItToTheWindow) {
    KeyMap keys;
    keys.applyKeyLines({{"Left", "Q"}, {"Start", "N F2"}});
    EXPECT_EQ(keys.commandOfKey(QKeyCombination(Qt::Key_Q)), Command(GameCommand::MoveLeft));
    EXPECT_EQ(keys.commandOfKey(QKeyCombination(Qt::ShiftModifier, Qt::Key_Q)),
              Command(GameCommand::MoveLeft));
    EXPECT_EQ(keys.commandOfKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Q)),
              Command(WindowCommand::Quit));
    EXPECT_EQ(keys.commandOfKey(QKeyCombination(Qt::Key_Left)), std::nullopt);
    EXPECT_EQ(keys.commandOfKey(QKeyCombination(Qt::Key_Return)), std::nullopt);
    // The menu shows the first key of the map it is given, and a menu item's own again after.
    CommandActions actions(nullptr);
    actions.setKeyMap(keys);
    EXPECT_EQ(actions.action(GameCommand::StartOrReset)->text(), "&New  \tN");
    EXPECT_EQ(actions.keyMap(), keys);
    actions.setKeyMap(KeyMap());
    EXPECT_EQ(actions.action(GameCommand::StartOrReset)->text(), "&New  \tF2");
}

// The settings file keeps a line only for keys the player changed; keys changed back to those of
// a fresh game need none, however they came back.
TEST(StoredKeys, AStoredLineOnlyForKeysOtherThanAFreshGamesOwn) {
    KeyMap keys;
    for (GameCommand command : KeyMap::playerKeyCommands())
        EXPECT_EQ(keys.storedLine(command), QString()) << settingName(command).toStdString();
    keys.applyKeyLines({{"Drop", "Down X"}, {"Left", "Left"}, {"Step", "F1"}});
    EXPECT_EQ(keys.storedLine(GameCommand::Drop), "Down X");
    EXPECT_EQ(keys.storedLine(GameCommand::MoveLeft), QString());
    EXPECT_EQ(keys.storedLine(GameCommand::StepDown), QString());  // the line was not read
    EXPECT_NE(keys, KeyMap());
    keys.setKeys(GameCommand::Drop, keysOf({Qt::Key_Down}));
    EXPECT_EQ(keys.storedLine(GameCommand::Drop), QString());
    EXPECT_EQ(keys, KeyMap());
    keys.setKeys(GameCommand::StartOrReset, keysOf({Qt::Key_Return, Qt::Key_F2}));
    EXPECT_EQ(keys.storedLine(GameCommand::StartOrReset), "Return F2");  // the menu shows Return
}

// ---- The keys window ----------------------------------------------------------------------------

class KeysWindow : public testing::Test {
protected:
    QTreeWidget* list() { return dialog.findChild<QTreeWidget*>("KeyList"); }
    void choose(GameCommand command) {
        const std::vector<GameCommand> commands = KeyMap::playerKeyCommands();
        const auto row = std::find(commands.begin(), commands.end(), command) - commands.begin();
        list()->setCurrentItem(list()->topLevelItem(int(row)));
    }
    QString shown(int row) { return list()->topLevelItem(row)->text(1); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(list(), key, modifiers);
    }

    KeyMap inForce;
    KeysDialog dialog{inForce, nullptr};
};

TEST_F(KeysWindow, ListsEachCommandOfTheGameWithItsKeys) {
    ASSERT_EQ(list()->topLevelItemCount(), 8);
    QStringList rows;
    for (int row = 0; row < 8; ++row)
        rows << list()->topLevelItem(row)->text(0) + ": " + shown(row);
    EXPECT_EQ(rows, QStringList({"Move left: Left", "Move right: Right", "Rotate: Up", "Drop: Down",
                                 "Step down: Space", "Start or reset: F2 or Return",
                                 "Pause or resume: F3 or P", "Sound on or off: F4 or S"}));
}

// The window starts from the keys in force, and refuses a key they give another command.
TEST(KeysWindowOpened, StartsFromTheKeysInForce) {
    KeyMap inForce;
    inForce.applyKeyLines({{"Step", "X"}});
    KeysDialog dialog{inForce, nullptr};
    auto* list = dialog.findChild<QTreeWidget*>("KeyList");
    EXPECT_EQ(list->topLevelItem(4)->text(1), "X");
    EXPECT_EQ(dialog.chosen(), inForce);
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_X);
    EXPECT_EQ(dialog.message(),
              "X is already the key of Step down. Choose another key, or give Step down another "
              "key first.");
    EXPECT_EQ(dialog.chosen(), inForce);
}

TEST_F(KeysWindow, ARowChosenAndALetterPressedGivesItThatKey) {
    choose(GameCommand::MoveLeft);
    press(Qt::Key_A);
    EXPECT_EQ(dialog.chosen().keys(GameCommand::MoveLeft), keysOf({Qt::Key_A}));
    EXPECT_EQ(shown(0), "A");
    // With Shift it is the same key; the window's own keys are not changed by the window.
    choose(GameCommand::Drop);
    press(Qt::Key_S, Qt::ShiftModifier);
    EXPECT_EQ(dialog.message(),
              "S is already the key of Sound on or off. Choose another key, "
              "or give Sound on or off another key first.");
    EXPECT_EQ(dialog.chosen().keys(GameCommand::Drop), keysOf({Qt::Key_Down}));
    EXPECT_EQ(inForce.keys(GameCommand::MoveLeft), keysOf({Qt::Key_Left}));
}

// Enter on a row waits for a key there; it does not close the window as its OK button would.
TEST_F(KeysWindow, EnterOnTheShownWindowWaitsForAKeyRatherThanClosingIt) {
    dialog.show();
    list()->setFocus();
    choose(GameCommand::Rotate);
    press(Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    press(Qt::Key_W);
    EXPECT_EQ(dialog.chosen().keys(GameCommand::Rotate), keysOf({Qt::Key_W}));
    dialog.hide();
}

TEST_F(KeysWindow, AKeyOfTheListIsTakenAfterEnter) {
    choose(GameCommand::MoveLeft);
    press(Qt::Key_A);
    choose(GameCommand::MoveRight);
    press(Qt::Key_Down);  // moves to the next row
    EXPECT_EQ(dialog.chosen().keys(GameCommand::MoveRight), keysOf({Qt::Key_Right}));
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(2));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog.message(), "Press the new key for Rotate. Esc keeps its keys.");
    press(Qt::Key_Left);  // Move left gave it away
    EXPECT_EQ(dialog.chosen().keys(GameCommand::Rotate), keysOf({Qt::Key_Left}));
    // Escape leaves the row as it was; the keypad's Enter is Return.
    choose(GameCommand::Drop);
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    EXPECT_EQ(dialog.chosen().keys(GameCommand::Drop), keysOf({Qt::Key_Down}));
    EXPECT_TRUE(dialog.message().isEmpty());
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.message(),
              "Return is already the key of Start or reset. Choose another key, or give Start or "
              "reset another key first.");
    press(Qt::Key_Space);  // still waiting: a modifier or a refused key does not end the wait
    EXPECT_EQ(dialog.message(),
              "Space is already the key of Step down. Choose another key, or give Step down "
              "another key first.");
}

TEST_F(KeysWindow, AKeyOfTheWindowIsRefusedNamingItsCommand) {
    for (auto [key, holder] : {std::pair{Qt::Key_F1, "Help"},
                               {Qt::Key_F10, "Options menu"},
                               {Qt::Key_Menu, "Options menu"}}) {
        choose(GameCommand::StepDown);
        press(Qt::Key_Return);
        press(key);
        // Nothing in this window gives the window's own commands other keys: only another key
        // is offered.
        EXPECT_EQ(dialog.message(),
                  QStringLiteral("%1 is the key of %2, which keeps it. Choose another key.")
                      .arg(QKeySequence(key).toString(QKeySequence::NativeText), holder));
        EXPECT_EQ(dialog.chosen().keys(GameCommand::StepDown), keysOf({Qt::Key_Space}));
    }
}

TEST_F(KeysWindow, DefaultsGiveEveryCommandItsFirstKeys) {
    choose(GameCommand::MoveLeft);
    press(Qt::Key_A);
    choose(GameCommand::ToggleSound);
    press(Qt::Key_M);
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "&Defaults") button->click();
    EXPECT_EQ(dialog.chosen(), KeyMap());
    EXPECT_EQ(shown(0), "Left");
}

// ---- In the game's window
// ------------------------------------------------------------------------

class Choices : public MainFormTest {
protected:
    void restartProgram() {
        form.reset();
        startProgram();
    }
    // Opens the keys window from the menu, lets `play` press keys in it, and closes it with OK.
    void chooseKeys(const std::function<void(KeysDialog&)>& play, int result = QDialog::Accepted) {
        dialogs.whileOpen = [&](QDialog& window) { play(static_cast<KeysDialog&>(window)); };
        dialogs.execResult = result;
        form->action(WindowCommand::Keys)->trigger();
        dialogs.whileOpen = nullptr;
    }
    static void pressIn(KeysDialog& window, int row, Qt::Key key) {
        auto* list = window.findChild<QTreeWidget*>("KeyList");
        list->setCurrentItem(list->topLevelItem(row));
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, key);
    }

    RecordingDialogs dialogs;
    RecordingSounds sounds;
};

TEST_F(Choices, AStoredKeyMovesThePieceToTheWallAndTheOldOneNoLonger) {
    writeFile("Tumblor.ini", "[Keys]\r\nLeft=A\r\n");
    startProgram();
    form->show();
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_TRUE(game().Playing);
    QTest::keyClick(form.get(), Qt::Key_Left);
    EXPECT_EQ(board().Piece().Col, 4);
    for (int press = 0; press < 6; ++press) QTest::keyClick(form.get(), Qt::Key_A);
    EXPECT_EQ(board().Piece().Col, 0);
}

TEST_F(Choices, KeysChosenInTheWindowAreStoredAndShownAndALineNotReadStaysAsItIs) {
    writeFile("Tumblor.ini", "[Keys]\r\nRotate=Banana\r\nStep=X\r\n");
    startProgram();
    EXPECT_EQ(form->controller().keys().keys(GameCommand::Rotate), keysOf({Qt::Key_Up}));
    EXPECT_EQ(form->controller().keys().keys(GameCommand::StepDown), keysOf({Qt::Key_X}));
    chooseKeys([](KeysDialog& window) {
        pressIn(window, 0, Qt::Key_A);      // Left
        pressIn(window, 5, Qt::Key_N);      // Start
        pressIn(window, 4, Qt::Key_Space);  // Step, back to its own key
    });
    EXPECT_EQ(dialogs.shown, QStringList{"KeysDialog"});
    EXPECT_EQ(form->controller().keys().keys(GameCommand::MoveLeft), keysOf({Qt::Key_A}));
    EXPECT_EQ(form->action(GameCommand::StartOrReset)->text(), "&New  \tN");
    EXPECT_TRUE(messageShows("Press N to Start"));
    EXPECT_EQ(ui().Label1->text(), "[N]");
    EXPECT_FALSE(ui().Label1->isHidden());
    EXPECT_TRUE(settings().startsWith("[Keys]\r\nRotate=Banana\r\nLeft=A\r\nStart=N\r\n[1]"))
        << settings().toStdString();

    // The about window and the help show the keys in force.
    form->BtnAbout1Click();
    EXPECT_EQ(guideForm()->ui.Key1->text(), "A");
    EXPECT_EQ(guideForm()->ui.Key2->text(), "Right");
    EXPECT_EQ(guideForm()->ui.Key6->text(), "N");
    // The pad's A is not the key A.
    EXPECT_EQ(guideForm()->ui.Key13->text(), "Pad A, B, X");
    ASSERT_TRUE(QFile::copy(QStringLiteral(HELP_FILE), folder.filePath("Tumblor.hlp")));
    form->Help1Click();
    ASSERT_TRUE(HelpEngine().Window());
    const QString help = HelpEngine().Window()->toPlainText();
    EXPECT_TRUE(help.contains("\nA\nmove the piece left\nRight\nmove the piece right\n"))
        << help.toStdString();
    EXPECT_TRUE(help.contains("\nN\nstart a game"));
    HelpEngine().Quit();

    // Cancelled, the window changes nothing.
    const QByteArray saved = settings();
    chooseKeys([](KeysDialog& window) { pressIn(window, 1, Qt::Key_D); }, QDialog::Rejected);
    EXPECT_EQ(form->controller().keys().keys(GameCommand::MoveRight), keysOf({Qt::Key_Right}));
    EXPECT_EQ(settings(), saved);

    restartProgram();
    EXPECT_EQ(form->controller().keys().keys(GameCommand::MoveLeft), keysOf({Qt::Key_A}));
    EXPECT_EQ(form->controller().keys().keys(GameCommand::StartOrReset), keysOf({Qt::Key_N}));
}

// A key's name too long for the room beside a button's caption is not shown there at all.
TEST_F(Choices, AStartOrPauseKeyTooLongToNameBesideItsButtonIsLeftOut) {
    writeFile("Tumblor.ini", "[Keys]\r\nStart=Backspace\r\nPause=Q\r\n");
    startProgram();
    EXPECT_TRUE(ui().Label1->isHidden());
    EXPECT_TRUE(messageShows("Press Backspace to Start"));
    form->run(GameCommand::StartOrReset);
    EXPECT_EQ(ui().Label2->text(), "[Q]");
    EXPECT_FALSE(ui().Label2->isHidden());
}

TEST_F(Choices, TheVolumeIsChosenFromTheMenuHeardAndKept) {
    startProgram();
    EXPECT_DOUBLE_EQ(sounds.volume, 1.0);
    EXPECT_TRUE(form->choiceItem(Choice::Volume, 3)->isChecked());
    QStringList captions;
    for (QAction* item : form->controller().choiceItems(Choice::Volume)) captions << item->text();
    EXPECT_EQ(captions, QStringList({"25 %", "50 %", "75 %", "100 %"}));
    form->choiceItem(Choice::Volume, 1)->trigger();
    EXPECT_DOUBLE_EQ(sounds.volume, 0.5);
    EXPECT_TRUE(form->choiceItem(Choice::Volume, 1)->isChecked());
    EXPECT_TRUE(settings().contains("\r\nVolume=50\r\n"));
    // F4 still switches the sound off and on, and the volume stays.
    form->keyDown(Qt::Key_F4, Qt::NoModifier);
    form->keyDown(Qt::Key_F4, Qt::NoModifier);
    EXPECT_TRUE(settings().contains("\r\nVolume=50\r\n"));
    restartProgram();
    EXPECT_DOUBLE_EQ(sounds.volume, 0.5);
    EXPECT_TRUE(form->choiceItem(Choice::Volume, 1)->isChecked());
}

struct StoredOptionsCase {
    const char* title;
    const char* options;
    double volume;
    int speed;  // the checked item
    int period;
};

class StoredOptions : public Choices, public testing::WithParamInterface<StoredOptionsCase> {};

TEST_P(StoredOptions, AreRestoredAndADamagedOneIsTheDefault) {
    const StoredOptionsCase& c = GetParam();
    writeFile("Tumblor.ini", QByteArray("[Options]\r\n") + c.options);
    startProgram();
    EXPECT_DOUBLE_EQ(sounds.volume, c.volume);
    QAction* speeds[] = {form->choiceItem(Choice::Speed, 0), form->choiceItem(Choice::Speed, 1),
                         form->choiceItem(Choice::Speed, 2)};
    EXPECT_TRUE(speeds[c.speed]->isChecked());
    EXPECT_EQ(form->Timer1->Interval(), c.period);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoredOptions,
    testing::Values(StoredOptionsCase{"None", "", 1.0, 0, 1000},
                    StoredOptionsCase{"Chosen", "Volume=25\r\nSpeed=Hard\r\n", 0.25, 2, 600},
                    StoredOptionsCase{"Medium", "Volume=75\r\nSpeed=Medium\r\n", 0.75, 1, 800},
                    StoredOptionsCase{"Damaged", "Volume=80\r\nSpeed=Fast\r\n", 1.0, 0, 1000},
                    StoredOptionsCase{"NoNumbers", "Volume=loud\r\nSpeed=\r\n", 1.0, 0, 1000}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(Choices, ASpeedChosenIsTheOneOfTheNextStart) {
    startProgram();
    form->choiceItem(Choice::Speed, 2)->trigger();
    EXPECT_TRUE(settings().contains("\r\nSpeed=Hard\r\n"));
    restartProgram();
    EXPECT_TRUE(form->choiceItem(Choice::Speed, 2)->isChecked());
    EXPECT_EQ(form->Timer1->Interval(), 600);
}

}  // namespace
