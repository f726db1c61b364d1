// Every shipped language fits the window's small, fixed places, at every size of the window: the
// message panel's two lines, the captions beside the start and pause buttons, and the status line;
// and every text that Qt lays out is whole as it is drawn: the options menu and its submenus, the
// boxes with their titles and buttons, and the keys window.
#include <QDirIterator>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>
#include <algorithm>

#include "drawntext.h"
#include "help.h"
#include "mainformfixture.h"
#include "pixelscale.h"
#include "scaledstyle.h"
#include "windowsize.h"

namespace {

// Where a label's text, set in its font, does not fit the label: nothing when it fits.
std::optional<std::string> labelMisfit(const QLabel* label) {
    const QRect area = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(area, flags, label->text());
    const int lines = qRound(qreal(needed.height()) / metrics.lineSpacing());
    const int room = label->wordWrap() ? qMax(1, area.height() / metrics.lineSpacing()) : 1;
    if (needed.width() <= area.width() && lines <= room) return std::nullopt;
    return label->objectName().toStdString() + ": \"" + label->text().toStdString() + "\" needs " +
           std::to_string(needed.width()) + " pixels and " + std::to_string(lines) + " lines, in " +
           std::to_string(area.width()) + " pixels and " + std::to_string(room) + " at " +
           std::to_string(label->font().pixelSize()) + " px";
}

// Where the text of a label that Qt lays out does not fit it: such a label is as large as its
// text needs, in whatever fonts its letters come from.
std::optional<std::string> laidOutLabelMisfit(const QLabel* label) {
    const QRect area = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(label->font()).boundingRect(area, flags, label->text());
    if (needed.width() <= area.width() && needed.height() <= area.height()) return std::nullopt;
    return label->objectName().toStdString() + ": \"" + label->text().toStdString() + "\" needs " +
           std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", in " +
           std::to_string(area.width()) + "x" + std::to_string(area.height());
}

// A window manager draws a box's title in the desktop's font, bold, beside the frame's buttons.
std::optional<std::string> titleMisfit(const QWidget* window) {
    QFont font = QApplication::font();
    font.setBold(true);
    const int needed =
        QFontMetrics(font).horizontalAdvance(window->windowTitle()) + TitleBarButtonsRoom;
    if (window->width() >= needed) return std::nullopt;
    return "the title \"" + window->windowTitle().toStdString() + "\" needs " +
           std::to_string(needed) + " pixels with the frame's buttons, in a window of " +
           std::to_string(window->width());
}

// A button's picture and text, side by side and centred, within the style's room for them; in
// the game's own look also inside its focus mark, which lies three pixels of the window inside
// the bevel and is one wide.
std::optional<std::string> buttonMisfit(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (button->style() == scaledStyle()) {
        const int mark = 4 * programPixelScale();
        room &= button->rect().adjusted(mark, mark, -mark, -mark);
    }
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    QSize needed = text;
    if (!button->icon().isNull())
        needed = QSize(text.width() + 4 + option.iconSize.width(),
                       qMax(text.height(), option.iconSize.height()));
    if (needed.width() <= room.width() && needed.height() <= room.height()) return std::nullopt;
    return "the button \"" + button->text().toStdString() + "\" needs " +
           std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", in " +
           std::to_string(room.width()) + "x" + std::to_string(room.height());
}

// Every misfit of a box as the player sees it: its title, its buttons, its texts.
std::vector<std::string> boxMisfits(QDialog& box) {
    // A desktop shows the standard buttons of a box with their pictures (the offscreen screen
    // does not): given one, each is laid out as there.
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->icon().isNull())
            button->setIcon(button->style()->standardIcon(QStyle::SP_DialogYesButton));
    box.show();
    QCoreApplication::processEvents();
    std::vector<std::string> misfits;
    const auto note = [&](std::optional<std::string> misfit) {
        if (misfit) misfits.push_back(box.windowTitle().toStdString() + ": " + *misfit);
    };
    note(titleMisfit(&box));
    for (const QPushButton* button : box.findChildren<QPushButton*>())
        if (button->isVisible()) note(buttonMisfit(button));
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) note(laidOutLabelMisfit(label));
    box.hide();
    return misfits;
}

// Stands in for the player at every box as RecordingDialogs does, having first made the box the
// player would see and noted what in it does not fit.
class MeasuringDialogs : public RecordingDialogs {
public:
    QMessageBox::StandardButton message(QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override {
        look(*makeMessageBox(icon, caption, text, buttons, defaultButton));
        return RecordingDialogs::message(icon, caption, text, buttons, defaultButton);
    }
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& text, int maxLength) override {
        look(*makeInputBox(caption, prompt, text, maxLength));
        return RecordingDialogs::inputBox(caption, prompt, text, maxLength);
    }

