#include "translations.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The fonts that write a language the window's Latin font has no letters for, best first: the
// Japanese forms of the characters for Japanese, the simplified ones for Chinese. The window asks
// for its Latin font by name; these take over the letters it lacks.
void preferFontsFor(const QString& language) {
    QStringList fonts;
    if (language.startsWith(QLatin1String("ja")))
        fonts = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                 QStringLiteral("IPAPGothic")};
    else if (language.startsWith(QLatin1String("zh")))
        fonts = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
    if (fonts.isEmpty()) return;
    for (const QString& latin : {QStringLiteral("Arial"), QStringLiteral("Sans Serif")}) {
        // Qt takes a family's substitutes instead of what the desktop sets in its place, so the
        // Latin font the desktop gives for the name comes first, and keeps the Latin letters.
        const QString shown = QFontInfo(QFont(latin)).family();
        QFont::insertSubstitutions(latin, QStringList{shown} + fonts);
    }
}

}  // namespace

QString installTranslations(QCoreApplication& application, const QString& folder,
                            const QLocale& locale) {
    // Parented to the application: they must live as long as any text is translated.
    auto* game = new QTranslator(&application);
    if (!game->load(locale, QStringLiteral("tumblor"), QStringLiteral("_"), folder)) {
        delete game;
        return {};
    }
    application.installTranslator(game);
    // Qt's own texts only with ours: an English game keeps English buttons whatever Qt has.
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(qt);
    else
        delete qt;
    preferFontsFor(game->language());
    return game->language();
}
