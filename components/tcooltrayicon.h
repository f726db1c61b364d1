#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <functional>

#include "tnotifyevent.h"

class QMenu;
class QWidget;

// The program's icon in the notification area, from creation until destruction. A left click
// raises OnClick when the button is released over the icon; the right button brings the owner
// window forward and opens the popup menu at the mouse; a double click runs the menu's default
// item. Where the desktop has no notification area the program goes on without an icon.
class TCoolTrayIcon : public QObject {
public:
    // The system shows at most this many characters of a hint.
    static constexpr int MaxHintLength = 63;

    explicit TCoolTrayIcon(QWidget* owner = nullptr);

    QIcon Icon() const { return m_icon; }
    void SetIcon(const QIcon& icon);
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show);
    void SetPopupMenu(QMenu* menu) { m_popupMenu = menu; }

    TNotifyEvent OnClick;

    // What the system reports of the mouse on the icon, with the mouse's screen position and the
    // buttons held at that moment. The real icon calls this; a test may call it without a
    // notification area.
    void handleActivation(QSystemTrayIcon::ActivationReason reason, const QPoint& globalPos,
                          Qt::MouseButtons held = Qt::NoButton);
    // The text the system is given as the icon's hint.
    QString shownHint() const;
    // Whether the icon is in the notification area now: only while it is, can a window hidden
    // to the tray be brought back by a click on it.
    bool iconShown() const;
    // A notification area came or went; the window system reports it where it can, a test may
    // call this itself.
    void notificationAreaChanged() { updateIcon(); }

    // Whether the desktop has a notification area. Tests stand in for the desktop.
    static std::function<bool()> NotificationAreaAvailable;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showContextMenu(const QPoint& globalPos);
    void updateIcon();
    void watchNotificationArea();

    QWidget* m_owner;
    QSystemTrayIcon m_tray;
    QTimer m_areaChanged;
    QIcon m_icon;
    QString m_hint;
    bool m_showHint = true;
    QPointer<QMenu> m_popupMenu;
    QPointer<QWidget> m_pressedOn;  // the icon's own window, while a press on it waits for its end
};
