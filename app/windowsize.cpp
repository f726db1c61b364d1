#include "windowsize.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "guard.h"
#include "pixelscale.h"
#include "scaledstyle.h"

namespace {

// Around the window's design while it covers the screen: black, darker than any tone of the skin,
// so that the skin's own rim reads as the edge of the game.
const QColor Surround = Qt::black;

// Stored sizes above this are no choice a player made: no screen holds them.
constexpr int LargestStored = 64;

}  // namespace

WindowSize::WindowSize(QWidget* window, QMenu* menu, QAction* larger, QAction* smaller,
                       QAction* fullScreen, QAction* leave)
    : QObject(window),
      m_window(window),
      m_menu(menu),
      m_sizes(menu->addMenu(tr("Si&ze"))),
      m_larger(larger),
      m_smaller(smaller),
      m_fullScreenItem(fullScreen),
      m_leave(leave),
      m_design(designSize(window)) {
    // The steps, named where a player looks for their keys, below the sizes.
    m_sizes->addSeparator();
    m_sizes->addAction(m_larger);
    m_sizes->addAction(m_smaller);
    m_fullScreenItem->setCheckable(true);
    // The sizes that fit the screen the window is on now are offered.
    connect(m_sizes, &QMenu::aboutToShow, this, [this] { showFactor(); });
    m_window->installEventFilter(this);
    // The window is as designed until the stored choice is read: scaling it here would be done
    // again at once, at start-up.
    showFactor();
}

QAction* WindowSize::item(int factor) const {
    if (factor < 1 || size_t(factor) > m_items.size()) return nullptr;
    QAction* item = m_items[size_t(factor - 1)];
    return item->isVisible() ? item : nullptr;
}

// The sizes from 1x to `largest`, in order above the steps; those above it hidden.
void WindowSize::offerSizes(int largest) {
    auto* group = m_items.empty() ? new QActionGroup(m_sizes) : m_items.front()->actionGroup();
    QAction* separator = m_sizes->actions().value(int(m_items.size()));
    for (int factor = int(m_items.size()) + 1; factor <= largest; ++factor) {
        auto* item = new QAction(QStringLiteral("&%1x").arg(factor), m_sizes);
        item->setCheckable(true);
        group->addAction(item);
        m_sizes->insertAction(separator, item);
        connect(item, &QAction::triggered, this, [this, factor] { choose(factor); });
        m_items.push_back(item);
    }
    for (size_t i = 0; i < m_items.size(); ++i) m_items[i]->setVisible(int(i) < largest);
}

void WindowSize::showFactor() {
    const int fitting = qMax(m_factor, fittingFactor(m_design, roomOnScreen()));
    offerSizes(fitting);
    item(m_factor)->setChecked(true);
    // Nothing is larger than the screen; a smaller window is the one the player had.
    m_larger->setEnabled(!m_fullScreen && m_factor < fitting);
    m_smaller->setEnabled(m_fullScreen || m_factor > 1);
    m_fullScreenItem->setChecked(m_fullScreen);
    m_leave->setEnabled(m_fullScreen);
}

void WindowSize::setFactor(int factor) {
    m_factor = qBound(1, factor, fittingFactor(m_design, roomOnScreen()));
    showFactor();
    if (m_fullScreen) return;
    setPixelScale(m_window, m_factor);
    scaleMenus();
    keepOnScreen();
}

void WindowSize::step(int steps) {
    if (!m_fullScreen)
        choose(m_factor + steps);
    else if (steps < 0)
        chooseFullScreen(false);
}

// A size chosen while the window covers the screen is the window the player wants back.
void WindowSize::choose(int factor) {
    guarded([&] {
        const int before = m_factor;
        const bool wasFullScreen = m_fullScreen;
        const int fitting = qMax(before, fittingFactor(m_design, roomOnScreen()));
        m_factor = qBound(1, factor, fitting);
        setFullScreen(false);
        if (!wasFullScreen) setFactor(m_factor);
        if (m_factor == before && !wasFullScreen) return;
        m_setting = QString::number(m_factor);
        if (onChange) onChange();
    });
}

