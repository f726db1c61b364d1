#pragma once

#include <QMessageBox>
#include <QString>

// Every modal box of the game goes through the current Dialogs, so that a test can stand in for
// the player and answer the next box itself.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& caption,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;
};

// The boxes of the running program.
class QtDialogs : public Dialogs {
public:
    QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
};

Dialogs& dialogs();
// Replaces the dialogs until called again; nullptr goes back to the real boxes.
void setDialogs(Dialogs* replacement);

// The application title, the caption of the standard error box.
QString applicationTitle();

// A warning with a single OK button.
void ShowWarning(const QString& text);
// The standard error box: stop icon, the application title as caption.
void ShowError(const QString& text);
