#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <memory>
#include <optional>

// Every modal box of the game goes through the current Dialogs, so that a test can stand in for
// the player and answer the next box itself.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& caption,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;
    // Shows a window of the game modally; returns its result.
    virtual int exec(QDialog& dialog) = 0;
    // A one-line text entry; nothing when the player cancels or closes it.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& text, int maxLength) = 0;
};

// The boxes of the running program.
class QtDialogs : public Dialogs {
public:
    QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    int exec(QDialog& dialog) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& text, int maxLength) override;
};

// The boxes QtDialogs shows, made and ready but not shown.
std::unique_ptr<QMessageBox> makeMessageBox(QMessageBox::Icon icon, const QString& caption,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
// The one-line text entry; its field is its only QLineEdit.
std::unique_ptr<QDialog> makeInputBox(const QString& caption, const QString& prompt,
                                      const QString& text, int maxLength);

// The width of a window whose title bar holds `title` whole, beside the frame's buttons, as
// window managers draw them; a box is made at least that wide.
inline constexpr int TitleBarButtonsRoom = 120;
int titleBarWidth(const QString& title);

Dialogs& dialogs();
// Replaces the dialogs until called again; nullptr goes back to the real boxes.
void setDialogs(Dialogs* replacement);

// Places a window in the middle of the screen it is on (the primary one while it is on none).
void centreOnScreen(QWidget& window);

class QPushButton;

// A window of the game closed by its OK button: fixed in size, with a title and a close button,
// centred on the screen rather than over the game window (which may be hidden in the tray), and
// with the focus on OK each time it shows, so that Enter closes it (Escape does too). It shows as
// many times larger as its owner is.
class TOkDialog : public QDialog {
public:
    explicit TOkDialog(QWidget* parent);

protected:
    // The design's OK button: given the standard OK picture, it accepts the window.
    void setOkButton(QPushButton* ok);
    void showEvent(QShowEvent* event) override;
    // The window shows at another size than before: a text fitted to its label at one size may
    // not fit at another, as a text does not widen in exact proportion to its font.
    virtual void sizeChanged() {}

private:
    QPushButton* m_ok = nullptr;
};

// The application title, the caption of the standard error box.
QString applicationTitle();

// A warning with a single OK button.
void ShowWarning(const QString& text);
// The standard error box: stop icon, the application title as caption.
void ShowError(const QString& text);
