#include "tcooltrayicon.h"

#include <qpa/qplatformnativeinterface.h>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include "guard.h"

std::function<bool()> TCoolTrayIcon::NotificationAreaAvailable =
    QSystemTrayIcon::isSystemTrayAvailable;

TCoolTrayIcon::TCoolTrayIcon(QWidget* owner) : QObject(owner), m_owner(owner), m_tray(this) {
    connect(&m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                guarded([&] {
                    handleActivation(reason, QCursor::pos(), QGuiApplication::mouseButtons());
                });
            });
    watchNotificationArea();
}

void TCoolTrayIcon::watchNotificationArea() {
    // The notification area may come after the program: a panel started later at login, or
    // started again. Where the window system's platform announces it, the icon goes there then,
    // on the next turn of the event loop, once Qt's own tray code has heard the news too.
    m_areaChanged.setSingleShot(true);
    m_areaChanged.setInterval(0);
    connect(&m_areaChanged, &QTimer::timeout, this, [this] { notificationAreaChanged(); });
    QObject* platform = QGuiApplication::platformNativeInterface();
    // Qt's platform for the X window system announces it; the others have no such news.
    if (!platform || platform->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)") < 0)
        return;
    connect(platform, SIGNAL(systemTrayWindowChanged(QScreen*)), &m_areaChanged, SLOT(start()));
}

void TCoolTrayIcon::SetIcon(const QIcon& icon) {
    m_icon = icon;
    m_tray.setIcon(icon);
    updateIcon();
}

void TCoolTrayIcon::SetHint(const QString& hint) {
    m_hint = hint;
    m_tray.setToolTip(shownHint());
}

void TCoolTrayIcon::SetShowHint(bool show) {
    m_showHint = show;
    m_tray.setToolTip(shownHint());
}

QString TCoolTrayIcon::shownHint() const {
    return m_showHint ? m_hint.left(MaxHintLength) : QString();
}

bool TCoolTrayIcon::iconShown() const {
    // Both the icon put up and an area for it right now: a panel that has gone took the icon.
    return m_tray.isVisible() && NotificationAreaAvailable();
}

void TCoolTrayIcon::updateIcon() {
    // Without a notification area, or before there is a picture to show, there is nothing to
    // put there; the program runs on all the same.
    m_tray.setVisible(!m_icon.isNull() && NotificationAreaAvailable());
}

void TCoolTrayIcon::handleActivation(QSystemTrayIcon::ActivationReason reason,
                                     const QPoint& globalPos, Qt::MouseButtons held) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            // The icon of the X notification area reports the press; a click counts when the
            // button comes up again over the icon, as everywhere else. Where the desktop reports
            // the whole click, no button is held any more.
            if (held & Qt::LeftButton) {
                m_pressedOn = QApplication::widgetAt(globalPos);
                qApp->installEventFilter(this);
            } else {
                raiseEvent(OnClick, this);
            }
            return;
        case QSystemTrayIcon::Context:
            showContextMenu(globalPos);
            return;
        case QSystemTrayIcon::DoubleClick:
            if (m_popupMenu && m_popupMenu->defaultAction())
                m_popupMenu->defaultAction()->trigger();
            return;
        default:
            return;
    }
}

// Watches the application for the release that ends a click begun on the icon.
bool TCoolTrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType()) return false;
    const auto* release = static_cast<QMouseEvent*>(event);
    if (release->button() != Qt::LeftButton) return false;
    qApp->removeEventFilter(this);
    // The icon took the press, and so takes the release wherever it is: over the icon it is a
    // click, elsewhere the player has changed their mind. A release that goes anywhere else ends
    // a press the icon never saw end.
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == m_pressedOn && widget->rect().contains(release->position().toPoint()))
        guarded([this] { raiseEvent(OnClick, this); });
    m_pressedOn = nullptr;
    return false;
}

void TCoolTrayIcon::showContextMenu(const QPoint& globalPos) {
    // The window comes forward first, so the menu's commands act on a window the player sees;
    // a window hidden in the tray stays hidden.
    QWidget* window = m_owner ? m_owner->window() : nullptr;
    if (window && window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
    if (m_popupMenu) m_popupMenu->popup(globalPos);
}
