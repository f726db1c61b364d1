#pragma once

#include <QCoreApplication>

#include "dialogs.h"
#include "gamestate.h"
#include "ui_hiscoreform.h"

// The table of the three best, filled afresh each time it is to be shown.
class THiScoreForm1 : public TOkDialog {
    Q_DECLARE_TR_FUNCTIONS(THiScoreForm1)

public:
    explicit THiScoreForm1(QWidget* parent = nullptr);
    // The entries in their places, the one at `rank` (1 to 3; 0 for none) marked as the newest.
    void showTable(const THiScoreTable& table, int rank);
    Ui::THiScoreForm1 ui;

private:
    void sizeChanged() override { fitResults(); }
    void fitResults();
};
