#pragma once

#include <QStringList>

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
        return defaultButton;
    }

    QStringList texts() const {
        QStringList all;
        for (const Box& b : boxes) all << b.text;
        return all;
    }

    std::vector<Box> boxes;
};
