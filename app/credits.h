#pragma once

#include <QString>

#include "version.h"

// Who made the game, where it is shown: the status line, the tray hint and the about window.
inline const QString ProductName = QStringLiteral("Tumblor " TUMBLOR_VERSION);
// The about window's heading.
inline const QString VersionHeading = QStringLiteral("Tumblor v" TUMBLOR_VERSION);
// Asked before the window closes.
inline const QString ExitQuestion = QStringLiteral("Exit Tumblor " TUMBLOR_VERSION "?");
inline const QString CreditLine = QStringLiteral("\u00a9 2026 The Tumblor Team");
inline const QString AuthorCredit = QStringLiteral("Tumblor \u00a9 2026 by The Tumblor Team");
inline const QString ContactAddress = QStringLiteral("team@tumblor.example.org");
inline const QString WebAddress = QStringLiteral("tumblor.example.org");
