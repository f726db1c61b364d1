// The game on a desktop that scales: run once for each scale a desktop may have (QT_SCALE_FACTOR,
// or a screen of more dots per inch), as CTest sets them. Whatever the scale, every text the
// window draws is laid out in the window's design pixels, fits its control, and is drawn where
// its layout says, at the size of the design enlarged; the menus and boxes grow with the window.
#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "mainformfixture.h"
#include "pixelscale.h"
#include "tpreparedlabel.h"
#include "windowsize.h"

namespace {

// One text as a control draws it, in the window's pixels.
struct DrawnText {
    QString control;
    QString text;
    QRect area;  // where the control sets it
    QFont font;  // as large as it is set in the window's pixels
    int flags;
    QColor color;
};

QRect inWindow(const QWidget* control, const QRect& rect) {
    return rect.translated(control->mapTo(control->window(), QPoint()));
}

DrawnText labelText(const QLabel* label, const QColor& color) {
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    return {label->objectName(),
            label->text(),
            inWindow(label, area),
            label->font(),
            int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
            color};
}

DrawnText captionText(const TBI_ImageButton* button) {
    const int factor = pixelScale(button);
    QFont font = button->Font().qfont();
    font.setPixelSize(font.pixelSize() * factor);
    return {button->objectName(),
            button->Caption(),
            inWindow(button, scaledUp(button->captionRect(), factor)),
            font,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            button->isEnabled() ? toQColor(button->Font().Color) : toQColor(clGray)};
}

// The pixels of `shot` (taken at the screen's own resolution) close to `color` inside `area`, as
// the rectangle of window pixels they cover.
QRectF inkOf(const QImage& shot, const QRect& area, const QColor& color) {
    const qreal ratio = shot.devicePixelRatio();
    const QRect pixels(
        QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
        QPoint(qCeil((area.right() + 1) * ratio) - 1, qCeil((area.bottom() + 1) * ratio) - 1));
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = pixels.top(); y <= pixels.bottom() && y < shot.height(); ++y)
        for (int x = pixels.left(); x <= pixels.right() && x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) >
                60)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    return QRectF(left / ratio, top / ratio, (right - left + 1) / ratio,
                  (bottom - top + 1) / ratio);
}

class DesktopScale : public MainFormTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        writeFile("Tumblor.ini",
                  QStringLiteral("[Options]\r\nSize=%1\r\n").arg(GetParam()).toUtf8());
        startProgram();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        finishStart();
        ASSERT_EQ(pixelScale(form.get()), GetParam()) << "the screen is too small for the test";
    }

    std::vector<DrawnText> windowTexts() {
        Ui::TMainForm1& u = ui();
        const auto color = [](const QLabel* label) {
            return label->palette().color(QPalette::WindowText);
        };
        return {labelText(u.TitleLabel1, color(u.TitleLabel1)),
                labelText(u.StatusbarLabel1, color(u.StatusbarLabel1)),
                labelText(u.Label1, color(u.Label1)),
                labelText(u.MsgPanel1, u.MsgPanel1->TextColor()),
                captionText(u.StartButton1),
                captionText(u.PauseButton1)};
    }
};

// The text alone, set in its area as the control's layout says, on a picture of the screen's
// resolution that no edge clips: where its ink would lie if nothing were cut.
QRectF unclippedInk(const DrawnText& drawn, qreal ratio) {
    const QRect room = drawn.area.adjusted(-40, -40, 40, 40);
    QImage picture((QSizeF(room.size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.translate(-room.topLeft());
        painter.setFont(drawn.font);
        painter.setPen(drawn.color);
        painter.drawText(drawn.area, drawn.flags, drawn.text);
    }
    return inkOf(picture, QRect(QPoint(), room.size()), drawn.color).translated(room.topLeft());
}

TEST_P(DesktopScale, EveryTextFitsItsControlWholeAndAsLargeAsTheDesignSays) {
    const qreal ratio = form->devicePixelRatioF();
    // The message that takes two lines is the one to check.
    ui().MsgPanel1->setText(QStringLiteral("Press F2 to Start"));
    ui().MsgPanel1->show();
    const QImage shot = form->grab().toImage();
    ASSERT_DOUBLE_EQ(shot.devicePixelRatio(), ratio);
    for (const DrawnText& drawn : windowTexts()) {
        if (!form->findChild<QWidget*>(drawn.control)->isVisible()) continue;
        SCOPED_TRACE(drawn.control.toStdString() + " \"" + drawn.text.toStdString() + "\" at " +
                     std::to_string(ratio));
        ASSERT_FALSE(drawn.text.isEmpty());
        const int width =
            QFontMetrics(drawn.font).boundingRect(drawn.area, drawn.flags, drawn.text).width();
        EXPECT_LE(width, drawn.area.width()) << "the text is wider than its place";
        const QRectF whole = unclippedInk(drawn, ratio);
        EXPECT_TRUE(QRectF(drawn.area).contains(whole))
            << "the text reaches past its control, to " << whole.bottom() << " for "
            << drawn.area.bottom();
        // Cut, or set larger than its layout says, it shows other ink than the whole text.
        const QRectF shown = inkOf(shot, drawn.area.adjusted(-3, -3, 3, 3), drawn.color);
        // Glyphs fall on the screen's own pixels: at a fractional scale a line set by another
        // hand may come out a device pixel or two longer or shorter.
        const qreal slack = 2.0 / ratio + whole.width() / 100;
        const auto box = [](const QRectF& r) {
            return std::to_string(r.left()) + "," + std::to_string(r.top()) + " to " +
                   std::to_string(r.right()) + "," + std::to_string(r.bottom());
        };
        EXPECT_TRUE(std::abs(shown.left() - whole.left()) <= slack &&
                    std::abs(shown.top() - whole.top()) <= slack &&
                    std::abs(shown.right() - whole.right()) <= slack &&
                    std::abs(shown.bottom() - whole.bottom()) <= slack)
            << "shown over " << box(shown) << ", the whole text over " << box(whole);
    }
}

TEST_P(DesktopScale, TheMenusGrowWithTheWindow) {
    const int factor = GetParam();
    QList<QMenu*> menus = form->PopupMenu1->findChildren<QMenu*>();
    menus.append(form->PopupMenu1);
    for (QMenu* menu : menus) {
        const QFont usual = QApplication::font(menu);
        EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), usual.pointSizeF() * factor)
            << menu->title().toStdString();
    }
}

// The real boxes, answered as soon as they show; what each looked like is kept.
TEST_P(DesktopScale, TheBoxesGrowWithTheWindow) {
    const int factor = GetParam();
    setDialogs(nullptr);
    std::vector<std::pair<QString, qreal>> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible()) return;
        seen.emplace_back(box->metaObject()->className(), box->font().pointSizeF());
        if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    });
    poll.start(10);
    ShowError(QStringLiteral("Unable to write to /nowhere/Tumblor.ini"));
    ::dialogs().inputBox(QStringLiteral("Classified"), QStringLiteral("Your name:"), {}, 20);
    setDialogs(&dialogs);
    const qreal usual = QApplication::font().pointSizeF();
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [kind, size] : seen)
        EXPECT_DOUBLE_EQ(size, usual * factor) << kind.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopScale, testing::Values(1, 2),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

}  // namespace
