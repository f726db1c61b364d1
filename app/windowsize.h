#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// How large the game's window is shown: a whole multiple of its design, chosen in the Size
// submenu of the options menu or stepped larger and smaller, as large as the screen allows. Until
// the player has chosen, the window takes the largest size that fits in three quarters of the
// screen's height. A size whose window does not fit wholly on the screen is never shown: a stored
// choice too large for this screen shows the largest that fits, and stays stored for a larger one.
//
// Full screen shows the window's design at the largest whole size that fits the screen, in the
// middle of a plain surround, and leaving it gives back the size the player had.
class WindowSize : public QObject {
    Q_DECLARE_TR_FUNCTIONS(WindowSize)

public:
    // Adds the Size submenu to `menu`, ending with the items that step the size, `larger` and
    // `smaller`, which the window's keys trigger too; `fullScreen` is checked while the window
    // covers the screen, and `leave` is taken only then. The window stays at 1x until
    // readSetting says which size to show.
    WindowSize(QWidget* window, QMenu* menu, QAction* larger, QAction* smaller, QAction* fullScreen,
               QAction* leave);

    // The size the player chose for the window, also while it covers the screen.
    int factor() const { return m_factor; }
    // Shows the window at `factor`, kept between 1x and the largest the screen holds.
    void setFactor(int factor);
    // The stored choice: a whole number from 1; anything else is no choice at all.
    void readSetting(const QString& stored);
    // The player's choice, to store: the size shown, or a larger one chosen on a larger screen.
    QString setting() const { return m_setting; }
    // The largest factor at which a window of `design` size lies wholly within `area`; at least 1.
    static int fittingFactor(QSize design, QSize area);
    // The first start's choice: the largest factor that fits `area` and takes at most three
    // quarters of its height, so that the window leaves room for the rest of the desktop.
    static int firstStartFactor(QSize design, QSize area);

    // The Size submenu's item of a factor; none for a size the screen does not hold.
    QAction* item(int factor) const;
    // The player's step to a larger (1) or smaller (-1) size, as far as the screen allows.
    void step(int steps);
    QAction* larger() const { return m_larger; }
    QAction* smaller() const { return m_smaller; }

    bool isFullScreen() const { return m_fullScreen; }
    // Covers the screen, or gives back the window at the player's size.
    void setFullScreen(bool on);
    // The player's choice of full screen or out of it.
    void chooseFullScreen(bool on);
    // Called once the player has chosen another size, or full screen or out of it.
    std::function<void()> onChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int factor);
    void showFactor();
    void offerSizes(int largest);
    void scaleMenus();
    void fillScreen(QSize area);
    // The screen's area that the window may take, less the window system's frame around it.
    QSize roomOnScreen() const;
    void keepOnScreen();

    QWidget* m_window;
    QMenu* m_menu;
    QMenu* m_sizes;
    std::vector<QAction*> m_items;
    QAction* m_larger;
    QAction* m_smaller;
    QAction* m_fullScreenItem;
    QAction* m_leave;
    QSize m_design;
    int m_factor = 1;
    bool m_fullScreen = false;
    QString m_setting;
};
