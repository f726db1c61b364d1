#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// How large the game's window is shown: 1x, 2x or 3x its design, chosen in the Size submenu of
// the options menu or stepped larger and smaller. Until the player has
// chosen, the window takes the largest size that fits in three quarters of the screen's height.
// A size whose window does not fit wholly on the screen is never shown: a stored choice too large
// for this screen shows the largest that fits, and stays stored for a larger one.
class WindowSize : public QObject {
    Q_DECLARE_TR_FUNCTIONS(WindowSize)

public:
    static constexpr int Largest = 3;

    // Adds the Size submenu to `menu`, ending with the items that step the size, `larger` and
    // `smaller`, which the window's keys trigger too; the window stays at 1x until readSetting
    // says which size to show.
    WindowSize(QWidget* window, QMenu* menu, QAction* larger, QAction* smaller);

    int factor() const { return m_factor; }
    // Shows the window at `factor`, kept between 1x and the largest.
    void setFactor(int factor);
    // The stored choice: "1", "2" or "3"; anything else is no choice at all.
    void readSetting(const QString& stored);
    // The player's choice, to store: the size shown, or a larger one chosen on a larger screen.
    QString setting() const { return m_setting; }
    // The largest factor at which a window of `design` size lies wholly within `area`; at least 1.
    static int fittingFactor(QSize design, QSize area);
    // The first start's choice: the largest factor that fits `area` and takes at most three
    // quarters of its height, so that the window leaves room for the rest of the desktop.
    static int firstStartFactor(QSize design, QSize area);

    QAction* item(int factor) const { return m_items[factor - 1]; }
    // The player's step to a larger (1) or smaller (-1) size, as far as the screen allows.
    void step(int steps);
    QAction* larger() const { return m_larger; }
    QAction* smaller() const { return m_smaller; }
    // Called once the player has chosen another size.
    std::function<void()> onChange;

private:
    void choose(int factor);
    void showFactor();
    void scaleMenus();
    // The screen's area that the window may take, less the window system's frame around it.
    QSize roomOnScreen() const;
    QSize design() const;
    void keepOnScreen();

    QWidget* m_window;
    QMenu* m_menu;
    QAction* m_items[Largest] = {};
    QAction* m_larger;
    QAction* m_smaller;
    int m_factor = 1;
    QString m_setting;
};
