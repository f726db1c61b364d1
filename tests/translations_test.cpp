// The game in the player's language: its own texts and Qt's from the translation files the build
// makes, and English where no translation matches; the captions it engraves, the names of the
// keys and the results without a name in that language too.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>

#include "help.h"
#include "keysdialog.h"
#include "mainformfixture.h"
#include "pixelscale.h"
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

// Every key a help page writes by its portable name (<kbd>Ctrl+Q</kbd>), for the game to put Qt's
// name in its place, is one key Qt reads: a misspelt one would reach the player as written.
TEST(LocalizedFile, EveryKeyAHelpPageNamesIsOneQtReads) {
    QDirIterator pages(QStringLiteral(GAME_DIR), {QStringLiteral("Tumblor*.hlp")});
    int keys = 0;
    while (pages.hasNext()) {
        QFile page(pages.next());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        static const QRegularExpression key(QStringLiteral("<kbd>([^<]*)</kbd>"));
        for (const QRegularExpressionMatch& match : key.globalMatch(text)) {
            ++keys;
            EXPECT_EQ(QKeySequence::fromString(match.captured(1)).count(), 1)
                << page.fileName().toStdString() << ": " << match.captured(1).toStdString();
        }
    }
    EXPECT_GT(keys, 0);
}

// ---- The game's window in each language it ships ---------------------------------------------

QStringList shippedLanguages() {
    QStringList languages;
    for (const QString& file :
         QDir(QStringLiteral(TRANSLATIONS_DIR)).entryList({QStringLiteral("tumblor_*.qm")}))
        languages << file.mid(8).chopped(3);
    return languages;
}

class PlayerLanguage : public MainFormTest, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        removeTranslations();
        ASSERT_EQ(installTranslations(*QCoreApplication::instance(),
                                      QStringLiteral(TRANSLATIONS_DIR), QLocale(GetParam()))
                      .section(QLatin1Char('_'), 0, 0),
                  GetParam().section(QLatin1Char('_'), 0, 0));
    }
    void TearDown() override {
        HelpEngine().Quit();
        MainFormTest::TearDown();
        removeTranslations();
    }
    static void removeTranslations() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        for (const char* family : {"Arial", "Sans Serif"})
            QFont::removeSubstitutions(QString::fromLatin1(family));
    }
    static QString keyName(QKeyCombination key) { return KeyMap::keyName(key); }
};

// The captions above the counters are the game's own text, drawn in the player's language at the
// window's size: whole within their place (as wide as it is, as tall as the skin leaves between
// the title strip or the counter above and their own counter, the cut's walls included), and no
// smaller than a pixel under the design's type, where they still read.
TEST_P(PlayerLanguage, TheCaptionsAreEngravedInTheLanguageAndFitTheirPlace) {
    const std::pair<EngravedLabel * Ui::TMainForm1::*, const char*> captions[] = {
        {&Ui::TMainForm1::ScoreCaption1, "SCORE"},
        {&Ui::TMainForm1::LevelCaption1, "LEVEL"},
        {&Ui::TMainForm1::LinesCaption1, "LINES"}};
    for (int factor : {1, 2, 3}) {
        writeFile("Tumblor.ini", QStringLiteral("[Options]\r\nSize=%1\r\n").arg(factor).toUtf8());
        startProgram();
        ASSERT_EQ(pixelScale(form.get()), factor) << "the screen is too small";
        for (const auto& [member, english] : captions) {
            const EngravedLabel* caption = ui().*member;
            const QString text = QCoreApplication::translate("TMainForm1", english);
            EXPECT_EQ(caption->text(), text);
            const QFont font = caption->drawnFont();
            const QRect area = caption->contentsRect(), ink = caption->inkRect();
            EXPECT_TRUE(area.contains(ink) && font.pixelSize() >= 8 * factor)
                << english << " at " << factor << "x: \"" << text.toStdString() << "\" covers "
                << ink.width() << " by " << ink.height() << " pixels at " << ink.left() << ", "
                << ink.top() << " at " << font.pixelSize() << " px, in " << area.width() << " by "
                << area.height();
        }
    }
}

