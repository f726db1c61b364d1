#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "tbitmap.h"
#include "tfont.h"
#include "tnotifyevent.h"

class QMenu;

// A mouse-move handler: the sender, the held modifier keys and the place within the control
// (in design pixels).
using TMouseMoveEvent =
    std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

// A push button drawn from three pictures: up, down (held by the left button) and mouse-over.
// Pixels of the transparent colour are left out, so the window's skin shows around the shape.
class TBI_ImageButton : public QWidget {
public:
    explicit TBI_ImageButton(QWidget* owner = nullptr);

    // The faces; a caller may load into them and then Repaint. An empty down or mouse-over face
    // shows the up face.
    TBitmap& UpImage() { return m_up; }
    TBitmap& DownImage() { return m_down; }
    TBitmap& MouseOverImage() { return m_over; }

    void SetTransparentColor(TColor color);
    void SetTransparent(bool transparent);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    // The gap between the face and the caption.
    void SetSpacing(int spacing);
    void SetFlat(bool flat);
    void SetBevelWidth(int width);
    void SetGrayedInactive(bool grayed);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);
    void SetDropDownMenu(QMenu* menu);
    // What a click does: opens the drop-down menu, or raises OnClick if the button is enabled.
    // For a press that comes from elsewhere than the mouse, the keyboard's or a screen reader's.
    void Click();

    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;

    void Repaint() { repaint(); }

    // Where the face and the caption land within the control, in design pixels.
    QRect faceRect() const;
    QRect captionRect() const;
    // The caption's font as drawn, in design pixels: the set one, or smaller where a longer
    // caption than the design's would not fit its place.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const TBitmap& currentFace() const;
    bool pressedLook() const;
    QImage faceImage() const;
    void drawBevel(QPainter& painter) const;
    void showDropDownMenu();
    void applyHint();
    void menuClosed();

    TBitmap m_up, m_down, m_over;
    TColor m_transparentColor = clGray;
    bool m_transparent = true;
    bool m_stretch = false;
    QString m_caption;
    TFont m_font;
    int m_spacing = 4;
    bool m_flat = true;
    int m_bevelWidth = 0;
    bool m_grayedInactive = true;
    QString m_hint;
    bool m_showHint = true;
    QPointer<QMenu> m_dropDownMenu;
    bool m_mouseOver = false;
    bool m_held = false;
    bool m_menuOpen = false;
};
