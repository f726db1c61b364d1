#pragma once

#include <QWidget>

#include "tfructix.h"
#include "ttimer.h"

// A plain window around the well, played from the keyboard.
class BoardWindow : public QWidget {
public:
    BoardWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handleKey(int key);

    TFructix* m_board;
    TTimer m_fall;
};
