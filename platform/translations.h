#pragma once

#include <QString>

class QCoreApplication;

// The game in the player's language, as the environment names it (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them): the game's own texts from `folder` (tumblor_<language>.qm), and Qt's
// own (qtbase_<language>.qm, for the standard buttons) from where Qt keeps them. English, the
// language the texts are written in, when no translation matches. Returns the language taken,
// or an empty string for English.
QString installTranslations(QCoreApplication& application, const QString& folder);