    std::vector<std::string> misfits;

private:
    void look(QDialog& box) {
        for (std::string& misfit : boxMisfits(box)) misfits.push_back(std::move(misfit));
    }
};

// The texts drawn in a menu's row, left to right; a greyed text, which a look may draw twice a
// pixel apart for an etched edge, counts once.
std::vector<DrawnText> textsIn(const std::vector<DrawnText>& drawn, const QRect& row) {
    std::vector<DrawnText> texts;
    const auto again = [&](const DrawnText& text) {
        return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& seen) {
            return seen.text == text.text &&
                   (seen.box.topLeft() - text.box.topLeft()).manhattanLength() <= 2;
        });
    };
    for (const DrawnText& text : drawn)
        if (row.contains(text.box.center().toPoint()) && !again(text)) texts.push_back(text);
    std::sort(texts.begin(), texts.end(),
              [](const DrawnText& a, const DrawnText& b) { return a.box.left() < b.box.left(); });
    return texts;
}

QString withoutBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}

// Where a menu item is not drawn whole: its caption and its keys in full, each within the row and
// the caption clear of the keys.
std::optional<std::string> itemMisfit(const QMenu* menu, QAction* item,
                                      const std::vector<DrawnText>& drawn) {
    const QRect row = menu->actionGeometry(item);
    const std::vector<DrawnText> texts = textsIn(drawn, row);
    // The keys are the text's after a tab, or else the item's first shortcut.
    QString caption = item->text().section(QLatin1Char('\t'), 0, 0);
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const QString keys = item->text().contains(QLatin1Char('\t'))
                             ? item->text().section(QLatin1Char('\t'), 1)
                             : item->shortcut().toString(QKeySequence::NativeText);
    QString shown;
    qreal captionEnd = row.left();
    for (const DrawnText& text : texts) {
        const bool inCaption = withoutBlanks(shown).size() < withoutBlanks(caption).size();
        shown += text.text;
        if (text.box.left() < row.left() || text.box.right() > row.right() + 1)
            return "\"" + text.text.toStdString() + "\" runs past its row";
        if (inCaption)
            captionEnd = text.box.right();
        else if (text.box.left() <= captionEnd)
            return "the keys \"" + keys.toStdString() + "\" touch the caption";
    }
    if (withoutBlanks(shown) == withoutBlanks(caption + keys)) return std::nullopt;
    return "shown as \"" + shown.toStdString() + "\" for \"" + caption.toStdString() + "\" " +
           keys.toStdString();
}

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
        // Qt's own texts in the language, as the game shows them: the standard buttons' captions.
        const QString code = language.section(QLatin1Char('/'), -1).section(QLatin1Char('_'), 1);
        if (qtTranslator.load(QStringLiteral("qtbase_") + code.chopped(3),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTranslator);
        writeFile("Tumblor.ini", QStringLiteral("[Options]\r\nSize=%1\r\n").arg(factor).toUtf8());
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&qtTranslator);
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
    QTranslator qtTranslator;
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
        // Shown, as the player sees it: it takes the game's size as it shows.
        window->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(pixelScale(window), std::get<1>(GetParam()));
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->isHidden()) continue;
            const std::optional<std::string> misfit = labelMisfit(label);
            EXPECT_FALSE(misfit) << window->objectName().toStdString() << " " << *misfit;
        }
        const std::optional<std::string> title = titleMisfit(window);
        EXPECT_FALSE(title) << window->objectName().toStdString() << " " << *title;
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const std::optional<std::string> misfit = buttonMisfit(button);
            EXPECT_FALSE(misfit) << window->objectName().toStdString() << " " << *misfit;
        }
        window->hide();
    }
}

// The options menu and each of its submenus, shown as the player opens them: every item drawn
// whole, its keys beside it.
TEST_P(LanguageFit, EveryMenuItemIsDrawnWhole) {
    startProgram();
    ASSERT_EQ(pixelScale(form.get()), std::get<1>(GetParam())) << "the screen is too small";
    QList<QMenu*> menus{form->PopupMenu1};
    menus += form->PopupMenu1->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        menu->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        TextRecorder recorder(menu->size());
        menu->render(&recorder);
        int items = 0;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isVisible()) continue;
            ++items;
            const std::optional<std::string> misfit = itemMisfit(menu, item, recorder.texts());
            EXPECT_FALSE(misfit) << menu->title().toStdString() << ": " << *misfit;
        }
        EXPECT_GT(items, 0) << menu->title().toStdString();
        menu->hide();
    }
}