// The table's rows without a name read in the player's language, the fresh file's as much as a
// name entry's that the player left as offered; the file keeps the one word for them all, so it
// reads the same to the next player in another language.
TEST_P(PlayerLanguage, TheResultsWithoutANameReadInTheLanguage) {
    startProgram();
    const QString unknown = QCoreApplication::translate("GameSession", "Unknown");
    EXPECT_NE(unknown, QLatin1String("Unknown"));
    form->run(GameCommand::StartOrReset);
    addPoints(40);
    WellPicture full;
    for (int row = 0; row < 15; ++row) full.push_back(row % 2 ? "....G...." : "....P....");
    landIn(4, {0, 1, 2}, full);
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].text, unknown);
    EXPECT_TRUE(settings().contains("[1]\r\nName=Unknown\r\nScore=40"));
    for (const QGroupBox* row :
         {hiScoreForm()->ui.Name1, hiScoreForm()->ui.Name2, hiScoreForm()->ui.Name3})
        EXPECT_TRUE(row->title().endsWith(unknown)) << row->title().toStdString();
}

// The menu, the about window, the keys window and the help name every key alike, by Qt's name for
// it in the player's language ("Strg+Q" in German), never by its English one where Qt has another;
// the settings file keeps Qt's portable names whatever the language.
TEST_P(PlayerLanguage, EveryWindowNamesTheKeysAsQtDoes) {
    const QString page = QStringLiteral(GAME_DIR "/Tumblor_%1.hlp").arg(GetParam());
    ASSERT_TRUE(QFile::copy(page, folder.filePath(QStringLiteral("Tumblor.hlp"))));
    startProgram();
    const QString quit = keyName(Qt::CTRL | Qt::Key_Q);
    const QString start = KeyMap::shownText({Qt::Key_F2, Qt::Key_Return});
    EXPECT_EQ(form->action(WindowCommand::Quit)->text().section(QLatin1Char('\t'), 1), quit);
    EXPECT_EQ(guideForm()->ui.Key11->text(), quit);
    EXPECT_EQ(guideForm()->ui.Key6->text(), start);
    EXPECT_EQ(guideForm()->ui.Key4->text(), keyName(Qt::Key_Space));
    EXPECT_EQ(guideForm()->ui.Key10->text(),
              keyName(Qt::CTRL | Qt::Key_Plus) + ", " + keyName(Qt::CTRL | Qt::Key_Minus));

    KeysDialog keys(form->controller().keys(), form.get());
    const auto* list = keys.findChild<QTreeWidget*>(QStringLiteral("KeyList"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->topLevelItem(5)->text(1), start);
    EXPECT_EQ(list->topLevelItem(4)->text(1), keyName(Qt::Key_Space));

    form->Help1Click();
    ASSERT_TRUE(HelpEngine().Window());
    const QString help = HelpEngine().Window()->toPlainText();
    for (const QString& name : {quit, start, keyName(Qt::Key_Space), keyName(Qt::Key_Escape),
                                keyName(Qt::Key_Menu), keyName(Qt::CTRL | Qt::Key_Plus)})
        EXPECT_TRUE(help.contains(name)) << name.toStdString();
    const std::pair<QKeyCombination, const char*> english[] = {{Qt::CTRL | Qt::Key_Q, "Ctrl+Q"},
                                                               {Qt::Key_Space, "Space"},
                                                               {Qt::Key_Menu, "Menu"},
                                                               {Qt::Key_Return, "Return"},
                                                               {Qt::Key_Escape, "Esc"}};
    for (const auto& [key, name] : english) {
        if (keyName(key) == QLatin1String(name)) continue;
        const QRegularExpression word(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)));
        EXPECT_FALSE(help.contains(word)) << name;
        EXPECT_FALSE(keys.findChild<QLabel*>()->text().contains(word)) << name;
    }

    EXPECT_EQ(KeyMap::storedText({Qt::Key_Space, Qt::Key_Return}), "Space Return");
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlayerLanguage, testing::ValuesIn(shippedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
