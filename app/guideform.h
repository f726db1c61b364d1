#pragma once

#include "dialogs.h"
#include "ui_guideform.h"

// The about window: the game's keys and who made it.
class TGuideForm1 : public TOkDialog {
public:
    explicit TGuideForm1(QWidget* parent = nullptr);
    Ui::TGuideForm1 ui;
};
