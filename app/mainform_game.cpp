// The game flow: start, return to idle, pause, game over, focus, the fall and the scoring.
#include "credits.h"
#include "guard.h"
#include "mainform.h"
#include "resources.h"
#include "scoring.h"

// ---- The fall timer and what holds it ----------------------------------------------------------
// The window losing the focus, being hidden to the tray, and every dialog each hold the fall
// off; the state it had before the first hold comes back with the last release, so the holds
// may overlap in any order.

bool TMainForm1::fallRunning() const {
    return m_fallHolds > 0 ? Game.TimerWasEnabled : Timer1->Enabled();
}

void TMainForm1::setFallRunning(bool on) {
    if (m_fallHolds > 0)
        Game.TimerWasEnabled = on;
    else
        Timer1->SetEnabled(on);
}

void TMainForm1::holdFall() {
    if (m_fallHolds++ > 0) return;
    Game.TimerWasEnabled = Timer1->Enabled();
    Timer1->SetEnabled(false);
}

void TMainForm1::releaseFall() {
    if (m_fallHolds == 0 || --m_fallHolds > 0) return;
    Timer1->SetEnabled(Game.TimerWasEnabled);
}

// ---- Start, idle, pause --------------------------------------------------------------------

void TMainForm1::enableMoveButtons(bool enabled) {
    for (TBI_ImageButton* button :
         {ui.LeftButton1, ui.RotateButton1, ui.RightButton1, ui.DropButton1})
        button->setEnabled(enabled);
}

void TMainForm1::setRunning(bool running) {
    // The start button and its menu item turn into a reset while a game runs.
    loadFaces(ui.StartButton1, running ? QStringLiteral("BTN_RESET") : QStringLiteral("BTN_START"));
    ui.StartButton1->SetCaption(running ? QStringLiteral("Reset") : QStringLiteral("Start"));
    ui.StartButton1->SetHint(running ? QStringLiteral("Reset Game")
                                     : QStringLiteral("Start a new game"));
    setMenuCaption(New1, running ? QStringLiteral("Reset") : QStringLiteral("Start"));
    setFallRunning(running);
    enableMoveButtons(running);
    // Keys let go of from now on are not heard; a held one must not leave its button pressed.
    if (!running) restKeyFaces();
    ui.PauseButton1->setVisible(running);
    ui.Label2->setVisible(running);
    Pause1->setEnabled(running);
    Game.Playing = running;
}

void TMainForm1::clearPauseState() {
    Game.Paused = false;
    ui.PauseButton1->SetCaption(QStringLiteral("Pause"));
    ui.PauseButton1->SetHint(QStringLiteral("Pause Game"));
    setMenuCaption(Pause1, QStringLiteral("Pause"));
    enableMoveButtons(true);
    ui.MsgPanel1->hide();
}

void TMainForm1::StartButton1Click() {
    if (Game.SoundOn && !Game.GameOverFlag) Play(QStringLiteral("Start.wav"));
    if (!Game.Playing) {
        setRunning(true);
        ui.MsgPanel1->hide();
        resetCount();
        ui.Fructix1->NewGame();
        return;
    }
    setRunning(false);
    ui.Fructix1->StopGame();
    clearPauseState();
    showMessage(Game.GameOverFlag ? QStringLiteral("Game Over!")
                                  : QStringLiteral("Press F2 to Start"));
    Game.GameOverFlag = false;
}

void TMainForm1::PauseButton1Click() {
    if (Game.Playing && Game.SoundOn) Play(QStringLiteral("Pause.wav"));
    if (!fallRunning()) {
        setFallRunning(true);
        clearPauseState();
        return;
    }
    setFallRunning(false);
    enableMoveButtons(false);
    ui.PauseButton1->SetCaption(QStringLiteral("Resume"));
    ui.PauseButton1->SetHint(QStringLiteral("Resume Game"));
    setMenuCaption(Pause1, QStringLiteral("Resume"));
    Game.Paused = true;
    showMessage(QStringLiteral("Game Paused"));
}

void TMainForm1::Fructix1gameOver() {
    Play(QStringLiteral("GameOver.wav"));
    // A table that cannot be read or saved is reported, but the game still ends properly.
    guarded([this] { CheckHiScore(); });
    Timer1->SetInterval(Game.BaseInterval);
    resetCount();
    // A reset chosen from the tray icon's menu while the boxes were open has made the window
    // idle already; going through the switch again would start a game nobody asked for.
    if (!Game.Playing) return;
    Game.GameOverFlag = true;
    StartButton1Click();
}

// ---- Focus ----------------------------------------------------------------------------------

void TMainForm1::FormDeactivate() {
    if (!m_focusHeld) {
        m_focusHeld = true;
        holdFall();
    }
    ui.CaptionImage1->setPixmap(ui.InactiveImage1->pixmap());
    setFontColor(ui.TitleLabel1, clSilver);
    if (Game.Playing) showMessage(QStringLiteral("Game Paused"));
}

void TMainForm1::FormActivate() {
    if (m_focusHeld) {
        m_focusHeld = false;
        releaseFall();
    }
    ui.CaptionImage1->setPixmap(ui.ActiveImage1->pixmap());
    setFontColor(ui.TitleLabel1, clYellow);
    if (Game.Playing) ui.MsgPanel1->hide();
    if (Game.Playing && Game.Paused) showMessage(QStringLiteral("Game Paused"));
}

// ---- The fall and the count -----------------------------------------------------------------

void TMainForm1::Timer1Timer() {
    ui.Fructix1->StepDown();
}

void TMainForm1::Fructix1DeleteBlock() {
    if (++Game.BlockCount >= 3) {
        Game.Lines = wrapped(Game.Lines + 1LL, MaxLines);
        const bool levelGained = Game.Lines % 10 == 0;
        if (levelGained) {
            Game.Level = wrapped(Game.Level + 1LL, MaxLevel);
            Timer1->SetInterval(shortenedPeriod(Timer1->Interval(), Game.Level));
        }
        if (Game.SoundOn)
            Play(levelGained ? QStringLiteral("Level.wav") : QStringLiteral("Line.wav"));
        ui.LevelCounter1->SetValue(QString::number(Game.Level));
        ui.ColsCounter1->SetValue(QString::number(Game.Lines));
        Game.BlockCount = 0;
    }
    const int runs = ui.Fructix1->FMatchCount();
    AddPoints(runs <= 1 ? 5 : runs == 2 ? 10 : 20);
    if (runs >= 2) Timer1->SetInterval(Game.BaseInterval);
}

void TMainForm1::resetCount() {
    Game.Score = 0;
    Game.Level = 1;
    Game.Lines = 0;
    Game.BlockCount = 0;
    showCounters();
}

void TMainForm1::AddPoints(int points) {
    Game.Score = wrapped(Game.Score + (long long)points, MaxScore);
    ui.ScoreCounter1->SetValue(QString::number(Game.Score));
}

void TMainForm1::ChangeGameSpeedClick(QAction* sender) {
    const std::pair<QAction*, int> speeds[] = {{Easy1, 1000}, {Medium1, 800}, {Hard1, 600}};
    for (auto [item, period] : speeds) {
        if (item != sender) continue;
        Game.BaseInterval = period;
        item->setChecked(true);
    }
    Timer1->SetInterval(Game.BaseInterval);
}

void TMainForm1::Timer2Timer() {
    Game.BlinkOn = !Game.BlinkOn;
    ui.MsgPanel1->SetTextColor(toQColor(Game.BlinkOn ? clLime : clGreen));
    Timer2->SetInterval(Game.BlinkOn ? 500 : 250);
}