// Every box the game asks the player, as it is shown: the exit question, the name of each rank,
// a warning and the error box, each as wide as its title, its buttons' pictures and texts whole
// and apart, and its texts within their places.
TEST_P(LanguageFit, EveryBoxShowsItsTitleButtonsAndTextsWhole) {
    startProgram();
    form->show();
    MeasuringDialogs measuring;
    form->Close1Click();
    form->Help1Click();  // the program's folder has no help file: the warning
    // Three games, each to its end on a column that reaches the top, each scoring less than the
    // last: the name boxes of the first, second and third rank.
    WellPicture full;
    for (int row = 0; row < 15; ++row) full.push_back(row % 2 ? "....G...." : "....P....");
    for (int points : {300, 200, 100}) {
        form->run(GameCommand::StartOrReset);
        addPoints(points);
        landIn(4, {0, 1, 2}, full);
    }
    ShowError(QCoreApplication::translate("Files", "Unable to write to %1")
                  .arg(folder.filePath(QStringLiteral("Tumblor.ini"))));
    setDialogs(&dialogs);
    EXPECT_EQ(measuring.boxes.size(), 3u);
    EXPECT_EQ(measuring.inputs.size(), 3u);
    for (const std::string& misfit : measuring.misfits) ADD_FAILURE() << misfit;
}

// The keys window: each command's name apart from its keys by at least the room they have at 1x,
// grown with the window; the keys whole in their column; the title, buttons and texts whole.
TEST_P(LanguageFit, TheKeysWindowKeepsNamesAndKeysApart) {
    startProgram();
    form->show();
    const int scale = std::get<1>(GetParam());
    dialogs.whileOpen = [&](QDialog& window) {
        for (const std::string& misfit : boxMisfits(window)) ADD_FAILURE() << misfit;
        window.show();
        QCoreApplication::processEvents();
        const auto* list = window.findChild<QTreeWidget*>(QStringLiteral("KeyList"));
        ASSERT_TRUE(list);
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            for (int column : {0, 1}) {
                const QString text = list->topLevelItem(row)->text(column);
                const QRect place = list->visualRect(list->model()->index(row, column));
                EXPECT_GE(place.width() - metrics.horizontalAdvance(text), 6 * scale)
                    << "\"" << text.toStdString() << "\" in " << place.width() << " pixels";
            }
        }
        window.hide();
    };
    form->action(WindowCommand::Keys)->trigger();
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("KeysDialog")});
}

// The size of each run of text in the help's page, in pixels.
std::vector<qreal> textSizes(const QTextBrowser& help) {
    std::vector<qreal> sizes;
    for (QTextBlock block = help.document()->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QFont font = part.fragment().charFormat().font().resolve(help.font());
            sizes.push_back(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72);
        }
    }
    return sizes;
}

// The help window grows with the game: its size and every text of its page as many times larger
// as the game's window, as far as the screen has room.
class HelpWindowSize : public MainFormTest, public testing::WithParamInterface<int> {};

TEST_P(HelpWindowSize, GrowsWithTheGame) {
    const int factor = GetParam();
    writeFile("Tumblor.ini", QStringLiteral("[Options]\r\nSize=%1\r\n").arg(factor).toUtf8());
    ASSERT_TRUE(QFile::copy(QStringLiteral(HELP_FILE), folder.filePath("Tumblor.hlp")));
    startProgram();
    ASSERT_EQ(pixelScale(form.get()), factor) << "the screen is too small";
    form->show();
    form->Help1Click();
    const QTextBrowser* help = HelpEngine().Window();
    ASSERT_TRUE(help);
    // Room on the screen, less an allowance for the frame the window system puts around it.
    const QSize room = help->screen()->availableGeometry().size() - QSize(16, 40);
    EXPECT_EQ(help->size(), (QSize(540, 600) * factor).boundedTo(room));
    // Every text of the page as many times larger as at 1x, read again at 1x in the same window.
    const std::vector<qreal> sizes = textSizes(*help);
    form->m_windowSize->setFactor(1);
    form->Help1Click();
    const std::vector<qreal> designSizes = textSizes(*help);
    ASSERT_EQ(sizes.size(), designSizes.size());
    ASSERT_FALSE(sizes.empty());
    for (size_t i = 0; i < sizes.size(); ++i)
        ASSERT_DOUBLE_EQ(sizes[i], designSizes[i] * factor) << "text " << i << " of the page";
    HelpEngine().Quit();
}

INSTANTIATE_TEST_SUITE_P(Sizes, HelpWindowSize, testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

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
    testing::Combine(testing::ValuesIn(languages()), testing::Values(1, 2, 3, 4)),
    [](const auto& info) {
        return std::get<0>(info.param).section(QLatin1Char('_'), 1).chopped(3).toStdString() + "_" +
               std::to_string(std::get<1>(info.param)) + "x";
    });

}  // namespace
