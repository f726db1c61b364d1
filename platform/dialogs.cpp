#include "dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVBoxLayout>

#include "pixelscale.h"
#include "program.h"

namespace {

Dialogs* current = nullptr;

// The desktop's own look, with a mark where it shows no focus of its own: on a default button,
// which many looks draw alike focused or not, on a checked tool button, and around a list that
// has nothing current yet. The mark is a ring in the selection colour, as wide as a pixel of the
// program's windows.
class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus)) return;
        if (element == CE_PushButton) drawMark(painter, insideBevel(option->rect), *option);
        // A list's frame, around the part that scrolls.
        else if (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget))
            drawMark(painter, option->rect, *option);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ToolButton && option->state & State_HasFocus)
            drawMark(painter, option->rect, *option);
    }

private:
    // Clear of the rounded corners of a button's bevel.
    static QRect insideBevel(const QRect& button) {
        const int gap = 3 * programPixelScale();
        return button.adjusted(gap, gap, -gap, -gap);
    }

    static void drawMark(QPainter* painter, const QRect& place, const QStyleOption& option) {
        const int width = programPixelScale();
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.color(QPalette::Active, QPalette::Highlight));
        const QRect inner = place.adjusted(width, width, -width, -width);
        painter->drawRect(QRect(place.topLeft(), QSize(place.width(), width)));
        painter->drawRect(QRect(place.left(), inner.bottom() + 1, place.width(), width));
        painter->drawRect(QRect(place.left(), inner.top(), width, inner.height()));
        painter->drawRect(QRect(inner.right() + 1, inner.top(), width, inner.height()));
        painter->restore();
    }
};

QStyle* focusMarkStyle() {
    // One for the program, made from the style the program runs with; it goes with the program.
    static QPointer<QStyle> style;
    if (!style) {
        style = new FocusMarkStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

void showFocusAtOnce(QWidget& box) {
    // Qt shows the focus only once Tab has been pressed in a window; a player who opened the box
    // from the keyboard must see at once where Return and Space go.
    box.setAttribute(Qt::WA_KeyboardFocusChange);
    QStyle* style = focusMarkStyle();
    for (QWidget* control : box.findChildren<QWidget*>())
        if (control->focusPolicy() & Qt::TabFocus) control->setStyle(style);
}

QMessageBox::StandardButton QtDialogs::message(QMessageBox::Icon icon, const QString& caption,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    // Asked from the tray while the game window hides, the box is the only window: closing it
    // must not end the program.
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    followProgramScale(&box);
    showFocusAtOnce(box);
    if (const int factor = programPixelScale(); factor > 1 && !box.iconPixmap().isNull())
        box.setIconPixmap(box.iconPixmap().scaled(box.iconPixmap().size() * factor,
                                                  Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return QMessageBox::StandardButton(box.exec());
}

int QtDialogs::exec(QDialog& dialog) {
    return dialog.exec();
}

std::optional<QString> QtDialogs::inputBox(const QString& caption, const QString& prompt,
                                           const QString& text, int maxLength) {
    QDialog box(QApplication::activeWindow());
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(prompt, &box);
    label->setTextFormat(Qt::PlainText);
    auto* field = new QLineEdit(text, &box);
    field->setMaxLength(maxLength);
    field->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    box.setMinimumWidth(260 * programPixelScale());
    followProgramScale(&box);
    showFocusAtOnce(box);
    box.adjustSize();
    centreOnScreen(box);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return field->text();
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QApplication::primaryScreen();
    if (!screen) return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

TOkDialog::TOkDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TOkDialog::setOkButton(QPushButton* ok) {
    m_ok = ok;
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    showFocusAtOnce(*this);
}

void TOkDialog::showEvent(QShowEvent* event) {
    // As large as the game's window is shown now, which may have changed since the last time.
    followPixelScale(this);
    centreOnScreen(*this);
    if (m_ok) m_ok->setFocus();
    QDialog::showEvent(event);
}

Dialogs& dialogs() {
    static QtDialogs real;
    return current ? *current : real;
}

void setDialogs(Dialogs* replacement) {
    current = replacement;
}

QString applicationTitle() {
    return Application.Title;
}

void ShowWarning(const QString& text) {
    dialogs().message(QMessageBox::Warning, QCoreApplication::translate("Dialogs", "Warning"), text,
                      QMessageBox::Ok, QMessageBox::Ok);
}

void ShowError(const QString& text) {
    dialogs().message(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok,
                      QMessageBox::Ok);
}
