#pragma once

#include <QHash>
#include <QIODevice>
#include <QRect>
#include <QString>
#include <optional>

// Where a window design (a Qt Designer form) places its controls, read from the form itself so
// that the art drawn around them follows every move made in the designer.
struct FormGeometry {
    QRect window;                    // the form's own rectangle
    QHash<QString, QRect> controls;  // by object name, in the window's coordinates
    QString error;                   // why the form could not be read; empty if it was

    // A control's rectangle; nullopt if the form has no control of that name.
    std::optional<QRect> control(const QString& name) const;
};

FormGeometry readFormGeometry(QIODevice& form);
FormGeometry readFormGeometry(const QString& path);
