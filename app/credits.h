#pragma once

#include <QCoreApplication>
#include <QString>

#include "version.h"

// Who made the game, where it is shown: the status line, the tray hint and the about window.
inline const QString ProductName = QStringLiteral("Tumblor " TUMBLOR_VERSION);
// The about window's heading.
inline const QString VersionHeading = QStringLiteral("Tumblor v" TUMBLOR_VERSION);
// Asked before the window closes; in the player's language, so asked for once it is known.
inline QString exitQuestion() {
    return QCoreApplication::translate("Credits", "Exit %1?").arg(ProductName);
}
// The status line's and the tray hint's credit.
inline QString creditLine() {
    return QCoreApplication::translate("Credits", "\u00a9 2026 The Tumblor Team");
}
inline QString authorCredit() {
    return QCoreApplication::translate("Credits", "Tumblor \u00a9 2026 by The Tumblor Team");
}
inline const QString ContactAddress = QStringLiteral("team@tumblor.example.org");
inline const QString WebAddress = QStringLiteral("tumblor.example.org");
