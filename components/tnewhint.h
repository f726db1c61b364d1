#pragma once

#include <QPainterPath>
#include <QWidget>

class TDanHint;

// The balloon window of the balloon hints: the text on a rounded balloon with a shadow, laid out
// and coloured by the settings of its TDanHint, placed beside the mouse and kept on the screen.
class TNewHint : public QWidget {
public:
    explicit TNewHint(const TDanHint& settings);

    // Lays out the text and shows the balloon beside the mouse at that screen position, `scale`
    // times as large as designed (the factor of the window the hint speaks for).
    void ActivateHint(const QPoint& mouse, const QString& text, int scale = 1);

    QString text() const { return m_text; }
    // The balloon without its shadow, in the window's own coordinates in design pixels.
    QRect balloonRect() const { return m_balloon; }
    // The rounding of the balloon's corners: the setting, or as round as a small one allows.
    int cornerRadius() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut(const QString& text);
    QPoint placeFor(const QPoint& mouse) const;
    QPainterPath shape(const QRect& rect, int radius) const;
    void applyMask();

    const TDanHint& m_settings;
    QString m_text;
    QRect m_balloon;
    QRect m_textRect;
    int m_textFlags = 0;
    int m_shadowOffset = 0;
    int m_scale = 1;
};
