#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The game in the player's language, as the environment names it (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them into the system locale): the game's own texts from `folder`
// (tumblor_<language>.qm), Qt's own (qtbase_<language>.qm, for the standard buttons) from where
// Qt keeps them, and for Japanese and Chinese a font that writes them. English, the language the
// texts are written in, when no translation matches. Returns the language taken, or an empty
// string for English.
QString installTranslations(QCoreApplication& application, const QString& folder,
                            const QLocale& locale = QLocale());

// The file of `folder` written in the player's language, chosen as the translations are: for
// "Tumblor.hlp" and German, Tumblor_de_DE.hlp or else Tumblor_de.hlp, and the file itself where
// the folder has none in that language.
QString localizedFilePath(const QString& folder, const QString& fileName,
                          const QLocale& locale = QLocale());
