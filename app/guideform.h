#pragma once

#include <QCoreApplication>

#include <vector>

#include "commandtable.h"
#include "dialogs.h"
#include "keymap.h"
#include "ui_guideform.h"

// The about window: the game's keys and who made it.
class TGuideForm1 : public TOkDialog {
    Q_DECLARE_TR_FUNCTIONS(TGuideForm1)

public:
    explicit TGuideForm1(QWidget* parent = nullptr);
    // The keys in force beside the commands of the game.
    void showKeys(const KeyMap& keys);
    Ui::TGuideForm1 ui;

private:
    struct KeyRow {
        QLabel* label;
        std::vector<Command> commands;
    };
    std::vector<KeyRow> keyRows();
    void showPadButtons();
    void sizeChanged() override;
    std::vector<std::pair<QLabel*, QFont>> m_fitted;  // each fitted label with its design font
};
