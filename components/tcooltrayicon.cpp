#include "tcooltrayicon.h"

#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "guard.h"

std::function<bool()> TCoolTrayIcon::NotificationAreaAvailable =
    QSystemTrayIcon::isSystemTrayAvailable;

TCoolTrayIcon::TCoolTrayIcon(QWidget* owner) : QObject(owner), m_owner(owner), m_tray(this) {
    connect(&m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                guarded([&] { handleActivation(reason, QCursor::pos()); });
            });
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

void TCoolTrayIcon::SetIconVisible(bool visible) {
    m_iconVisible = visible;
    updateIcon();
}

QString TCoolTrayIcon::shownHint() const {
    return m_showHint ? m_hint.left(MaxHintLength) : QString();
}

bool TCoolTrayIcon::iconShown() const {
    return m_iconVisible && !m_icon.isNull() && NotificationAreaAvailable();
}

void TCoolTrayIcon::updateIcon() {
    // Without a notification area, or before there is a picture to show, there is nothing to
    // put there; the program runs on all the same.
    m_tray.setVisible(iconShown());
}

void TCoolTrayIcon::handleActivation(QSystemTrayIcon::ActivationReason reason,
                                     const QPoint& globalPos) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            raiseEvent(OnClick, this);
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
