// The window around the game: dragging, the tray, the exit question, the about window, help,
// and the looks of the well.
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include "credits.h"
#include "dialogs.h"
#include "filenames.h"
#include "guard.h"
#include "guideform.h"
#include "help.h"
#include "mainform.h"
#include "picture.h"
#include "program.h"
#include "tcooltrayicon.h"
#include "tpicturedialog.h"
#include "translations.h"

void TMainForm1::CaptionImage1MouseDown(Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    // The window system moves the window itself where it can; elsewhere we follow the mouse.
    m_dragging = !(windowHandle() && windowHandle()->startSystemMove());
}

bool TMainForm1::dragWindow(QEvent* event) {
    const auto globalPos = [event] {
        return static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            guarded([&] { CaptionImage1MouseDown(static_cast<QMouseEvent*>(event)->button()); });
            // The grip is where the button went down, not where the cursor has got to since.
            m_dragOffset = globalPos() - pos();
            return true;
        case QEvent::MouseMove:
            if (m_dragging) move(globalPos() - m_dragOffset);
            return m_dragging;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return false;
        default:
            return false;
    }
}

void TMainForm1::MinimizeBtn1Click() {
    // A window hidden to the tray comes back only by a click on the tray icon. Where the desktop
    // has no notification area it is minimized to the taskbar instead, and the focus it loses
    // holds the fall until it is restored.
    if (CoolTrayIcon1->iconShown()) {
        m_session->hiddenToTray();
        hide();
    }
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TMainForm1::CoolTrayIcon1Click() {
    if (isVisible()) return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    m_session->backFromTray();
}

void TMainForm1::Close1Click() {
    GameSession::FallHold hold(*m_session);
    const auto answer = dialogs().message(QMessageBox::Question, tr("Confirm"), exitQuestion(),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) Application.Terminate();
}

void TMainForm1::BtnAbout1Click() {
    GameSession::FallHold hold(*m_session);
    dialogs().exec(guideForm());
}

void TMainForm1::Help1Click() {
    HelpEngine().SetHelpFile(localizedFilePath(m_dataDir, QLatin1String(HelpFileName)));
    if (HelpEngine().Contents(this)) HelpEngine().JumpID(QStringLiteral("IDH_110"));
}

void TMainForm1::ChangeTilesSetClick(QAction* sender) {
    for (const TileSetChoice& choice : TileSetItems) {
        QAction* item = this->*choice.item;
        if (item != sender) continue;
        ui.Fructix1->SetBlockType(choice.set);
        ui.NextPiece1->SetBlockType(choice.set);
        item->setChecked(true);
    }
    ui.MsgPanel1->update();
}

void TMainForm1::Background1Click() {
    GameSession::FallHold hold(*m_session);
    PictureDialog1.InitialDir = m_dataDir + QLatin1String(PicturesFolder);
    if (PictureDialog1.Execute()) {
        // A picture that fails to load changes nothing, not even the settings file.
        TBitmap picture = LoadPicture(PictureDialog1.FileName);
        ui.Fructix1->backPicture() = picture;
        ui.Fructix1->SetBackGroundType(btPicture);
        ui.Fructix1->Redraw();
        m_store.chooseBackground(PictureDialog1.FileName, PictureDialog1.InitialDir);
    }
    m_store.save();
}
