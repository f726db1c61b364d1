#pragma once

#include "dialogs.h"
#include "ui_hiscoreform.h"

// The table of the three best; the main window fills it each time it is shown.
class THiScoreForm1 : public TOkDialog {
public:
    explicit THiScoreForm1(QWidget* parent = nullptr);
    Ui::THiScoreForm1 ui;
};

extern THiScoreForm1* HiScoreForm1;
