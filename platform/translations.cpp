#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString installTranslations(QCoreApplication& application, const QString& folder) {
    const QLocale locale;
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
    return game->language();
}
