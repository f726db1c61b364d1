#pragma once

#include <QCoreApplication>

#include "dialogs.h"
#include "ui_guideform.h"

// The about window: the game's keys and who made it.
class TGuideForm1 : public TOkDialog {
    Q_DECLARE_TR_FUNCTIONS(TGuideForm1)

public:
    explicit TGuideForm1(QWidget* parent = nullptr);
    Ui::TGuideForm1 ui;
};
