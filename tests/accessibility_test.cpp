// The game for a player who does not see the screen or does not use a mouse: the controls as a
// screen reader finds them in Qt's accessibility tree, and the options menu from the keyboard.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QTest>

#include "mainformfixture.h"
#include "version.h"

namespace {

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

std::string roleNameAndDescription(QWidget* widget) {
    QAccessibleInterface* face = accessible(widget);
    if (!face) return "no interface";
    return std::to_string(int(face->role())) + " \"" + face->text(QAccessible::Name).toStdString() +
           "\" \"" + face->text(QAccessible::Description).toStdString() + '"';
}

std::string expected(QAccessible::Role role, const char* name, const char* description) {
    return std::to_string(int(role)) + " \"" + name + "\" \"" + description + '"';
}

using AccessibilityTest = MainFormTest;

TEST_F(AccessibilityTest, EveryControlHasTheRoleAndNameAScreenReaderNeeds) {
    startProgram();
    const std::tuple<QWidget*, QAccessible::Role, const char*, const char*> controls[] = {
        {form.get(), QAccessible::Window, "Tumblor " TUMBLOR_VERSION, ""},
        {ui().StartButton1, QAccessible::Button, "Start", "Start game"},
        {ui().PauseButton1, QAccessible::Button, "Pause", "Pause game"},
        {ui().RotateButton1, QAccessible::Button, "Rotate", "Rotate"},
        {ui().LeftButton1, QAccessible::Button, "Move Left", "Move Left"},
        {ui().RightButton1, QAccessible::Button, "Move Right", "Move Right"},
        {ui().DropButton1, QAccessible::Button, "Drop", "Drop"},
        {ui().MenuBtn1, QAccessible::Button, "Options menu", "Options Menu"},
        {ui().MinimizeBtn1, QAccessible::Button, "Minimize", "Minimize"},
        {ui().CloseBtn1, QAccessible::Button, "Close", "Close"},
        {ui().BtnAbout1, QAccessible::Button, "About", "About..."},
        {ui().ScoreCounter1, QAccessible::StaticText, "Score 0", ""},
        {ui().LevelCounter1, QAccessible::StaticText, "Level 1", ""},
        {ui().ColsCounter1, QAccessible::StaticText, "Lines 0", ""},
        {ui().MsgPanel1, QAccessible::StatusBar, "Press F2 to Start", ""},
        // The idle well shows a few tiles, as a picture of the game.
        {ui().Fructix1, QAccessible::Graphic, "Well", "The stack is 2 of 18 rows high."}};
    for (const auto& [widget, role, name, description] : controls)
        EXPECT_EQ(roleNameAndDescription(widget), expected(role, name, description))
            << widget->objectName().toStdString();
}

// What changes on the screen changes in the tree: the counters' names, the message, the well's
// description, and the captions of the buttons that change their caption.
TEST_F(AccessibilityTest, TheNamesAndTheWellsDescriptionFollowTheGame) {
    startProgram();
    form->keyDown(Qt::Key_F2, Qt::NoModifier);
    EXPECT_EQ(accessible(ui().StartButton1)->text(QAccessible::Name), "Reset");
    EXPECT_EQ(accessible(ui().Fructix1)->text(QAccessible::Description),
              "Piece blue, aqua, yellow from the top, in column 5 of 9. The well is empty.");
    EXPECT_EQ(roleNameAndDescription(ui().NextPiece1),
              expected(QAccessible::Graphic, "Next piece", "Next: brown, red, green."));
    form->keyDown(Qt::Key_Left, Qt::NoModifier);
    form->keyDown(Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(accessible(ui().Fructix1)->text(QAccessible::Description),
              "Piece aqua, yellow, blue from the top, in column 4 of 9. The well is empty.");
    form->keyDown(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(accessible(ui().ScoreCounter1)->text(QAccessible::Name), "Score 5");
    form->Timer1Timer();  // lands
    EXPECT_EQ(accessible(ui().Fructix1)->text(QAccessible::Description).toStdString(),
              "Piece brown, red, green from the top, in column 5 of 9. The stack is 3 of 18 rows "
              "high.");
    EXPECT_EQ(accessible(ui().NextPiece1)->text(QAccessible::Description),
              "Next: violet, blue, aqua.");
    form->keyDown(Qt::Key_P, Qt::NoModifier);
    EXPECT_EQ(accessible(ui().MsgPanel1)->text(QAccessible::Name), "Game Paused");
    EXPECT_EQ(accessible(ui().PauseButton1)->text(QAccessible::Name), "Resume");
}

// A screen reader presses a button as a click does: its command, or its menu.
TEST_F(AccessibilityTest, APictureButtonsPressActionIsItsClick) {
    startProgram();
    form->show();
    auto press = [](QWidget* button) {
        QAccessibleActionInterface* actions = accessible(button)->actionInterface();
        ASSERT_TRUE(actions);
        EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
    };
    press(ui().StartButton1);
    EXPECT_TRUE(game().Playing);
    const int column = board().Piece().Col;
    press(ui().LeftButton1);
    EXPECT_EQ(board().Piece().Col, column - 1) << "in play the piece moves";
    press(ui().PauseButton1);
    press(ui().LeftButton1);  // greyed while paused: a press does nothing either
    EXPECT_EQ(board().Piece().Col, column - 1) << "paused, the piece stays";
    press(ui().MenuBtn1);
    EXPECT_TRUE(form->PopupMenu1->isVisible());
    form->PopupMenu1->hide();
    press(ui().StartButton1);
    EXPECT_FALSE(game().Playing);
}

// The options menu from the keyboard: where its button opens it, its first item chosen, and every
// item reached with the arrows and Return.
TEST_F(AccessibilityTest, F10AndTheMenuKeyOpenTheOptionsMenuForTheArrows) {
    startProgram();
    form->show();
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
        QTest::keyClick(form.get(), key);
        QMenu* menu = form->PopupMenu1;
        ASSERT_TRUE(menu->isVisible()) << key;
        EXPECT_EQ(menu->pos(), ui().MenuBtn1->mapToGlobal(QPoint(0, ui().MenuBtn1->height())));
        EXPECT_EQ(menu->activeAction(), form->action(GameCommand::StartOrReset));
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
    }
    // Down twice from the first item: the sound switch, taken with Return.
    QTest::keyClick(form.get(), Qt::Key_F10);
    QMenu* menu = form->PopupMenu1;
    QTest::keyClick(menu, Qt::Key_Down);  // the pause item is greyed and passed over
    EXPECT_EQ(menu->activeAction(), form->action(GameCommand::ToggleSound));
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(store().soundOn());
    // Into a submenu with Right, and a choice there with Return.
    QTest::keyClick(form.get(), Qt::Key_F10);
    for (int step = 0; step < 3; ++step) QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Right);
    auto* speeds = menuOf(form->choiceItem(Choice::Speed, 0));
    ASSERT_TRUE(speeds);
    ASSERT_TRUE(speeds->isVisible());
    QTest::keyClick(speeds, Qt::Key_Down);
    QTest::keyClick(speeds, Qt::Key_Return);
    EXPECT_TRUE(form->choiceItem(Choice::Speed, 1)->isChecked());
}

}  // namespace
