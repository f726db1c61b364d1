#pragma once

#include <QMenu>
#include <QWidget>

#include "gamestate.h"
#include "tpicturedialog.h"
#include "ttimer.h"
#include "ui_mainform.h"

class QAction;
class QMenu;
class TCoolTrayIcon;
class TDanHint;
class TWindowSize;

// The game's window: its design, start-up, the game flow, scoring and controls, the settings
// file and high scores, the window chrome and the appearance options. The handlers keep the
// names the rest of the game knows them by; each area lives in its own source file.
class TMainForm1 : public QWidget {
public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

    Ui::TMainForm1 ui;
    TTimer* Timer1;  // the fall
    TTimer* Timer2;  // the message blink
    TDanHint* DanHint1;
    TCoolTrayIcon* CoolTrayIcon1;
    QMenu* PopupMenu1;
    QAction *New1, *Pause1, *Sound1, *Easy1, *Medium1, *Hard1, *Background1;
    QAction *Gems1, *Pyramids1, *RoundTiles1, *Fruits1, *Balls1, *Donuts1, *Octagons1, *Hexagons1,
        *Symbols1;
    QAction *HighScore1, *About1, *Help1, *Exit1;
    TWindowSize* WindowSize1;

    // Start-up (mainform.cpp)
    void FormCreate();
    static QString GetExeDir();
    static QString GetExeDir(const QString& programPath);
    static QString GetFileName(const QString& path);
    static QString StrLeft(const QString& s, int n);
    static QString StrRight(const QString& s, int n);

    // Game flow and scoring (mainform_game.cpp)
    void StartButton1Click();
    void PauseButton1Click();
    void FormActivate();
    void FormDeactivate();
    void Fructix1gameOver();
    void Timer1Timer();
    void Fructix1DeleteBlock();
    void AddPoints(int points);
    void ChangeGameSpeedClick(QAction* sender);
    void Timer2Timer();

    // Controls (mainform_keys.cpp)
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void FormKeyUp(int key);
    void RotateButton1Click();
    void LeftButton1Click();
    void RightButton1Click();
    void DropButton1Click();

    // Sound, settings file and high scores (mainform_settings.cpp)
    void Play(const QString& fileName);
    void Sound1Click();
    void Fructix1BlockAtBottom();
    void ReadINIFile();
    void SaveINIFile();
    void CheckHiScore();
    void HighScore1Click();

    // Window chrome (mainform_chrome.cpp)
    void CaptionImage1MouseDown(Qt::MouseButton button);
    void MinimizeBtn1Click();
    void CoolTrayIcon1Click();
    void Close1Click();
    void BtnAbout1Click();
    void Help1Click();
    void ChangeTilesSetClick(QAction* sender);
    void Background1Click();

    // Holds the fall timer off while a dialog is open: it runs afterwards exactly as before.
    class TFallSuspension {
    public:
        explicit TFallSuspension(TMainForm1& form) : m_form(form) { m_form.holdFall(); }
        ~TFallSuspension() { m_form.releaseFall(); }
        TFallSuspension(const TFallSuspension&) = delete;
        TFallSuspension& operator=(const TFallSuspension&) = delete;

    private:
        TMainForm1& m_form;
    };
    // Whether the game's fall is on, apart from any hold.
    bool fallRunning() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void applyDesign();
    void createMenu();
    void wireHandlers();
    void loadCursors();
    void loadBackgroundPicture();
    void showCounters();
    void setRunning(bool running);
    void enableMoveButtons(bool enabled);
    void restKeyFaces();
    void resetCount();
    void clearPauseState();
    void showMessage(const QString& text);
    void setFallRunning(bool on);
    void holdFall();
    void releaseFall();
    void setStatusText(const QString& text);
    bool dragWindow(QEvent* event);

    int m_fallHolds = 0;
    bool m_focusHeld = false;
    bool m_hiddenHeld = false;
    TOpenPictureDialog PictureDialog1;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

extern TMainForm1* MainForm1;

// Design helpers shared by the window's source files.
void setFontColor(QWidget* widget, TColor color);
void loadFaces(TBI_ImageButton* button, const QString& prefix);

// A menu item's caption without the key shown beside it, and setting it keeping that key.
QString menuCaption(const QAction* item);
void setMenuCaption(QAction* item, const QString& caption);
