#include "tgraphiccontrol.h"

#include <QPaintEvent>
#include <QPainter>

#include "guard.h"

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.Canvas().OnChange = [this](const QRect& rect) {
        update(scaledUp(rect, pixelScale(this)));
    };
}

bool TGraphicControl::SetSize(int width, int height) {
    if (width == Width() && height == Height() && width == m_surface.Width() &&
        height == m_surface.Height())
        return false;
    resize(QSize(width, height) * pixelScale(this));
    m_surface.SetSize(width, height);
    // A control whose size changes is drawn anew.
    Paint();
    return true;
}

void TGraphicControl::paintEvent(QPaintEvent* event) {
    const int factor = pixelScale(this);
    const QRect source = coveringDesign(event->rect(), factor);
    QPainter p(this);
    // Whole squares of the same colour, also where the desktop scales on top of us.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(scaledUp(source, factor), m_surface.image(), source);
}

void TGraphicControl::resizeEvent(QResizeEvent*) {
    // A layout or the window system may resize us too; the canvas follows and is drawn anew.
    // A new factor alone keeps the canvas as it is.
    if (m_surface.Width() == Width() && m_surface.Height() == Height()) return;
    m_surface.SetSize(Width(), Height());
    guarded([this] { Paint(); });
}
