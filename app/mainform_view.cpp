// What the session reports and the controller tells, as the window shows it: the counters, the
// message and its blink, the buttons' faces, the player's choices and keys, the sounds, the focus.
#include <QApplication>
#include <QWindow>

#include "dialogs.h"
#include "fructixwell.h"
#include "guideform.h"
#include "hiscoreform.h"
#include "mainform.h"
#include "pixelscale.h"
#include "resources.h"
#include "sound.h"
#include "textfit.h"
#include "windowcover.h"
#include "windowsize.h"
#include "windowskin.h"

namespace {

// While its key is held, a move button wears its pressed face as its resting face.
void showKeyFace(TBI_ImageButton* button, const char* faces, const char* which) {
    button->UpImage() = LoadBitmapResource(QString::fromLatin1(faces) + QLatin1String(which));
    button->Repaint();
}

// The name box's caption, whole: each language places the rank its own way.
QString rankCaption(int rank) {
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("TMainForm1", "Excellent! 1st Classified"),
        QT_TRANSLATE_NOOP("TMainForm1", "Bravo! 2nd Classified"),
        QT_TRANSLATE_NOOP("TMainForm1", "Good! 3rd Classified")};
    return QCoreApplication::translate("TMainForm1", captions[rank - 1]);
}

// A widget's name for a screen reader. Qt announces every name set, so one that did not change is
// not set again: a player hears "Score 5" once, not at every landing that scored nothing.
void setSpokenName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

// A counter's value, and its name for a screen reader, which says what it counts and how much.
void showCount(TCounter* counter, const QString& name, int value) {
    counter->SetValue(QString::number(value));
    setSpokenName(counter, name.arg(value));
}

}  // namespace

void TMainForm1::showScore(int score) {
    showCount(ui.ScoreCounter1, tr("Score %1"), score);
}

void TMainForm1::showLevel(int level) {
    showCount(ui.LevelCounter1, tr("Level %1"), level);
}

void TMainForm1::showLines(int lines) {
    showCount(ui.ColsCounter1, tr("Lines %1"), lines);
}

void TMainForm1::showMessage(const QString& text) {
    // Two lines of the panel; a translation that needs more is set smaller.
    TPreparedLabel* panel = ui.MsgPanel1;
    panel->setFont(fittingFont(rescaled(m_messageFont, 1, pixelScale(this)), panel->contentsRect(),
                               int(panel->alignment()) | Qt::TextWordWrap, text, 2));
    panel->setText(text);
    setSpokenName(ui.MsgPanel1, text);
    // A message that comes blinks from its start; one shown again keeps its beat.
    if (panel->isHidden()) m_messageShownAt = m_clock.now();
    panel->show();
    blinkWhileSeen();
    showNextPiece();
}

void TMainForm1::hideMessage() {
    ui.MsgPanel1->hide();
    blinkWhileSeen();
    showNextPiece();
}

void TMainForm1::showNextPiece() {
    ui.NextPiece1->setVisible(m_preview && m_playing && ui.MsgPanel1->isHidden());
}

// The blink wakes the program only while the message can be seen: shown, in a window that is
// shown, not minimized, exposed (mapped) and not wholly covered by other windows, where the window
// system tells.
// Unseen, its colour stands still; seen again, it takes the colour its schedule has reached, so
// the player sees the same blink as if it had never stopped.
void TMainForm1::blinkWhileSeen() {
    const QWindow* window = windowHandle();
    const bool seen = !ui.MsgPanel1->isHidden() && isVisible() && !isMinimized() && window &&
                      window->isExposed() && !(m_cover && m_cover->covered());
    if (seen && !Timer2->Enabled()) Timer2Timer();
    Timer2->SetEnabled(seen);
}

void TMainForm1::Timer2Timer() {
    const BlinkPhase phase = blinkPhaseAfter(m_clock.now() - m_messageShownAt);
    ui.MsgPanel1->SetTextColor(toQColor(phase.bright ? clLime : clGreen));
    Timer2->SetInterval(phase.left);
}

void TMainForm1::enableMoveButtons(bool enabled) {
    for (TBI_ImageButton* button :
         {ui.LeftButton1, ui.RotateButton1, ui.RightButton1, ui.DropButton1})
        button->setEnabled(enabled);
}

void TMainForm1::showRunning(bool running) {
    m_playing = running;
    // The start button and its menu item turn into a reset while a game runs.
    loadFaces(ui.StartButton1, running ? QStringLiteral("BTN_RESET") : QStringLiteral("BTN_START"));
    ui.StartButton1->SetCaption(running ? tr("Reset") : tr("Start"));
    ui.StartButton1->SetHint(running ? tr("Reset Game") : tr("Start a new game"));
    setMenuCaption(action(GameCommand::StartOrReset), running ? tr("Reset") : tr("Start"));
    enableMoveButtons(running);
    // Keys let go of from now on are not heard; a held one must not leave its button pressed.
    if (!running)
        for (MoveButton button :
             {MoveButton::Left, MoveButton::Rotate, MoveButton::Right, MoveButton::Drop})
            showKeyHeld(button, false);
    ui.PauseButton1->setVisible(running);
    ui.Label2->setVisible(running && m_pauseKeyShown);
    action(GameCommand::PauseOrResume)->setEnabled(running);
}

