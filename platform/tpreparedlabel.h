#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>

// A label over a still picture that shows its text in one colour at a time and changes colour
// often, as a blinking message does. Each colour's look is rendered once per text, over the part
// of the picture behind the label, into an opaque picture; showing a look again only copies that
// picture into the label: no text is laid out and nothing behind the label is painted again.
// Resizing the label, a new text or picture, or any change of its font, style or palette makes the
// looks anew. Until it is given its picture, its looks are the text alone over what the window
// paints behind it.
class TPreparedLabel : public QLabel {
public:
    explicit TPreparedLabel(QWidget* parent = nullptr);

    QColor TextColor() const { return m_color; }
    void SetTextColor(const QColor& color);
    // The still picture behind the label and where the label's corner lies on it, in design
    // pixels. Handed over rather than painted from the window: painting the window for the looks
    // would keep close to a megabyte of painting machinery resident.
    void SetBackdrop(const QImage& picture, const QPoint& corner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QPixmap& look();
    QPixmap renderLook();
    void renderBackdrop(QPixmap& picture) const;
    void forgetLooks();

    QColor m_color;
    QString m_lookText;
    QHash<QRgb, QPixmap> m_looks;
    QImage m_backdrop;
    QPoint m_corner;
};
