#pragma once

// A game window of its own for each test, in a program folder of its own, with the player's
// boxes, the sounds and the piece colours in the test's hands.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <memory>

#include "guideform.h"
#include "hiscoreform.h"
#include "mainform.h"
#include "program.h"
#include "recordingdialogs.h"
#include "recordingsounds.h"
#include "resources.h"
#include "sessionaccess.h"
#include "tcooltrayicon.h"
#include "testwindow.h"
#include "wellpicture.h"

// The submenu an item is in.
inline QMenu* menuOf(QAction* item) {
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
    return nullptr;
}

class MainFormTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        SetProgramFilePath(folder.filePath(QStringLiteral("tumblor")));
        QDir(folder.path()).mkpath(QStringLiteral("Graphics"));
        Application.Terminated = false;
        // The desktop the game is meant for has a notification area for its tray icon.
        TCoolTrayIcon::NotificationAreaAvailable = [] { return true; };
    }
    void TearDown() override {
        TCoolTrayIcon::NotificationAreaAvailable = QSystemTrayIcon::isSystemTrayAvailable;
        form.reset();
        SetProgramFilePath({});
    }

    // Starts the program: the three windows in their order.
    void startProgram() {
        form = std::make_unique<TestMainForm1>();
        board().SetColorIndexSource(colorSequence({0, 1, 2, 3, 4, 5, 6}));
    }

    // Once the shown window has had its first paint, the program puts up what waited for it: the
    // tray icon.
    static void finishStart() { QCoreApplication::processEvents(); }

    // The game's state, as a test may set it up without playing there.
    GameSession& session() { return GameControllerTestAccess::session(form->controller()); }
    TGameState& game() { return GameSessionTestAccess::state(session()); }
    GameStore& store() { return GameControllerTestAccess::store(form->controller()); }
    // The about and high-score windows, built now if the game has not built them yet.
    TGuideForm1* guideForm() const { return &form->guideForm(); }
    THiScoreForm1* hiScoreForm() const { return &form->hiScoreForm(); }
    // Whether the game has built the window of this name.
    bool built(const char* name) const { return form->findChild<QDialog*>(name); }
    void addPoints(int points) { GameSessionTestAccess::addPoints(session(), points); }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray settings() const {
        QFile file(folder.filePath(QStringLiteral("Tumblor.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TFructix& board() { return *form->ui.Fructix1; }
    Ui::TMainForm1& ui() { return form->ui; }
    QString counters() const {
        return form->ui.ScoreCounter1->Value() + QLatin1Char('/') +
               form->ui.LevelCounter1->Value() + QLatin1Char('/') + form->ui.ColsCounter1->Value();
    }
    bool messageShows(const QString& text) const {
        return !form->ui.MsgPanel1->isHidden() && form->ui.MsgPanel1->text() == text;
    }

    // Gives the falling piece these colours (top to bottom, as indices), lays the well, and lets
    // the piece fall in `column` until it lands.
    void landIn(int column, std::vector<int> colors, const WellPicture& well) {
        board().SetColorIndexSource(colorSequence(std::move(colors)));
        layWell(board(), well);
        board().Paint();
        while (board().Piece().Col > column && board().MoveLeft() == 1) {
        }
        while (board().Piece().Col < column && board().MoveRight() == 1) {
        }
        for (int steps = 0; steps < 60; ++steps) {
            const int rowBefore = board().Piece().Row;
            form->Timer1Timer();
            if (board().Piece().Row != rowBefore + 1) return finishReplay();
        }
        FAIL() << "the piece did not land";
    }
    // Runs the replay of the last landing, if any, to its end, a frame at a time.
    void finishReplay() {
        while (form->m_replayTimer->Enabled()) form->replayTick();
    }
    // Lands `count` pieces in a running game, each the third blue of a row on the bottom: one run,
    // a line and fifteen points apiece, as a game earns them.
    void landLines(int count) {
        for (int line = 0; line < count; ++line) landIn(2, {3, 4, 0}, {"BB......."});
    }

    QTemporaryDir folder;
    RecordingDialogs dialogs;
    RecordingSounds sounds;
    std::unique_ptr<TestMainForm1> form;
};
