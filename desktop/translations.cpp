#include "translations.h"

#include <QCoreApplication>
#include <QDir>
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

QString localizedFilePath(const QString& folder, const QString& fileName, const QLocale& locale) {
    const QDir dir(folder);
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    const QString suffix = fileName.section(QLatin1Char('.'), 1);
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // As the translations are chosen: the language with its country, then without it.
        for (const QString& name : {language, language.section(QLatin1Char('_'), 0, 0)}) {
            const QString candidate = base + QLatin1Char('_') + name + QLatin1Char('.') + suffix;
            if (dir.exists(candidate)) return dir.filePath(candidate);
        }
    }
    return dir.filePath(fileName);
}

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
