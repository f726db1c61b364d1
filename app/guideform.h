#pragma once

#include <QDialog>

#include "ui_guideform.h"

// The about window: the game's keys and who made it.
class TGuideForm1 : public QDialog {
public:
    explicit TGuideForm1(QWidget* parent = nullptr);
    Ui::TGuideForm1 ui;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TGuideForm1* GuideForm1;