void TMainForm1::showPaused(bool paused) {
    const QString caption = paused ? tr("Resume") : tr("Pause");
    ui.PauseButton1->SetCaption(caption);
    ui.PauseButton1->SetHint(paused ? tr("Resume Game") : tr("Pause Game"));
    setMenuCaption(action(GameCommand::PauseOrResume), caption);
    enableMoveButtons(!paused);
}

void TMainForm1::showKeyHeld(MoveButton button, bool held) {
    const std::pair<TBI_ImageButton*, const char*> buttons[] = {{ui.LeftButton1, "BTN_LEFT"},
                                                                {ui.RotateButton1, "BTN_ROTATE"},
                                                                {ui.RightButton1, "BTN_RIGHT"},
                                                                {ui.DropButton1, "BTN_DROP"}};
    const auto [widget, faces] = buttons[int(button)];
    showKeyFace(widget, faces, held ? "_DOWN" : "_UP");
}

void TMainForm1::showSoundOn(bool on) {
    action(GameCommand::ToggleSound)->setChecked(on);
}

void TMainForm1::playSound(const QString& fileName) {
    PlaySound(m_dataDir + QStringLiteral("Sound/") + fileName, SND_ASYNC);
}

void TMainForm1::setFallEnabled(bool on) {
    Timer1->SetEnabled(on);
}

void TMainForm1::setFallPeriod(int milliseconds) {
    Timer1->SetInterval(milliseconds);
}

void TMainForm1::setReplayEnabled(bool on) {
    m_replayTimer->SetEnabled(on);
}

void TMainForm1::showError(const QString& message) {
    ShowError(message);
}

std::optional<QString> TMainForm1::askName(int rank, const QString& suggested) {
    return dialogs().inputBox(rankCaption(rank), tr("Enter your name:"), suggested, 255);
}

void TMainForm1::showHiScores(const THiScoreTable& table, int rank) {
    THiScoreForm1& window = hiScoreForm();
    window.showTable(table, rank);
    dialogs().exec(window);
}

void TMainForm1::showChoice(Choice choice, const QString& value) {
    switch (choice) {
        case Choice::TileSet:
            m_well->showTileSet(valueIndex(choice, value).value_or(0));
            ui.MsgPanel1->update();
            break;
        case Choice::Volume:
            SetSoundVolume(value.toInt());
            break;
        case Choice::Preview:
            m_preview = value == switchText(true);
            showNextPiece();
            break;
        case Choice::Background:
            showBackground(value, false);
            break;
        case Choice::Size:
            m_windowSize->readSetting(value);
            // A size this screen cannot hold stays the player's choice for a larger one; a damaged
            // one, or none, becomes the size shown.
            if (m_windowSize->setting() != value)
                m_controller->keepShown({{choice, m_windowSize->setting()}});
            break;
        case Choice::FullScreen:
            m_windowSize->setFullScreen(value == switchText(true));
            showTitleCursor(ui, titleMovesWindow());
            break;
        default:
            break;
    }
}

// The about window, the help and the invitation to start show the keys in force.
void TMainForm1::showKeys(const KeyMap& keys) {
    if (m_guideForm) m_guideForm->showKeys(keys);
    const auto keyName = [&](GameCommand command) {
        return KeyMap::keyName(keys.keys(command).first());
    };
    // The start and pause buttons name their first key beside their captions where it fits
    // there ("[F2]"); a longer name would run into the caption, and is left to the help.
    const auto showKey = [&](QLabel* label, GameCommand command) {
        label->setText(QLatin1Char('[') + keyName(command) + QLatin1Char(']'));
        return label->fontMetrics().horizontalAdvance(label->text()) <=
               label->contentsRect().width();
    };
    ui.Label1->setVisible(showKey(ui.Label1, GameCommand::StartOrReset));
    m_pauseKeyShown = showKey(ui.Label2, GameCommand::PauseOrResume);
    ui.Label2->setVisible(m_playing && m_pauseKeyShown);
}

void TMainForm1::FormDeactivate() {
    m_controller->focusLost();
    ui.CaptionImage1->setPixmap(ui.InactiveImage1->pixmap());
    setFontColor(ui.TitleLabel1, clSilver);
}

void TMainForm1::FormActivate() {
    m_controller->focusBack();
    ui.CaptionImage1->setPixmap(ui.ActiveImage1->pixmap());
    setFontColor(ui.TitleLabel1, clYellow);
}
