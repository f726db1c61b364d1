#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QWidget;

// Whether a window is wholly covered by others. An X server without a compositor says so when
// asked (its visibility events), which Qt does not ask for: a window it maps counts as exposed
// however covered it is. A compositing desktop, Wayland or a platform without a screen never
// reports a window covered, and there the window simply counts as seen.
class WindowCoverWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // `changed` is called each time the window becomes covered or uncovered.
    WindowCoverWatch(QWidget* window, std::function<void()> changed);
    ~WindowCoverWatch() override;

    bool covered() const { return m_covered; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askForVisibility();

    QWidget* m_window;
    std::function<void()> m_changed;
    quint32 m_asked = 0;  // the X window asked about, 0 for none yet
    bool m_covered = false;
};
