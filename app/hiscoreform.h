#pragma once

#include <QDialog>

#include "ui_hiscoreform.h"

// The table of the three best; the main window fills it each time it is shown.
class THiScoreForm1 : public QDialog {
public:
    explicit THiScoreForm1(QWidget* parent = nullptr);
    Ui::THiScoreForm1 ui;

protected:
    void showEvent(QShowEvent* event) override;
};

extern THiScoreForm1* HiScoreForm1;
