#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>

#include "clock.h"
#include "tcolor.h"
#include "tfont.h"

class QWidget;
class TNewHint;

// Which way the balloon opens from the mouse; it turns round where the screen ends.
enum THintDirection { hdUpRight, hdUpLeft, hdDownRight, hdDownLeft };

// Balloon hints for the whole program: once active, every control's hint (its tooltip, read
// afresh each time, since the game changes hints as it goes) shows in a rounded balloon with a
// shadow after the mouse has rested on the control, instead of the plain tooltip. Its delays run
// on the clock current when it is made.
class TDanHint : public QObject {
public:
    static constexpr int MaxHintWidth = 300;

    explicit TDanHint(QObject* owner = nullptr);
    ~TDanHint() override;

    bool HintActive() const { return m_active; }
    void SetHintActive(bool active);
    TColor HintColor() const { return m_color; }
    void SetHintColor(TColor color) { m_color = color; }
    bool HintShadow() const { return m_shadow; }
    void SetHintShadow(bool shadow) { m_shadow = shadow; }
    TColor HintShadowColor() const { return m_shadowColor; }
    void SetHintShadowColor(TColor color) { m_shadowColor = color; }
    int HintRadius() const { return m_radius; }
    void SetHintRadius(int radius) { m_radius = qMax(0, radius); }
    // The balloon's widest extent, shadow included; more than MaxHintWidth is taken as that.
    int HintWidth() const { return m_width; }
    void SetHintWidth(int width) { m_width = qBound(MinHintWidth, width, MaxHintWidth); }
    const TFont& HintFont() const { return m_font; }
    void SetHintFont(const TFont& font) { m_font = font; }
    // Milliseconds the mouse rests on a control before its hint shows.
    int HintPauseTime() const { return m_pauseTime; }
    void SetHintPauseTime(int milliseconds) { m_pauseTime = qMax(0, milliseconds); }
    // Milliseconds a shown hint stays before it goes by itself.
    void SetHintHidePause(int milliseconds) { m_hidePause = qMax(0, milliseconds); }
    THintDirection HintDirection() const { return m_direction; }

    // The balloon window, shown or not.
    TNewHint& hintWindow() const { return *m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int MinHintWidth = 50;

    void mouseMoved(QWidget* widget, const QPoint& globalPos);
    void pauseElapsed();
    void cancelHint();
    void dismissHint();
    bool isOnControl(QWidget* leaving) const;
    static bool explains(const QWidget* widget);

    bool m_active = false;
    TColor m_color;
    bool m_shadow = true;
    TColor m_shadowColor = clNavy;
    int m_radius = 18;
    int m_width = 250;
    TFont m_font;
    int m_pauseTime = 1500;
    int m_hidePause = 2500;
    THintDirection m_direction = hdUpRight;

    std::unique_ptr<TNewHint> m_window;
    std::unique_ptr<Countdown> m_pause;
    std::unique_ptr<Countdown> m_hide;
    QPointer<QWidget> m_control;
    QPoint m_mousePos;
    // The control's hint has been shown or waved away; it waits until the mouse moves elsewhere.
    bool m_done = false;
};
