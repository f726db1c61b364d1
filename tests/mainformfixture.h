#pragma once

// A game window of its own for each test, in a program folder of its own, with the player's
// boxes, the sounds and the piece colours in the test's hands.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "guideform.h"
#include "hiscoreform.h"
#include "mainform.h"
#include "program.h"
#include "recordingdialogs.h"
#include "recordingsounds.h"
#include "resources.h"
#include "tcooltrayicon.h"
#include "wellpicture.h"

class MainFormTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        SetProgramFilePath(folder.filePath(QStringLiteral("tumblor")));
        QDir(folder.path()).mkpath(QStringLiteral("Graphics"));
        Game = TGameState{};
        Program = TProgramState{};
        Application.Terminated = false;
        // The desktop the game is meant for has a notification area for its tray icon.
        TCoolTrayIcon::NotificationAreaAvailable = [] { return true; };
    }
    void TearDown() override {
        TCoolTrayIcon::NotificationAreaAvailable = QSystemTrayIcon::isSystemTrayAvailable;
        hiScoreForm.reset();
        guideForm.reset();
        form.reset();
        SetProgramFilePath({});
    }

    // Starts the program: the three windows in their order.
    void startProgram() {
        form = std::make_unique<TMainForm1>();
        guideForm = std::make_unique<TGuideForm1>(form.get());
        hiScoreForm = std::make_unique<THiScoreForm1>(form.get());
        board().SetColorIndexSource(colorSequence({0, 1, 2, 3, 4, 5, 6}));
    }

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
            if (board().Piece().Row != rowBefore + 1) return;
        }
        FAIL() << "the piece did not land";
    }

    QTemporaryDir folder;
    RecordingDialogs dialogs;
    RecordingSounds sounds;
    std::unique_ptr<TMainForm1> form;
    std::unique_ptr<TGuideForm1> guideForm;
    std::unique_ptr<THiScoreForm1> hiScoreForm;
};
