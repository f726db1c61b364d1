// The window around the game and its own commands: dragging, the tray, the exit question, the
// about window, help, and the boxes in which the player chooses keys and a background.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWindow>
#include <map>

#include "credits.h"
#include "dialogs.h"
#include "filenames.h"
#include "fructixwell.h"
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
std::map<QString, QString> keysInForce(const KeyMap& inForce) {
    std::map<QString, QString> keys;
    for (GameCommand command : KeyMap::playerKeyCommands())
        keys[settingName(command)] = KeyMap::shownText(inForce.keys(command));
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
        m_controller->hiddenToTray();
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
    m_controller->backFromTray();
}

void TMainForm1::Close1Click() {
    GameController::Hold hold(*m_controller);
    const auto answer = dialogs().message(QMessageBox::Question, tr("Confirm"), exitQuestion(),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) Application.Terminate();
}

void TMainForm1::BtnAbout1Click() {
    GameController::Hold hold(*m_controller);
    dialogs().exec(guideForm());
}

void TMainForm1::Help1Click() {
    HelpEngine().SetHelpFile(localizedFilePath(m_dataDir, QLatin1String(HelpFileName)));
    HelpEngine().SetTextFilter([keys = keysInForce(m_controller->keys())](const QString& page) {
        return withKeys(page, keys);
    });
    if (HelpEngine().Contents(this)) HelpEngine().JumpID(QStringLiteral("IDH_110"));
}

void TMainForm1::Keys1Click() {
    GameController::Hold hold(*m_controller);
    KeysDialog window(m_controller->keys(), this);
    if (dialogs().exec(window) == QDialog::Accepted) m_controller->chooseKeys(window.chosen());
}

void TMainForm1::Background1Click() {
    GameController::Hold hold(*m_controller);
    PictureDialog1.InitialDir = m_dataDir + QLatin1String(PicturesFolder);
    // Cancelled, the settings are written back as they are.
    if (!PictureDialog1.Execute()) return m_controller->keepShown({});
    // A picture that fails to load changes nothing, not even the settings file.
    showBackground(PictureDialog1.FileName, true);
    m_controller->chooseBackground(PictureDialog1.FileName);
}

// The picture behind the well; until one is in place the well shows its colour, also when loading
// fails. A picture chosen now that cannot be loaded is said as it is; one kept from before is said
// with where the choice is kept.
void TMainForm1::showBackground(const QString& path, bool chosen) {
    // A folder is no picture file: a stored name that is empty or "." or ".." names one.
    if (!chosen && !QFileInfo(path).isFile()) return m_well->showBackground(nullptr);
    try {
        const TBitmap picture = LoadPicture(path);
        m_well->showBackground(&picture);
    } catch (const Exception& error) {
        if (chosen) throw;
        m_well->showBackground(nullptr);
        throw Exception(
            tr("The background picture kept in %1 is not shown. %2")
                .arg(QDir::toNativeSeparators(m_controller->settingsPath()), error.Message()));
    }
}
