#include "windowsize.h"

#include <QActionGroup>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "guard.h"
#include "pixelscale.h"

TWindowSize::TWindowSize(QWidget* window, QMenu* menu) : QObject(window), m_window(window) {
    QMenu* sizes = menu->addMenu(QStringLiteral("Si&ze"));
    auto* group = new QActionGroup(sizes);
    for (int factor = 1; factor <= Largest; ++factor) {
        QAction* item = sizes->addAction(QStringLiteral("&%1x").arg(factor));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, factor] { choose(factor); });
        m_items[factor - 1] = item;
    }
    const std::pair<QKeyCombination, int> keys[] = {{Qt::CTRL | Qt::Key_Plus, +1},
                                                    {Qt::CTRL | Qt::Key_Equal, +1},
                                                    {Qt::CTRL | Qt::Key_Minus, -1}};
    for (auto [key, step] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        connect(shortcut, &QShortcut::activated, this, [this, step] { choose(m_factor + step); });
    }
    // The window is as designed until the stored choice is read: scaling it here would be done
    // again at once, at start-up.
    Item(m_factor)->setChecked(true);
}

void TWindowSize::SetFactor(int factor) {
    m_factor = qBound(1, factor, Largest);
    Item(m_factor)->setChecked(true);
    setPixelScale(m_window, m_factor);
    keepOnScreen();
}

void TWindowSize::choose(int factor) {
    guarded([&] {
        const int before = m_factor;
        SetFactor(factor);
        if (m_factor != before && OnChange) OnChange();
    });
}

void TWindowSize::ReadSetting(const QString& stored) {
    const bool chosen = stored.size() == 1 && stored[0] >= QLatin1Char('1') &&
                        stored[0] <= QLatin1Char('0' + Largest);
    SetFactor(chosen ? stored.toInt() : screenFactor());
}

int TWindowSize::fittingFactor(int height, int availableHeight) {
    int factor = 1;
    while (factor < Largest && (factor + 1) * height * 2 <= availableHeight) ++factor;
    return factor;
}

int TWindowSize::screenFactor() const {
    const QScreen* screen = m_window->screen();
    if (!screen) return 1;
    const int designHeight = m_window->height() / pixelScale(m_window);
    return fittingFactor(designHeight, screen->availableGeometry().height());
}

// A window grown past the edge of its screen is brought back onto it, top left first.
void TWindowSize::keepOnScreen() {
    const QScreen* screen = m_window->screen();
    if (!screen || !m_window->isVisible()) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(qMax(area.left(), qMin(to.x(), area.right() + 1 - frame.width())));
    to.setY(qMax(area.top(), qMin(to.y(), area.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) m_window->move(to);
}
