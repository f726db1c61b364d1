#include "tgraphiccontrol.h"

#include <QPaintEvent>
#include <QPainter>

#include "guard.h"

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.Canvas().OnChange = [this](const QRect& rect) { update(rect); };
}

bool TGraphicControl::SetSize(int width, int height) {
    if (width == Width() && height == Height() && width == m_surface.Width() &&
        height == m_surface.Height())
        return false;
    resize(width, height);
    m_surface.SetSize(width, height);
    // A control whose size changes is drawn anew.
    Paint();
    return true;
}

void TGraphicControl::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), m_surface.image(), event->rect());
}

void TGraphicControl::resizeEvent(QResizeEvent*) {
    // A layout or the window system may resize us too; the canvas follows and is drawn anew.
    if (m_surface.Width() == width() && m_surface.Height() == height()) return;
    m_surface.SetSize(width(), height());
    guarded([this] { Paint(); });
}
