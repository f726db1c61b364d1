#include "dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "pixelscale.h"
#include "program.h"

namespace {
Dialogs* current = nullptr;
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
    dialogs().message(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok,
                      QMessageBox::Ok);
}

void ShowError(const QString& text) {
    dialogs().message(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok,
                      QMessageBox::Ok);
}
