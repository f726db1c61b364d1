#pragma once

#include <QStringList>
#include <deque>
#include <functional>

#include "dialogs.h"

// Stands in for the player at every message box while it lives: records each box and answers
// with the default button.
class RecordingDialogs : public Dialogs {
public:
    struct Box {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    RecordingDialogs() { setDialogs(this); }
    ~RecordingDialogs() override { setDialogs(nullptr); }

    QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override {
        boxes.push_back({icon, caption, text, buttons});
        if (nextAnswer) return *std::exchange(nextAnswer, std::nullopt);
        return defaultButton;
    }

    // A window shown modally is recorded, handed to whileOpen (to look at it as the player
    // would), and closed with execResult (OK unless a test says otherwise).
    int exec(QDialog& dialog) override {
        shown.push_back(dialog.objectName());
        if (whileOpen) whileOpen(dialog);
        return execResult;
    }

    // Answers the next text entry from `answers` (nothing = Cancel); "OK unchanged" when empty.
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& text, int maxLength) override {
        inputs.push_back({caption, prompt, text, maxLength});
        if (answers.empty()) return text;
        // Taken apart rather than copied whole: GCC 12 sees a copied optional string as perhaps
        // uninitialized.
        const bool cancelled = !answers.front().has_value();
        const QString answer = answers.front().value_or(QString());
        answers.pop_front();
        if (cancelled) return std::nullopt;
        return answer;
    }

    QStringList texts() const {
        QStringList all;
        for (const Box& b : boxes) all << b.text;
        return all;
    }

    struct Input {
        QString caption, prompt, text;
        int maxLength;
    };

    std::vector<Box> boxes;
    QStringList shown;
    std::function<void(QDialog&)> whileOpen;
    int execResult = QDialog::Accepted;
    std::vector<Input> inputs;
    std::deque<std::optional<QString>> answers;
    // The button the next message box answers with; its default button when unset.
    std::optional<QMessageBox::StandardButton> nextAnswer;
};
