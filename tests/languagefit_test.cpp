// Every shipped language fits the window's small, fixed places, at every size of the window: the
// message panel's two lines, the captions beside the start and pause buttons, and the status line.
#include <QDirIterator>
#include <QFontMetrics>
#include <QTranslator>

#include "mainformfixture.h"
#include "pixelscale.h"

namespace {

struct Place {
    QString what;
    QString text;
    QRect area;
    QFont font;
    int flags;
};

class LanguageFit : public MainFormTest,
                    public testing::WithParamInterface<std::tuple<QString, int>> {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        const auto& [language, factor] = GetParam();
        ASSERT_TRUE(translator.load(language));
        QCoreApplication::installTranslator(&translator);
        writeFile("Tumblor.ini", QStringLiteral("[Options]\r\nSize=%1\r\n").arg(factor).toUtf8());
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&translator);
        MainFormTest::TearDown();
    }

    // The message the panel shows now, in the font it shows it in.
    Place message() const {
        const TPreparedLabel* panel = form->ui.MsgPanel1;
        return {QStringLiteral("message"), panel->text(), panel->contentsRect(), panel->font(),
                int(panel->alignment()) | Qt::TextWordWrap};
    }
    // A caption is laid out in design pixels and drawn enlarged by the window's factor.
    static Place caption(const TBI_ImageButton* button) {
        const int factor = pixelScale(button);
        QFont font = button->captionFont();
        font.setPixelSize(font.pixelSize() * factor);
        return {button->objectName(), button->Caption(), scaledUp(button->captionRect(), factor),
                font, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine};
    }
    Place status(const QString& text) const {
        const QLabel* line = form->ui.StatusbarLabel1;
        return {QStringLiteral("status line"), text, line->contentsRect(), line->font(),
                int(line->alignment())};
    }

    QTranslator translator;
};

TEST_P(LanguageFit, EveryTextFitsItsPlace) {
    startProgram();
    ASSERT_EQ(pixelScale(form.get()), std::get<1>(GetParam())) << "the screen is too small";
    std::vector<Place> places{message(), caption(ui().StartButton1)};
    form->run(GameCommand::StartOrReset);
    places.push_back(caption(ui().StartButton1));
    places.push_back(caption(ui().PauseButton1));
    form->run(GameCommand::PauseOrResume);
    places.push_back(caption(ui().PauseButton1));
    places.push_back(message());
    // A game's end: a piece landed on a column that reaches the top.
    form->run(GameCommand::PauseOrResume);
    WellPicture full;
    for (int row = 0; row < 15; ++row) full.push_back(row % 2 ? "....G...." : "....P....");
    landIn(4, {0, 1, 2}, full);
    places.push_back(message());
    for (const char* text :
         {"Start/Reset Game", "Pause/Resume Game", "Rotate Piece", "Move Piece Left",
          "Move Piece Right", "Drop Piece", "Options Menu", "Minimize Window", "Close Program",
          "Game Instructions", "Move Window"})
        places.push_back(status(QCoreApplication::translate("TMainForm1", text)));
    for (const Place& place : places) {
        ASSERT_FALSE(place.text.isEmpty()) << place.what.toStdString();
        const QFontMetrics metrics(place.font);
        const QRect needed = metrics.boundingRect(place.area, place.flags, place.text);
        // The places are as tall as the design's English lines set in them, without the font's
        // leading: the panel holds two lines, the others one.
        const int lines = qRound(qreal(needed.height()) / metrics.lineSpacing());
        const int room = place.flags & Qt::TextWordWrap ? 2 : 1;
        EXPECT_TRUE(needed.width() <= place.area.width() && lines <= room)
            << place.what.toStdString() << ": \"" << place.text.toStdString() << "\" needs "
            << needed.width() << " pixels and " << lines << " lines, in " << place.area.width()
            << " pixels and " << room;
    }
}

// The about and high-score windows: every label's text within the label, the high scores at
// their widest (nine digits, a long name).
TEST_P(LanguageFit, TheAboutAndHighScoreWindowsTextsFitTheirLabels) {
    startProgram();
    THiScoreTable table;
    for (THiScoreRec& record : table)
        record = THiScoreRec{QStringLiteral("Wolfgang"), QStringLiteral("999999999"),
                             QStringLiteral("999"), QStringLiteral("9999")};
    hiScoreForm()->showTable(table, 1);
    for (QDialog* window : std::initializer_list<QDialog*>{guideForm(), hiScoreForm()}) {
        window->ensurePolished();
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->isHidden()) continue;
            const QRect area = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QFontMetrics metrics(label->font());
            const QRect needed = metrics.boundingRect(area, flags, label->text());
            const int lines = qRound(qreal(needed.height()) / metrics.lineSpacing());
            const int room = label->wordWrap() ? qMax(1, area.height() / metrics.lineSpacing()) : 1;
            EXPECT_TRUE(needed.width() <= area.width() && lines <= room)
                << window->objectName().toStdString() << " " << label->objectName().toStdString()
                << ": \"" << label->text().toStdString() << "\" needs " << needed.width()
                << " pixels and " << lines << " lines, in " << area.width() << " pixels and "
                << room << " at " << label->font().pixelSize() << " px";
        }
    }
}

// The translation files the game ships, and the pseudo-language made for this test, whose
// texts are longer than any translation's should be.
QStringList languages() {
    QStringList files;
    QDirIterator shipped(QStringLiteral(TRANSLATIONS_DIR), {QStringLiteral("tumblor_*.qm")});
    while (shipped.hasNext()) files << shipped.next();
    files.sort();
    files << QStringLiteral(PSEUDO_LANGUAGE);
    return files;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, LanguageFit,
    testing::Combine(testing::ValuesIn(languages()), testing::Values(1, 2, 3)),
    [](const auto& info) {
        return std::get<0>(info.param).section(QLatin1Char('_'), 1).chopped(3).toStdString() + "_" +
               std::to_string(std::get<1>(info.param)) + "x";
    });

}  // namespace
