/*
 * Plays the well from the keyboard in a window of fixed size, with a timer that steps the piece
 * down. The timer is left stopped by the constructor; F2 starts a new game and the timer together,
 * and the board's game-over callback stops the timer again.
 */
#include "boardwindow.h"

#include <QKeyEvent>

#include "guard.h"

BoardWindow::BoardWindow() : m_board(new TFructix(this)) {
    setWindowTitle(QStringLiteral("Tumblor"));
    m_board->move(8, 8);
    // The board sits 8 pixels in from the top left, so 16 more each way leaves the same margin on
    // the right and below.
    setFixedSize(m_board->Width() + 16, m_board->Height() + 16);
    setStyleSheet(QStringLiteral("background: #202028"));

    m_board->SetBlockType(btGems);
    const QImage picture(QStringLiteral("Graphics/DefaultBack.jpg"));
    if (picture.isNull())
        m_board->SetBackgroundcolor(clBlack);
    else
        m_board->SetbackPicture(TBitmap(picture));

    m_fall.SetInterval(1000);
    m_fall.OnTimer = [this](QObject*) { m_board->StepDown(); };
    m_board->OngameOver = [this](QObject*) { m_fall.SetEnabled(false); };
    m_fall.SetEnabled(false);
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    guarded([&] { handleKey(event->key()); });
}

void BoardWindow::handleKey(int key) {
    if (key == Qt::Key_F2) {
        m_board->NewGame();
        m_fall.SetEnabled(true);
        return;
    }
    // Outside a game only F2 does anything; the keys below act on a piece in play.
    if (!m_board->Playing()) return;
    switch (key) {
        case Qt::Key_Left:
            m_board->MoveLeft();
            break;
        case Qt::Key_Right:
            m_board->MoveRight();
            break;
        case Qt::Key_Up:
            m_board->RotatePiece();
            break;
        case Qt::Key_Down:
            // A dropped piece lands one full period later, so it can still slide sideways.
            m_fall.SetEnabled(false);
            m_board->DropPiece();
            m_fall.SetEnabled(true);
            break;
        case Qt::Key_Space:
            m_board->StepDown();
            break;
        default:
            break;
    }
}
