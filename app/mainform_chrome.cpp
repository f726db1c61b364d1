// The window around the game: dragging, the tray, the exit question, the about window, help,
// and the looks of the well.
#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWindow>
#include <map>

#include "credits.h"
#include "dialogs.h"
#include "filenames.h"
#include "guard.h"
#include "guideform.h"
#include "help.h"
#include "keysdialog.h"
#include "mainform.h"
#include "picture.h"
#include "program.h"
#include "tcooltrayicon.h"
#include "tpicturedialog.h"
#include "translations.h"
#include "windowsize.h"

namespace {

// The keys of the commands the player may change, by their names in the settings file, as the
// player reads them.
std::map<QString, QString> keysInForce(const CommandActions& commands) {
    std::map<QString, QString> keys;
    for (GameCommand command : KeyMap::playerKeyCommands())
        keys[settingName(command)] = KeyMap::shownText(commands.keyMap().keys(command));
    return keys;
}

// A help page naming every key as the menu and the keys window do, in Qt's names for them in the
// player's language: the keys in force wherever the page has <span class="keys-Left">Left</span>,
// and a fixed key, written in the page by its portable name as <kbd>Ctrl+Q</kbd>, named likewise.
QString withKeys(QString page, const std::map<QString, QString>& keys) {
    for (const auto& [name, text] : keys) {
        const QString open = QStringLiteral("<span class=\"keys-%1\">").arg(name);
        for (qsizetype from = page.indexOf(open); from >= 0; from = page.indexOf(open, from + 1)) {
            const qsizetype to = page.indexOf(QStringLiteral("</span>"), from);
            if (to < 0) break;
            page.replace(from + open.size(), to - from - open.size(), text.toHtmlEscaped());
        }
    }
    static const QRegularExpression fixedKey(QStringLiteral("<kbd>([^<]*)</kbd>"));
    return replacedMatches(page, fixedKey, [](const QRegularExpressionMatch& key) {
        const QKeySequence sequence = QKeySequence::fromString(key.captured(1));
        const QString name = sequence.count() == 1 ? KeyMap::keyName(sequence[0]) : key.captured(1);
        return name.toHtmlEscaped();
    });
}

}  // namespace

void TMainForm1::CaptionImage1MouseDown(Qt::MouseButton button) {
    if (button != Qt::LeftButton || !titleMovesWindow()) return;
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
    HelpEngine().SetTextFilter(
        [keys = keysInForce(*Commands1)](const QString& page) { return withKeys(page, keys); });
    if (HelpEngine().Contents(this)) HelpEngine().JumpID(QStringLiteral("IDH_110"));
}

void TMainForm1::ChangeTilesSetClick(QAction* sender) {
    showTileSet(sender);
    m_store.save();
}

void TMainForm1::showTileSet(QAction* item) {
    for (const TileSetChoice& choice : TileSetItems) {
        if (this->*choice.item != item) continue;
        ui.Fructix1->SetBlockType(choice.set);
        ui.NextPiece1->SetBlockType(choice.set);
        item->setChecked(true);
        m_store.setTileSet(QString::fromLatin1(choice.name));
    }
    ui.MsgPanel1->update();
}

// The player's choices of earlier games: the keys, the tile set, and the sound, its volume and
// the speed (the session's, which saves them all at once). A damaged value is the choice of a
// fresh game, and is written back so; a keys line the game cannot read stays in the file as the
// player wrote it.
void TMainForm1::applyStoredChoices() {
    KeyMap keys;
    keys.applyKeyLines(m_store.keyLines());
    Commands1->setKeyMap(keys);
    keysChanged();
    QAction* tileSet = this->*TileSetItems[0].item;
    for (const TileSetChoice& choice : TileSetItems)
        if (m_store.tileSet() == QLatin1String(choice.name)) tileSet = this->*choice.item;
    showTileSet(tileSet);
    m_session->applyStoredOptions();
}

void TMainForm1::Keys1Click() {
    GameSession::FallHold hold(*m_session);
    KeysDialog window(Commands1->keyMap(), this);
    if (dialogs().exec(window) != QDialog::Accepted) return;
    const KeyMap chosen = window.chosen();
    for (GameCommand command : KeyMap::playerKeyCommands()) {
        if (chosen.keys(command) == Commands1->keyMap().keys(command)) continue;
        // The keys of a fresh game need no line; a line that was unreadable is replaced.
        m_store.setKeyLine(settingName(command), chosen.storedLine(command));
    }
    Commands1->setKeyMap(chosen);
    keysChanged();
    m_store.save();
}

// The about window, the help and the invitation to start show the keys in force.
void TMainForm1::keysChanged() {
    if (m_guideForm) m_guideForm->showKeys(Commands1->keyMap());
    const auto keyName = [this](GameCommand command) {
        return KeyMap::keyName(Commands1->keyMap().keys(command).first());
    };
    m_session->setStartKey(keyName(GameCommand::StartOrReset));
    // The start and pause buttons name their first key beside their captions where it fits
    // there ("[F2]"); a longer name would run into the caption, and is left to the help.
    const auto showKey = [&](QLabel* label, GameCommand command) {
        label->setText(QLatin1Char('[') + keyName(command) + QLatin1Char(']'));
        return label->fontMetrics().horizontalAdvance(label->text()) <=
               label->contentsRect().width();
    };
    ui.Label1->setVisible(showKey(ui.Label1, GameCommand::StartOrReset));
    m_pauseKeyShown = showKey(ui.Label2, GameCommand::PauseOrResume);
    ui.Label2->setVisible(m_session->state().Playing && m_pauseKeyShown);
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
