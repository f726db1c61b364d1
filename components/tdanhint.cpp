#include "tdanhint.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include "guard.h"
#include "pixelscale.h"
#include "tnewhint.h"

namespace {

// The hint a control shows: its own, or else that of the nearest control around it.
QString hintOf(const QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (!widget->toolTip().isEmpty()) return widget->toolTip();
    return QString();
}

}  // namespace

TDanHint::TDanHint(QObject* owner)
    : QObject(owner),
      m_color(fromQColor(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase))),
      m_window(std::make_unique<TNewHint>(*this)),
      m_pause(currentClock().newCountdown(CountdownKind::Single,
                                          [this] { guarded([this] { pauseElapsed(); }); })),
      m_hide(currentClock().newCountdown(CountdownKind::Single, [this] { m_window->hide(); })) {
    m_font.Name = QStringLiteral("Arial");
    m_font.Height = -11;
    m_font.Italic = true;
}

TDanHint::~TDanHint() {
    SetHintActive(false);
}

void TDanHint::SetHintActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    cancelHint();
    if (!qApp) return;
    if (active)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TDanHint::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget == m_window.get()) return false;
    switch (event->type()) {
        case QEvent::ToolTip:
            // A control with a hint that a balloon can explain keeps the plain tooltip away.
            // Others keep theirs: the tray icon's window, never active, would show none.
            return !widget->toolTip().isEmpty() && explains(widget);
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Only the first delivery counts: the copies handed on to the parents would make
            // the mouse seem to jump from the control to its window.
            if (mouse->spontaneous() && mouse->buttons() == Qt::NoButton)
                mouseMoved(widget, mouse->globalPosition().toPoint());
            return false;
        }
        case QEvent::Leave:
            if (isOnControl(widget)) cancelHint();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
            dismissHint();
            return false;
        default:
            return false;
    }
}

bool TDanHint::explains(const QWidget* widget) {
    // Like any tooltip, a balloon speaks only to the window the player is working in.
    return widget->window()->isActiveWindow();
}

bool TDanHint::isOnControl(QWidget* leaving) const {
    return m_control && (leaving == m_control || leaving->isAncestorOf(m_control));
}

void TDanHint::mouseMoved(QWidget* widget, const QPoint& globalPos) {
    if (widget != m_control) {
        cancelHint();
        m_control = widget;
    } else if (globalPos == m_mousePos) {
        return;
    }
    m_mousePos = globalPos;
    if (m_done) return;
    m_pause->start(m_pauseTime);
}

void TDanHint::pauseElapsed() {
    if (!m_control || !m_control->isVisible() || !explains(m_control)) return;
    const QString text = hintOf(m_control);
    if (text.isEmpty()) return;
    m_done = true;
    m_window->ActivateHint(m_mousePos, text, pixelScale(m_control));
    if (m_hidePause > 0) m_hide->start(m_hidePause);
}

void TDanHint::cancelHint() {
    m_pause->stop();
    m_hide->stop();
    m_window->hide();
    m_control = nullptr;
    m_done = false;
}

void TDanHint::dismissHint() {
    m_pause->stop();
    m_hide->stop();
    m_window->hide();
    m_done = true;
}
