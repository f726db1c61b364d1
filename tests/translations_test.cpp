// The game in the player's language: its own texts and Qt's from the translation files the build
// makes, and English where no translation matches.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include "translations.h"

namespace {

struct LanguageCase {
    const char* locale;
    const char* taken;   // the language of the translation installed, empty for English
    const char* paused;  // the session's "Game Paused" as the player reads it
    const char* no;      // Qt's own "&No" button
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.locale;
}

class Language : public testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override {
        // Each case starts from an English program again.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_P(Language, IsTheOneTheLocaleNamesOrEnglish) {
    const LanguageCase& c = GetParam();
    const QString taken = installTranslations(*QCoreApplication::instance(),
                                              QStringLiteral(TRANSLATIONS_DIR), QLocale(c.locale));
    EXPECT_EQ(taken, QString::fromUtf8(c.taken));
    EXPECT_EQ(QCoreApplication::translate("GameSession", "Game Paused"),
              QString::fromUtf8(c.paused));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QString::fromUtf8(c.no));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Language,
    testing::Values(LanguageCase{"de_DE", "de_DE", "Spiel pausiert", "&Nein"},
                    LanguageCase{"de_AT", "de_DE", "Spiel pausiert", "&Nein"},
                    LanguageCase{"fr_FR", "fr_FR", "Partie en pause", "&Non"},
                    LanguageCase{"ja_JP", "ja_JP", "一時停止中", "いいえ(&N)"},
                    // A language the game does not speak, and English itself: Qt's buttons stay
                    // English too, rather than speaking a language the game does not.
                    LanguageCase{"sv_SE", "", "Game Paused", "&No"},
                    LanguageCase{"en_US", "", "Game Paused", "&No"}),
    [](const auto& info) { return std::string(info.param.locale); });

// The help in the player's language where the folder has it, else the English one.
TEST(LocalizedFile, IsTheLanguagesOwnWithOrWithoutItsCountryOrElseTheFileItself) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"Tumblor.hlp", "Tumblor_de.hlp", "Tumblor_pt_BR.hlp"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "Tumblor_de.hlp"}, {"de_CH", "Tumblor_de.hlp"}, {"pt_BR", "Tumblor_pt_BR.hlp"},
        {"pt_PT", "Tumblor.hlp"},    {"fr_FR", "Tumblor.hlp"},    {"en_GB", "Tumblor.hlp"}};
    for (const auto& [locale, file] : cases)
        EXPECT_EQ(localizedFilePath(folder.path(), QStringLiteral("Tumblor.hlp"),
                                    QLocale(QString::fromLatin1(locale))),
                  folder.filePath(QString::fromLatin1(file)))
            << locale;
}

// Each language the game ships has its help page, beside the English one.
TEST(LocalizedFile, EveryShippedLanguageHasItsHelp) {
    const QDir game(QStringLiteral(GAME_DIR));
    const QStringList shipped =
        QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({QStringLiteral("tumblor_*.qm")});
    ASSERT_GE(shipped.size(), 10);
    for (const QString& file : shipped) {
        const QString language = file.mid(8).chopped(3);
        EXPECT_TRUE(game.exists(QStringLiteral("Tumblor_%1.hlp").arg(language)))
            << language.toStdString();
    }
}

// Japanese and Chinese letters come from a font that has them, the Latin ones as before.
TEST(LanguageFonts, JapaneseGetsAFontForItsLettersBehindTheLatinOne) {
    const QString latinBefore = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    installTranslations(*QCoreApplication::instance(), QStringLiteral(TRANSLATIONS_DIR),
                        QLocale(QStringLiteral("ja_JP")));
    const QStringList substitutes = QFont::substitutes(QStringLiteral("Arial"));
    ASSERT_FALSE(substitutes.isEmpty());
    // Qt keeps the names in lower case.
    EXPECT_EQ(substitutes.first(), latinBefore.toLower());
    EXPECT_TRUE(substitutes.contains(QStringLiteral("ipagothic")));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), latinBefore);
    QFont::removeSubstitutions(QStringLiteral("Arial"));
}

}  // namespace
