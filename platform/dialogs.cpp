#include "dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "pixelscale.h"
#include "program.h"
#include "scaledstyle.h"

namespace {

Dialogs* current = nullptr;

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QMessageBox::Icon icon, const QString& caption,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) {
    auto box =
        std::make_unique<QMessageBox>(icon, caption, text, buttons, QApplication::activeWindow());
    // Asked from the tray while the game window hides, the box is the only window: closing it
    // must not end the program.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(defaultButton);
    followProgramScale(box.get());
    showFocusAtOnce(*box);
    if (const int factor = programPixelScale(); factor > 1 && !box->iconPixmap().isNull())
        box->setIconPixmap(box->iconPixmap().scaled(box->iconPixmap().size() * factor,
                                                    Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The box sizes itself to its layout each time it shows: the title's room lies across its
    // first row, beside the icon and the text, and takes no height of its own.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(caption), 0), 0, 0, 1, grid->columnCount());
    return box;
}

std::unique_ptr<QDialog> makeInputBox(const QString& caption, const QString& prompt,
                                      const QString& text, int maxLength) {
    auto box = std::make_unique<QDialog>(QApplication::activeWindow());
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(box.get());
    auto* label = new QLabel(prompt, box.get());
    label->setTextFormat(Qt::PlainText);
    auto* field = new QLineEdit(text, box.get());
    field->setMaxLength(maxLength);
    field->selectAll();
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, box.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, box.get(), &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    box->setMinimumWidth(qMax(260 * programPixelScale(), titleBarWidth(caption)));
    followProgramScale(box.get());
    showFocusAtOnce(*box);
    box->adjustSize();
    centreOnScreen(*box);
    return box;
}

int titleBarWidth(const QString& title) {
    // The window manager draws the title in the desktop's font, most of them bold, at the
    // desktop's size whatever the program's factor. Beside it go the frame's icon and its
    // minimize, maximize and close buttons, with gaps and borders: Openbox's default theme takes
    // 110 pixels for them at 100 dpi. 120 is an allowance for themes of somewhat larger buttons,
    // not a measure of the one in use, which the program cannot know.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtonsRoom;
}

QMessageBox::StandardButton QtDialogs::message(QMessageBox::Icon icon, const QString& caption,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) {
    return QMessageBox::StandardButton(
        makeMessageBox(icon, caption, text, buttons, defaultButton)->exec());
}

int QtDialogs::exec(QDialog& dialog) {
    return dialog.exec();
}

std::optional<QString> QtDialogs::inputBox(const QString& caption, const QString& prompt,
                                           const QString& text, int maxLength) {
    const std::unique_ptr<QDialog> box = makeInputBox(caption, prompt, text, maxLength);
    if (box->exec() != QDialog::Accepted) return std::nullopt;
    return box->findChild<QLineEdit*>()->text();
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
    const int before = pixelScale(this);
    followPixelScale(this);
    if (pixelScale(this) != before) sizeChanged();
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
