#include "dialogs.h"

#include <QApplication>

namespace {
Dialogs* current = nullptr;
}

QMessageBox::StandardButton QtDialogs::message(QMessageBox::Icon icon, const QString& caption,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

Dialogs& dialogs() {
    static QtDialogs real;
    return current ? *current : real;
}

void setDialogs(Dialogs* replacement) {
    current = replacement;
}

QString applicationTitle() {
    return QApplication::applicationDisplayName();
}

void ShowWarning(const QString& text) {
    dialogs().message(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok,
                      QMessageBox::Ok);
}

void ShowError(const QString& text) {
    dialogs().message(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok,
                      QMessageBox::Ok);
}