void WindowSize::chooseFullScreen(bool on) {
    guarded([&] {
        if (on == m_fullScreen) return;
        setFullScreen(on);
        if (onChange) onChange();
    });
}

void WindowSize::setFullScreen(bool on) {
    if (on == m_fullScreen) return;
    m_fullScreen = on;
    if (on) {
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
        // The window system gives the window the screen when it will; the screen's size is what
        // it is asked for.
        const QScreen* screen = m_window->screen();
        fillScreen(screen ? screen->geometry().size() : m_window->size());
    } else {
        // Resized once, to its own size, rather than scaled from the screen's.
        setPixelScale(m_window, m_factor, false);
        setPixelOrigin(m_window, QPoint());
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
        m_window->setFixedSize(m_design * m_factor);
        keepOnScreen();
    }
    showFactor();
    scaleMenus();
}

// The design at the largest whole factor that fits `area`, in its middle.
void WindowSize::fillScreen(QSize area) {
    const int factor = fittingFactor(m_design, area);
    // The window system, not the design, sizes a window that covers the screen.
    setPixelScale(m_window, factor, false);
    const QSize rest = area - m_design * factor;
    setPixelOrigin(m_window, QPoint(rest.width() / 2, rest.height() / 2));
    m_window->update();
}

bool WindowSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || !m_fullScreen) return false;
    if (event->type() == QEvent::Resize) {
        fillScreen(m_window->size());
        scaleMenus();
    } else if (event->type() == QEvent::Paint) {
        // The surround first; the controls are painted over it.
        QPainter(m_window).fillRect(m_window->rect(), Surround);
    }
    return false;
}

void WindowSize::readSetting(const QString& stored) {
    bool number = false;
    const int factor = stored.toInt(&number);
    const bool chosen =
        number && factor >= 1 && factor <= LargestStored && QString::number(factor) == stored;
    const QSize room = roomOnScreen();
    if (chosen) {
        m_setting = stored;
        setFactor(qMin(factor, fittingFactor(m_design, room)));
    } else {
        setFactor(firstStartFactor(m_design, room));
        m_setting = QString::number(m_factor);
    }
}

int WindowSize::fittingFactor(QSize design, QSize area) {
    const int across = area.width() / qMax(1, design.width());
    const int down = area.height() / qMax(1, design.height());
    return qMax(1, qMin(across, down));
}

int WindowSize::firstStartFactor(QSize design, QSize area) {
    return fittingFactor(design, QSize(area.width(), area.height() * 3 / 4));
}

// The options menu and its submenus, which the window's own scaling does not reach: each is a
// window of its own, measured in the look that makes room for what it draws at this size.
void WindowSize::scaleMenus() {
    QList<QMenu*> menus = m_menu->findChildren<QMenu*>();
    menus.append(m_menu);
    for (QMenu* menu : menus) {
        if (menu->style() != scaledStyle()) menu->setStyle(scaledStyle());
        menu->setFont(rescaled(QApplication::font(menu), 1, pixelScale(m_window)));
    }
}

QSize WindowSize::roomOnScreen() const {
    const QScreen* screen = m_window->screen();
    if (!screen) return m_design;
    // A frame the window system draws around the window takes room too; the game's own window
    // has none, but a desktop may still add one.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    return screen->availableGeometry().size() - frame;
}

// A window grown past the edge of its screen is brought back onto it, top left first.
void WindowSize::keepOnScreen() {
    const QScreen* screen = m_window->screen();
    if (!screen || !m_window->isVisible()) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(qMax(area.left(), qMin(to.x(), area.right() + 1 - frame.width())));
    to.setY(qMax(area.top(), qMin(to.y(), area.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) m_window->move(to);
}
