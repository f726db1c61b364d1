#pragma once

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <memory>

#include "accessibility.h"
#include "gamecontroller.h"
#include "gameview.h"
#include "tpicturedialog.h"
#include "ttimer.h"
#include "ui_mainform.h"

class FructixWell;
class QAction;
class TCoolTrayIcon;
class TDanHint;
class TGuideForm1;
class THiScoreForm1;
class WindowCoverWatch;
class WindowSize;

// The game's window: a view of the game. It hands every key, click, tick and focus change to the
// game controller, and shows what the controller and the session report: counters, button faces,
// messages, sounds, the player's choices. It keeps the window chrome and the window's own
// commands (its size, the about, high-score, keys and picture boxes, help, the tray).
class TMainForm1 : public QWidget, private GameView {
    Q_DECLARE_TR_FUNCTIONS(TMainForm1)

public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

protected:
    // The design, the handlers and the controller, for the window itself and a test's subclass.
    Ui::TMainForm1 ui;
    TTimer* Timer1;  // the fall
    TTimer* Timer2;  // the message blink
    TCoolTrayIcon* CoolTrayIcon1;
    TDanHint* DanHint1;
    QMenu* PopupMenu1;
    TTimer* m_replayTimer;  // the frames of a landing's replay
    WindowSize* m_windowSize;

    GameController& controller() { return *m_controller; }
    // The about and high-score windows, each built the first time it is wanted: most games
    // never open them, and their fonts and widgets would stay resident all along.
    TGuideForm1& guideForm();
    THiScoreForm1& hiScoreForm();
    QAction* action(Command command) const { return m_controller->action(command); }

    // The message's colour as its blink stands now, kept until the next change.
    void Timer2Timer();
    void FormActivate();
    void FormDeactivate();
    void MinimizeBtn1Click();
    void CoolTrayIcon1Click();
    void Close1Click();
    void BtnAbout1Click();
    void Help1Click();
    void Background1Click();
    void Keys1Click();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void createMenu();
    void wireHandlers();
    void loadCursors();
    bool titleMovesWindow() const;
    void showTitleGrip();
    void showBackground(const QString& path, bool chosen);
    void setStatusText(const QString& text);
    void enableMoveButtons(bool enabled);
    // The next piece, where the message is while a game runs and no message shows.
    void showNextPiece();
    void CaptionImage1MouseDown(Qt::MouseButton button);
    bool dragWindow(QEvent* event);
    void afterFirstFrame();
    void showTrayIcon();
    void openOptionsMenu();
    void blinkWhileSeen();

    // What the controller asks and tells (mainform.cpp) and what the session reports
    // (mainform_view.cpp).
    std::optional<QString> askName(int rank, const QString& suggested) override;
    void runWindowCommand(WindowCommand command) override;
    void showChoice(Choice choice, const QString& value) override;
    void showKeys(const KeyMap& keys) override;
    bool takesInput() const override;
    void showScore(int score) override;
    void showLevel(int level) override;
    void showLines(int lines) override;
    void showMessage(const QString& text) override;
    void hideMessage() override;
    void showRunning(bool running) override;
    void showPaused(bool paused) override;
    void showKeyHeld(MoveButton button, bool held) override;
    void showSoundOn(bool on) override;
    void playSound(const QString& fileName) override;
    void setFallEnabled(bool on) override;
    void setFallPeriod(int milliseconds) override;
    void setReplayEnabled(bool on) override;
    void showHiScores(const THiScoreTable& table, int rank) override;
    void showError(const QString& message) override;

    std::unique_ptr<FructixWell> m_well;
    GameController* m_controller;
    std::unique_ptr<TGuideForm1> m_guideForm;
    std::unique_ptr<THiScoreForm1> m_hiScoreForm;
    QFont m_messageFont;  // at 1x, before a long message is set smaller to fit
    QString m_dataDir;    // of the help, Sound/ and Graphics/, with a trailing separator
    TOpenPictureDialog PictureDialog1;
    Clock& m_clock;                  // the one the timers run on
    long long m_messageShownAt = 0;  // where the blink's schedule starts
    WindowCoverWatch* m_cover = nullptr;
    bool m_playing = false;       // as the session last showed it
    bool m_preview = true;        // the next piece shown while a game runs
    bool m_pauseKeyShown = true;  // beside the pause button's caption
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_firstFrameSeen = false;
};
