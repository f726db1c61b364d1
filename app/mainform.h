#pragma once

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <memory>

#include "accessibility.h"
#include "commands.h"
#include "gamesession.h"
#include "gamestore.h"
#include "padcontrol.h"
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

// The game's window: the view of a game session. It turns keys, clicks and timer ticks into the
// session's calls and the session's reports into counters, button faces, messages and sounds; it
// keeps the window chrome, the appearance options and the about and high-score windows.
class TMainForm1 : public QWidget, private GameSessionListener {
    Q_DECLARE_TR_FUNCTIONS(TMainForm1)

public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

protected:
    // The design, the handlers and the session, for the window itself and a test's subclass.
    Ui::TMainForm1 ui;
    TTimer* Timer1;  // the fall
    TTimer* Timer2;  // the message blink
    TTimer* Timer3;  // the replay of a landing
    TCoolTrayIcon* CoolTrayIcon1;
    TDanHint* DanHint1;
    QMenu* PopupMenu1;
    CommandActions* Commands1;  // every command's action, whichever way it is given
    QAction *Easy1, *Medium1, *Hard1;
    QAction *Gems1, *Pyramids1, *RoundTiles1, *Fruits1, *Balls1, *Donuts1, *Octagons1, *Hexagons1,
        *Symbols1;
    QAction* VolumeItems1[std::size(Volumes)];
    WindowSize* WindowSize1;

    GameSession& session() { return *m_session; }
    GameStore& store() { return m_store; }
    // The about and high-score windows, each built the first time it is wanted: most games
    // never open them, and their fonts and widgets would stay resident all along.
    TGuideForm1& guideForm();
    THiScoreForm1& hiScoreForm();
    // The game controllers, opened once the first frame is shown; none before.
    PadControl* pads() { return m_pads.get(); }

    QAction* action(Command command) const { return Commands1->action(command); }
    // A command given by its button or its menu item: the game's go to the session, the window
    // keeps its own.
    void run(Command command);
    void Timer1Timer() { m_session->fallTick(); }
    // The message's colour as its blink stands now, kept until the next change.
    void Timer2Timer();
    void Timer3Timer() { m_session->replayTick(); }
    // A key (a Qt::Key) pressed and let go of. A key of a game command is the session's to press
    // and release, so that a held move shows its button held down; any other key triggers its
    // command's action.
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormKeyUp(int key);
    void ChangeGameSpeedClick(QAction* sender);
    void FormActivate();
    void FormDeactivate();
    void MinimizeBtn1Click();
    void CoolTrayIcon1Click();
    void Close1Click();
    void BtnAbout1Click();
    void Help1Click();
    void ChangeTilesSetClick(QAction* sender);
    void Background1Click();
    void Keys1Click();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void applyDesign();
    void createMenu();
    QMenu* addChoices(const QString& caption, const std::vector<QAction*>& items);
    void wireHandlers();
    void loadCursors();
    bool titleMovesWindow() const;
    void showTitleGrip();
    void loadBackgroundPicture();
    void enableMoveButtons(bool enabled);
    void setStatusText(const QString& text);
    // The next piece, where the message is while a game runs and no message shows.
    void showNextPiece();
    void CaptionImage1MouseDown(Qt::MouseButton button);
    bool dragWindow(QEvent* event);
    void afterFirstFrame();
    void showTrayIcon();
    void openOptionsMenu();
    void applyStoredChoices();
    void showTileSet(QAction* item);
    void keysChanged();
    void blinkWhileSeen();

    struct TileSetChoice {
        QAction* TMainForm1::*item;
        TBlockType set;
        const char* name;  // as the settings file keeps it
        const char* caption;
    };
    static const TileSetChoice TileSetItems[9];
    // The window's picture buttons, a line each: the faces they show, the colour those leave
    // see-through, the command a click gives (none for the menu button, which opens its menu)
    // and what the status line says while the mouse is on them.
    struct ButtonRow {
        TBI_ImageButton* Ui::TMainForm1::*button;
        const char* faces;
        QRgb seeThrough;
        std::optional<Command> click;
        const char* status;
        const char* name;  // what a screen reader calls it, when it has no caption to say so
    };
    static const ButtonRow Buttons[10];
    static QAction* TMainForm1::*const SpeedItems[std::size(GameSpeeds)];

    // What the session reports (mainform_view.cpp).
    void showScore(int score) override;
    void showLevel(int level) override;
    void showLines(int lines) override;
    void showMessage(const QString& text) override;
    void hideMessage() override;
    void showRunning(bool running) override;
    void showPaused(bool paused) override;
    void showKeyHeld(MoveButton button, bool held) override;
    void showSoundOn(bool on) override;
    void showSpeed(int speed) override;
    void showVolume(int percent) override;
    void playSound(const QString& fileName) override;
    void setFallEnabled(bool on) override;
    void setFallPeriod(int milliseconds) override;
    void setReplayEnabled(bool on) override;
    std::optional<QString> askName(int rank, const QString& suggested) override;

    void showHiScores(const THiScoreTable& table, int rank) override;
    void showError(const QString& message) override;

    GameStore m_store;
    std::unique_ptr<FructixWell> m_well;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<TGuideForm1> m_guideForm;
    std::unique_ptr<THiScoreForm1> m_hiScoreForm;
    std::unique_ptr<PadControl> m_pads;
    WellAnnouncer m_wellAnnouncer;
    QFont m_messageFont;  // at 1x, before a long message is set smaller to fit
    QString m_dataDir;    // of the help, Sound/ and Graphics/, with a trailing separator
    TOpenPictureDialog PictureDialog1;
    Clock& m_clock;                  // the one the timers run on
    long long m_messageShownAt = 0;  // where the blink's schedule starts
    WindowCoverWatch* m_cover = nullptr;
    bool m_pauseKeyShown = true;  // beside the pause button's caption
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_firstFrameSeen = false;
};

// Design helpers shared by the window's source files.
void setFontColor(QWidget* widget, TColor color);
void loadFaces(TBI_ImageButton* button, const QString& prefix);
