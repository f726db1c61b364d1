#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// How large the game's window is shown: 1x, 2x or 3x its design, chosen in the Size submenu of
// the options menu or stepped with Ctrl+Plus (Ctrl+= too) and Ctrl+Minus. Until the player has
// chosen, the window takes the largest size that fits in half of the screen's height.
class TWindowSize : public QObject {
public:
    static constexpr int Largest = 3;

    // Adds the Size submenu to `menu` and the keys to `window`; the window stays at 1x until
    // ReadSetting says which size to show.
    TWindowSize(QWidget* window, QMenu* menu);

    int Factor() const { return m_factor; }
    // Shows the window at `factor`, kept between 1x and the largest.
    void SetFactor(int factor);
    // The stored choice: "1", "2" or "3"; anything else is no choice at all.
    void ReadSetting(const QString& stored);
    QString Setting() const { return QString::number(m_factor); }
    // The largest factor at which a window `height` pixels high takes at most half of
    // `availableHeight`; at least 1.
    static int fittingFactor(int height, int availableHeight);

    QAction* Item(int factor) const { return m_items[factor - 1]; }
    // Called once the player has chosen another size.
    std::function<void()> OnChange;

private:
    void choose(int factor);
    int screenFactor() const;
    void keepOnScreen();

    QWidget* m_window;
    QAction* m_items[Largest] = {};
    int m_factor = 1;
};
