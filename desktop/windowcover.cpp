/*
 * Asks the X server for a window's visibility events and boils them down to one covered flag,
 * calling the handler when it flips. The widget's own events tell when there is a native window to
 * ask about; the application's native events bring the server's answers. The id last asked about
 * ties the two together.
 */
#include "windowcover.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

xcb_connection_t* xConnection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

WindowCoverWatch::WindowCoverWatch(QWidget* window, std::function<void()> changed)
    : QObject(window), m_window(window), m_changed(std::move(changed)) {
    // Without an X connection no filter is installed, and covered() stays false.
    if (!xConnection()) return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    window->installEventFilter(this);
    // winId() would create a missing native window, so a widget without one waits for its Show or
    // WinIdChange event.
    if (window->testAttribute(Qt::WA_WState_Created)) askForVisibility();
}

WindowCoverWatch::~WindowCoverWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The events Qt selects stay selected: the visibility events are added to them. Each native
// window the widget gets is asked again.
void WindowCoverWatch::askForVisibility() {
    xcb_connection_t* connection = xConnection();
    const auto window = quint32(m_window->winId());
    if (!connection || window == m_asked) return;
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, window);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, cookie, nullptr);
    if (!attributes) return;
    // Setting the mask replaces this client's whole selection, so the bits already selected are
    // read back and kept.
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    free(attributes);
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    m_asked = window;
}

bool WindowCoverWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window &&
        (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show))
        askForVisibility();
    return false;
}

bool WindowCoverWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by SendEvent: 0x0f and 0x8f both match.
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    if (m_asked == 0 || visibility->window != m_asked) return false;
    const bool covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
    // Partly obscured counts as uncovered, so going from there to unobscured calls nothing.
    if (covered != m_covered) {
        m_covered = covered;
        if (m_changed) m_changed();
    }
    return false;
}
