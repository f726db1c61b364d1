#include "windowsize.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include "guard.h"
#include "pixelscale.h"
#include "scaledstyle.h"

WindowSize::WindowSize(QWidget* window, QMenu* menu, QAction* larger, QAction* smaller)
    : QObject(window), m_window(window), m_menu(menu), m_larger(larger), m_smaller(smaller) {
    QMenu* sizes = menu->addMenu(tr("Si&ze"));
    auto* group = new QActionGroup(sizes);
    for (int factor = 1; factor <= Largest; ++factor) {
        QAction* item = sizes->addAction(QStringLiteral("&%1x").arg(factor));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, factor] { choose(factor); });
        m_items[factor - 1] = item;
    }
    // The sizes that do not fit the screen the window is on now are greyed.
    connect(sizes, &QMenu::aboutToShow, this, [this] { showFactor(); });
    // The steps, named where a player looks for their keys.
    sizes->addSeparator();
    sizes->addAction(m_larger);
    sizes->addAction(m_smaller);
    // The window is as designed until the stored choice is read: scaling it here would be done
    // again at once, at start-up.
    showFactor();
}

void WindowSize::showFactor() {
    const int fitting = qMax(m_factor, fittingFactor(design(), roomOnScreen()));
    item(m_factor)->setChecked(true);
    for (int factor = 1; factor <= Largest; ++factor) item(factor)->setEnabled(factor <= fitting);
    m_larger->setEnabled(m_factor < fitting);
    m_smaller->setEnabled(m_factor > 1);
}

void WindowSize::setFactor(int factor) {
    m_factor = qBound(1, factor, Largest);
    showFactor();
    setPixelScale(m_window, m_factor);
    scaleMenus();
    keepOnScreen();
}

void WindowSize::step(int steps) {
    choose(m_factor + steps);
}

void WindowSize::choose(int factor) {
    guarded([&] {
        const int before = m_factor;
        const int fitting = qMax(before, fittingFactor(design(), roomOnScreen()));
        setFactor(qMin(factor, fitting));
        if (m_factor == before) return;
        m_setting = QString::number(m_factor);
        if (onChange) onChange();
    });
}

void WindowSize::readSetting(const QString& stored) {
    const bool chosen = stored.size() == 1 && stored[0] >= QLatin1Char('1') &&
                        stored[0] <= QLatin1Char('0' + Largest);
    const QSize room = roomOnScreen();
    if (chosen) {
        m_setting = stored;
        setFactor(qMin(stored.toInt(), fittingFactor(design(), room)));
    } else {
        setFactor(firstStartFactor(design(), room));
        m_setting = QString::number(m_factor);
    }
}

int WindowSize::fittingFactor(QSize design, QSize area) {
    int factor = 1;
    while (factor < Largest && (factor + 1) * design.width() <= area.width() &&
           (factor + 1) * design.height() <= area.height())
        ++factor;
    return factor;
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
        menu->setFont(rescaled(QApplication::font(menu), 1, m_factor));
    }
}

QSize WindowSize::design() const {
    return designSize(m_window);
}

QSize WindowSize::roomOnScreen() const {
    const QScreen* screen = m_window->screen();
    if (!screen) return design();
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
