// The settings file, the table of the three best and the game's sounds, as the player meets them.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringEncoder>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <random>

#include <poll.h>

#include "childprocess.h"
#include "mainformfixture.h"
#include "tinifile.h"

namespace {

// ---- Settings files written out ----------------------------------------------------------------

struct Entry {
    const char* name;
    const char* score;
    const char* level;
    const char* lines;
};
using Table = std::array<Entry, 3>;

const Table freshTable = {Entry{"Unknown", "0", "1", "0"}, Entry{"Unknown", "0", "1", "0"},
                          Entry{"Unknown", "0", "1", "0"}};

// Blanks at either end of a value are kept by quotes around it, as the profile functions read it.
QByteArray stored(const char* text) {
    const QByteArray value(text);
    const bool blankEnd = value.startsWith(' ') || value.endsWith(' ');
    return blankEnd ? '"' + value + '"' : value;
}

QByteArray fileOf(const Table& table, const char* sound = "On", const QByteArray& lastName = {}) {
    QByteArray bytes;
    for (int i = 0; i < 3; ++i) {
        const Entry& e = table[size_t(i)];
        bytes += QByteArray("[") + QByteArray::number(i + 1) + "]\r\nName=" + stored(e.name) +
                 "\r\nScore=" + e.score + "\r\nLevel=" + e.level + "\r\nLines=" + e.lines + "\r\n";
    }
    // The size is 1x: twice the window's height does not fit the test screen.
    return bytes + "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=" + sound +
           "\r\nSize=1\r\nVolume=100\r\nSpeed=Easy\r\nTileSet=Gems\r\n" +
           (lastName.isEmpty() ? QByteArray() : "LastName=" + lastName + "\r\n") +
           "Animations=1\r\nPreview=1\r\nFullScreen=0\r\nResume=1\r\n";
}

Table tableOf(const char* s1, const char* s2, const char* s3) {
    return {Entry{"Ann", s1, "7", "62"}, Entry{"Bob", s2, "5", "41"}, Entry{"Cid", s3, "2", "12"}};
}

QStringList entriesOf(const Table& table) {
    QStringList all;
    for (const Entry& e : table)
        all << QStringLiteral("%1 %2 %3 %4").arg(e.name, e.score, e.level, e.lines);
    return all;
}

QStringList entriesIn(const GameStore& store) {
    QStringList all;
    for (const THiScoreRec& r : store.table())
        all << QStringLiteral("%1 %2 %3 %4").arg(r.Name, r.Score, r.Level, r.Lines);
    return all;
}

// A well whose next landing in column 4 leaves a tile in the top row.
WellPicture fullColumn() {
    WellPicture rows;
    for (int i = 0; i < 15; ++i) rows.push_back(i % 2 ? "....G...." : "....P....");
    return rows;
}

// ---- The table window as the player sees it ----------------------------------------------------

// The text a group box shows: an '&' in its title would otherwise mark a shortcut and vanish.
QString shownTitle(QGroupBox* box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<no text>");
}

int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The colour a group box's caption is drawn in: of the pixels where its first characters stand,
// the one farthest from the ground beside it.
QColor captionInk(QGroupBox* box) {
    const QImage strip = box->grab(QRect(0, 0, 60, 16)).toImage();
    const QColor ground = strip.pixelColor(strip.width() - 1, 0);
    QColor ink = ground;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if (distance(strip.pixelColor(x, y), ground) > distance(ink, ground))
                ink = strip.pixelColor(x, y);
    return ink;
}

struct TableView {
    QStringList rows;     // "1st: Ann | Score: 500 | Level: 7 | Lines: 62"
    int highlighted = 0;  // the one box whose caption stands out; -1 for more than one
    bool fallRunning = false;
};

TableView viewOf(THiScoreForm1& window, const TestMainForm1& form) {
    auto& ui = window.ui;
    QGroupBox* boxes[] = {ui.Name1, ui.Name2, ui.Name3};
    QLabel* texts[][3] = {{ui.Score1, ui.Level1, ui.Lines1},
                          {ui.Score2, ui.Level2, ui.Lines2},
                          {ui.Score3, ui.Level3, ui.Lines3}};
    const QColor plain = QApplication::palette().color(QPalette::ButtonText);
    TableView view;
    view.fallRunning = form.Timer1->Enabled();
    for (int i = 0; i < 3; ++i) {
        view.rows << QStringList{shownTitle(boxes[i]), texts[i][0]->text(), texts[i][1]->text(),
                                 texts[i][2]->text()}
                         .join(QStringLiteral(" | "));
        const QColor ink = captionInk(boxes[i]);
        EXPECT_GT(distance(ink, window.palette().color(QPalette::Window)), 150)
            << "caption " << i + 1 << " reads on the window's ground";
        if (distance(ink, plain) <= 60) continue;
        view.highlighted = view.highlighted == 0 ? i + 1 : -1;
    }
    return view;
}

QString row(const char* place, const Entry& e) {
    return QStringLiteral("%1%2 | Score: %3 | Level: %4 | Lines: %5")
        .arg(place, e.name, e.score, e.level, e.lines);
}

QStringList rowsOf(const Table& table) {
    return {row("1st: ", table[0]), row("2nd: ", table[1]), row("3rd: ", table[2])};
}

// ---- The fixture --------------------------------------------------------------------------------

class SettingsTest : public MainFormTest {
public:
    using MainFormTest::form;
    using MainFormTest::game;
    using MainFormTest::landIn;
    using MainFormTest::landLines;

    // Every showing of the table window is looked at while it is open.
    void startProgram() {
        MainFormTest::startProgram();
        dialogs.whileOpen = [this](QDialog& window) {
            views.push_back(viewOf(static_cast<THiScoreForm1&>(window), *form));
        };
    }

    // Plays a game to its end: `lines` lines of one run each, fifteen points apiece and a level
    // every ten, then a landing that stacks the well to the top.
    void endGameAfter(int lines) {
        if (!game().Playing) form->run(GameCommand::StartOrReset);
        landLines(lines);
        landIn(4, {0, 1, 2}, fullColumn());
    }

    // Closes the program and starts it again from the same folder.
    void restartProgram() {
        form.reset();
        views.clear();
        startProgram();
    }

    void removeSettings() { QFile::remove(folder.filePath(QStringLiteral("Tumblor.ini"))); }
    bool settingsExist() const { return QFile::exists(folder.filePath("Tumblor.ini")); }

    QString errorBoxes() const {
        QStringList texts;
        for (const auto& box : dialogs.boxes) {
            EXPECT_EQ(box.icon, QMessageBox::Critical);
            EXPECT_EQ(box.caption, applicationTitle());
            texts << box.text;
        }
        return texts.join(QLatin1Char('\n'));
    }

    std::vector<TableView> views;
};

// ---- Reading the file ---------------------------------------------------------------------------

struct StoredValueCase {
    const char* title;
    int position;  // 1 to 3
    const char* key;
    const char* stored;
    const char* held;  // as read, shown and written back
};

class StoredValue : public SettingsTest, public testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValue, IsHeldShownAndWrittenBackAtItsCapacity) {
    const StoredValueCase& c = GetParam();
    Table stored = tableOf("500", "300", "100");
    Table held = stored;
    Entry& storedEntry = stored[size_t(c.position - 1)];
    Entry& heldEntry = held[size_t(c.position - 1)];
    const std::string key = c.key;
    auto field = [&](Entry& e) -> const char*& {
        return key == "Name"    ? e.name
               : key == "Score" ? e.score
               : key == "Level" ? e.level
                                : e.lines;
    };
    field(storedEntry) = c.stored;
    field(heldEntry) = c.held;
    writeFile("Tumblor.ini", fileOf(stored));
    startProgram();
    EXPECT_EQ(entriesIn(store()), entriesOf(held));
    EXPECT_EQ(settings(), fileOf(held)) << "the start-up save";
    form->action(GameCommand::ShowHiScores)->trigger();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].rows, rowsOf(held));
    EXPECT_EQ(views[0].highlighted, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Capacities, StoredValue,
    testing::Values(StoredValueCase{"LongName", 1, "Name", "Abcdefghijklmnopqrstuvwxyz1234",
                                    "Abcdefghijklmnopqrst"},
                    StoredValueCase{"LongScore", 2, "Score", "1234567890", "123456789"},
                    StoredValueCase{"LongLevel", 2, "Level", "1234", "123"},
                    StoredValueCase{"LongLines", 3, "Lines", "12345", "1234"},
                    StoredValueCase{"EmptyName", 1, "Name", "", ""},
                    StoredValueCase{"NameAtCapacity", 3, "Name", "Twenty characters ok",
                                    "Twenty characters ok"},
                    StoredValueCase{"ScoreNotANumber", 3, "Score", "lots", "lots"},
                    // The 20th character is half of a pair: the name ends before the pair.
                    StoredValueCase{"LongNameEndingInAPair", 1, "Name",
                                    "Nineteen characters\xF0\x9F\x98\x80!", "Nineteen characters"}),
    [](const auto& info) { return std::string(info.param.title); });

struct SoundSettingCase {
    const char* title;
    const char* options;  // the file's Options section after its header
    bool soundOn;
    const char* written;  // the Sound value after start-up
};

class SoundSetting : public SettingsTest, public testing::WithParamInterface<SoundSettingCase> {};

TEST_P(SoundSetting, IsReadTickedAndWrittenBackAtStartUp) {
    const SoundSettingCase& c = GetParam();
    writeFile("Tumblor.ini", QByteArray("[Options]\r\n") + c.options);
    startProgram();
    EXPECT_EQ(store().soundOn(), c.soundOn);
    EXPECT_EQ(form->action(GameCommand::ToggleSound)->isChecked(), c.soundOn);
    const TIniFile written(folder.filePath(QStringLiteral("Tumblor.ini")));
    EXPECT_EQ(written.ReadString("Options", "Sound", "<missing>"), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SoundSetting,
    testing::Values(SoundSettingCase{"On", "Sound=On\r\n", true, "On"},
                    SoundSettingCase{"Off", "Sound=Off\r\n", false, "Off"},
                    SoundSettingCase{"OffInLowerCase", "Sound=off\r\n", true, "On"},
                    SoundSettingCase{"OffInCapitals", "Sound=OFF\r\n", true, "On"},
                    SoundSettingCase{"Empty", "Sound=\r\n", true, "On"},
                    SoundSettingCase{"Missing", "Background=DefaultBack.jpg\r\n", true, "On"},
                    SoundSettingCase{"KeyInOtherCase", "sOUND=Off\r\n", false, "Off"}),
    [](const auto& info) { return std::string(info.param.title); });

// The two switches of the looks, each kept as 1 or 0.
struct LookSwitchCase {
    const char* title;
    const char* key;
    Choice item;
    const char* value;  // as stored by hand; nullptr for none
    bool on;
};

void PrintTo(const LookSwitchCase& c, std::ostream* out) {
    *out << c.title;
}

class LookSwitch : public SettingsTest, public testing::WithParamInterface<LookSwitchCase> {
protected:
    bool stored() { return store().isOn(c().item); }
    QString written() const {
        return TIniFile(folder.filePath(QStringLiteral("Tumblor.ini")))
            .ReadString("Options", c().key, "<missing>");
    }
    const LookSwitchCase& c() const { return GetParam(); }
};

TEST_P(LookSwitch, IsReadTickedWrittenBackAndSavedWhenChosen) {
    if (c().value)
        writeFile("Tumblor.ini", QByteArray("[Options]\r\n") + c().key + "=" + c().value + "\r\n");
    startProgram();
    EXPECT_EQ(stored(), c().on);
    EXPECT_EQ(form->choiceItem(c().item)->isChecked(), c().on);
    EXPECT_EQ(written(), c().on ? "1" : "0");
    form->choiceItem(c().item)->trigger();
    EXPECT_EQ(stored(), !c().on);
    EXPECT_EQ(written(), c().on ? "0" : "1");
}

INSTANTIATE_TEST_SUITE_P(
    Values, LookSwitch,
    testing::Values(LookSwitchCase{"AnimationsOn", "Animations", Choice::Animations, "1", true},
                    LookSwitchCase{"AnimationsOff", "Animations", Choice::Animations, "0", false},
                    LookSwitchCase{"AnimationsWord", "Animations", Choice::Animations, "no", true},
                    LookSwitchCase{"AnimationsMissing", "Animations", Choice::Animations, nullptr,
                                   true},
                    LookSwitchCase{"PreviewOn", "Preview", Choice::Preview, "1", true},
                    LookSwitchCase{"PreviewOff", "Preview", Choice::Preview, "0", false},
                    LookSwitchCase{"PreviewEmpty", "Preview", Choice::Preview, "", true}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(SettingsTest, WithSoundOffAWholeGameIsSilentToItsEnd) {
    writeFile("Tumblor.ini", fileOf(freshTable, "Off"));
    startProgram();
    EXPECT_FALSE(form->action(GameCommand::ToggleSound)->isChecked());
    form->run(GameCommand::StartOrReset);
    form->run(GameCommand::PauseOrResume);
    form->run(GameCommand::PauseOrResume);
    form->run(GameCommand::Drop);
    landLines(10);
    ASSERT_EQ(game().Level, 2);
    form->run(GameCommand::StartOrReset);  // a reset
    endGameAfter(2);
    EXPECT_EQ(sounds.played, QStringList{});
    EXPECT_TRUE(settings().endsWith(
        "\r\nSound=Off\r\nSize=1\r\nVolume=100\r\nSpeed=Easy\r\n"
        "TileSet=Gems\r\nAnimations=1\r\nPreview=1\r\nFullScreen=0\r\nResume=1\r\n"));
    EXPECT_FALSE(form->action(GameCommand::ToggleSound)->isChecked());
}

TEST_F(SettingsTest, EachSoundSwitchWritesTheFile) {
    startProgram();
    form->keyDown(Qt::Key_S, Qt::NoModifier);
    EXPECT_EQ(settings(), fileOf(freshTable, "Off"));
    form->keyDown(Qt::Key_S, Qt::NoModifier);
    EXPECT_EQ(settings(), fileOf(freshTable, "On"));
    EXPECT_TRUE(store().soundOn());
    form->action(GameCommand::ToggleSound)->trigger();  // the menu
    EXPECT_EQ(settings(), fileOf(freshTable, "Off"));
    EXPECT_FALSE(form->action(GameCommand::ToggleSound)->isChecked());
    form->keyDown(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(settings(), fileOf(freshTable, "On"));
}

TEST_F(SettingsTest, WhatWasAddedByHandSurvivesEverySave) {
    const QByteArray handMade =
        "; Tumblor, tuned by hand\r\n"
        "[Window]\r\nLeft=120\r\nTop=80\r\n\r\n"
        "[1]\r\nName=Ann\r\nScore=140\r\n; her best\r\nLevel=7\r\nLines=62\r\nWhen=Sunday\r\n\r\n"
        "[2]\r\nName=Bob\r\nScore=100\r\nLevel=5\r\nLines=41\r\n"
        "[3]\r\nName=Cid\r\nScore=50\r\nLevel=2\r\nLines=12\r\n"
        "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\nSize=1\r\nSparkle=7\r\n"
        "Volume=100\r\nSpeed=Easy\r\nTileSet=Gems\r\nAnimations=1\r\nPreview=1\r\n"
        "FullScreen=0\r\nResume=1\r\n"
        "[Later]\r\n; nothing yet\r\n";
    writeFile("Tumblor.ini", handMade);
    startProgram();
    EXPECT_EQ(settings(), handMade) << "nothing to change at start-up";
    form->keyDown(Qt::Key_S, Qt::NoModifier);
    form->keyDown(Qt::Key_S, Qt::NoModifier);
    dialogs.answers.push_back(QStringLiteral("Dee"));
    endGameAfter(10);
    // The best result moves the names down; the lines of the file that are not the game's own
    // stay where they were, and the comment stays in the first section.
    EXPECT_EQ(settings(),
              "; Tumblor, tuned by hand\r\n"
              "[Window]\r\nLeft=120\r\nTop=80\r\n\r\n"
              "[1]\r\nName=Dee\r\nScore=150\r\n; her best\r\nLevel=2\r\nLines=10\r\nWhen=Sunday\r\n"
              "\r\n"
              "[2]\r\nName=Ann\r\nScore=140\r\nLevel=7\r\nLines=62\r\n"
              "[3]\r\nName=Bob\r\nScore=100\r\nLevel=5\r\nLines=41\r\n"
              "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\nSize=1\r\nSparkle=7\r\n"
              "Volume=100\r\nSpeed=Easy\r\nTileSet=Gems\r\nAnimations=1\r\nPreview=1\r\n"
              "FullScreen=0\r\nResume=1\r\nLastName=Dee\r\n"
              "[Later]\r\n; nothing yet\r\n");
}

// ---- Settings files from other editors ---------------------------------------------------------

QByteArray inUtf16(const QByteArray& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(QString::fromUtf8(text));
}

QByteArray withBreak(QByteArray bytes, const char* lineBreak) {
    return bytes.replace("\r\n", lineBreak);
}

const Table zoesTable = {Entry{"Zoë", "500", "7", "62"}, Entry{"Bob", "300", "5", "41"},
                         Entry{"Cid", "100", "2", "12"}};

struct ForeignFileCase {
    const char* title;
    QByteArray soundOff;  // the file as the editor left it, sound off
    QByteArray soundOn;   // the same after the player switches the sound on
};

void PrintTo(const ForeignFileCase& c, std::ostream* os) {
    *os << c.title;
}

class ForeignFile : public SettingsTest, public testing::WithParamInterface<ForeignFileCase> {};

TEST_P(ForeignFile, KeepsTheTableAndTheSoundAndStaysInItsForm) {
    writeFile("Tumblor.ini", GetParam().soundOff);
    startProgram();
    EXPECT_EQ(entriesIn(store()), entriesOf(zoesTable));
    EXPECT_FALSE(store().soundOn());
    EXPECT_EQ(settings(), GetParam().soundOff) << "the start-up save finds nothing to change";
    form->keyDown(Qt::Key_S, Qt::NoModifier);
    EXPECT_EQ(settings(), GetParam().soundOn);
}

INSTANTIATE_TEST_SUITE_P(
    Editors, ForeignFile,
    testing::Values(
        ForeignFileCase{"NotepadUnicode",
                        inUtf16(fileOf(zoesTable, "Off"), QStringConverter::Utf16LE),
                        inUtf16(fileOf(zoesTable, "On"), QStringConverter::Utf16LE)},
        ForeignFileCase{"Utf16BigEndian",
                        inUtf16(fileOf(zoesTable, "Off"), QStringConverter::Utf16BE),
                        inUtf16(fileOf(zoesTable, "On"), QStringConverter::Utf16BE)},
        ForeignFileCase{"CarriageReturnsOnly", withBreak(fileOf(zoesTable, "Off"), "\r"),
                        withBreak(fileOf(zoesTable, "On"), "\r").replace("On\r", "On\r\n")},
        // The last value is the size, which no save changes: the end mark stays right after it.
        ForeignFileCase{"CtrlZRightAfterTheLastValue", fileOf(zoesTable, "Off").chopped(2) + "\x1A",
                        fileOf(zoesTable, "On").chopped(2) + "\x1A"},
        ForeignFileCase{"OneCommentInTheOldCodePage", "; caf\xE9\r\n" + fileOf(zoesTable, "Off"),
                        "; caf\xE9\r\n" + fileOf(zoesTable, "On")}),
    [](const auto& info) { return std::string(info.param.title); });

// ---- A save cut short
// ----------------------------------------------------------------------------

// Every field of the table and both options carry the number of the save that wrote them.
void holdTableOfSave(GameStore& store, int save) {
    for (int i = 0; i < 3; ++i)
        store.insert(i + 1, THiScoreRec{QStringLiteral("Save %1 #%2").arg(save).arg(i + 1),
                                        QString::number(save * 3 + i), QString::number(save % 1000),
                                        QString::number(save % 10000)});
    store.chooseBackground(QStringLiteral("/pictures/Back%1.jpg").arg(save),
                           QStringLiteral("/pictures/"));
    store.setSoundOn(save % 2 == 0);
}

QByteArray fileOfSave(int save) {
    QByteArray bytes;
    for (int i = 0; i < 3; ++i)
        bytes += QStringLiteral("[%1]\r\nName=Save %2 #%1\r\nScore=%3\r\nLevel=%4\r\nLines=%5\r\n")
                     .arg(i + 1)
                     .arg(save)
                     .arg(save * 3 + i)
                     .arg(save % 1000)
                     .arg(save % 10000)
                     .toUtf8();
    return bytes + "[Options]\r\nBackground=Back" + QByteArray::number(save) +
           ".jpg\r\nSound=" + (save % 2 == 0 ? "On" : "Off") +
           "\r\nSize=1\r\nVolume=100\r\nSpeed=Easy\r\nTileSet=Gems\r\nAnimations=1\r\nPreview=1\r\n"
           "FullScreen=0\r\nResume=1\r\n";
}

// The number of the save the file came from, or -1 when it is no table any save wrote.
int saveOfFile(const QByteArray& bytes) {
    const qsizetype start = bytes.indexOf("Name=Save ") + 10;
    const int save = start < 10 ? -1 : bytes.mid(start, bytes.indexOf(' ', start) - start).toInt();
    return save >= 0 && bytes == fileOfSave(save) ? save : -1;
}

// One saver of the trials below: a child in a folder of its own, saving table after table from
// save number `trial * 100000` on until it is killed. It tells of its first completed save
// through `note`.
struct Saver {
    int trial = 0;
    QString folder;
    pid_t pid = -1;
    int note = -1;
    bool savedOnce = false;
    qint64 killAt = -1;  // nanoseconds on the trials' clock; -1 until the first save is told
    bool killed = false;
};

// A bare store is all a saver needs: forking a process without a game window in it is quicker.
bool startSaver(Saver& saver) {
    int note[2];
    if (::pipe(note) != 0) return false;
    GameStore store(saver.folder + QStringLiteral("/Tumblor.ini"));
    store.setChoice(Choice::Size, QStringLiteral("1"));
    const int first = saver.trial * 100000;
    saver.pid = child::start([&] {
        ::close(note[0]);
        for (int save = first;; ++save) {
            holdTableOfSave(store, save);
            store.save();
            if (save == first) child::writeAll(note[1], "saved");
        }
    });
    ::close(note[1]);
    saver.note = note[0];
    return saver.pid > 0;
}

// Hears each saver's first save and kills it `delay()` nanoseconds later, each on its own time.
void killEachSoonAfterItsFirstSave(std::vector<Saver>& savers, const std::function<qint64()>& delay,
                                   const QElapsedTimer& clock) {
    for (;;) {
        std::vector<pollfd> waiting;
        qint64 nextKill = -1;
        for (const Saver& s : savers) {
            if (s.note >= 0) waiting.push_back(pollfd{s.note, POLLIN, 0});
            if (!s.killed && s.killAt >= 0 && (nextKill < 0 || s.killAt < nextKill))
                nextKill = s.killAt;
        }
        if (waiting.empty() && nextKill < 0) return;
        const qint64 wait =
            nextKill < 0 ? 10'000'000'000 : std::max<qint64>(0, nextKill - clock.nsecsElapsed());
        const timespec timeout{time_t(wait / 1'000'000'000), long(wait % 1'000'000'000)};
        ::ppoll(waiting.data(), waiting.size(), &timeout, nullptr);
        for (Saver& s : savers) {
            for (const pollfd& p : waiting) {
                if (p.fd != s.note || p.revents == 0) continue;
                char told[5];
                s.savedOnce = ::read(s.note, told, sizeof told) > 0;
                ::close(s.note);
                s.note = -1;
                s.killAt = clock.nsecsElapsed() + (s.savedOnce ? delay() : 0);
            }
            if (s.killed || s.killAt < 0 || s.killAt > clock.nsecsElapsed()) continue;
            ::kill(s.pid, SIGKILL);
            s.killed = true;
        }
    }
}

// How a trial ended: whether its saver saved once, and the file it left.
struct TrialEnd {
    int trial = 0;
    bool savedOnce = false;
    QByteArray left;
};

// Runs these trials a few at a time in `folder`, each in a slot folder of its own that a later
// trial reuses, so that a file from before a saver's first save would be there to come back.
std::vector<TrialEnd> runTrials(const std::vector<int>& trials, const QString& folder,
                                const std::function<qint64()>& delay) {
    constexpr size_t atATime = 3;
    QElapsedTimer clock;
    clock.start();
    std::vector<TrialEnd> ends;
    for (size_t first = 0; first < trials.size(); first += atATime) {
        std::vector<Saver> savers;
        for (size_t i = first; i < std::min(first + atATime, trials.size()); ++i) {
            savers.push_back(
                Saver{trials[i], QStringLiteral("%1/slot%2").arg(folder).arg(i % atATime)});
            QDir().mkpath(savers.back().folder);
            if (!startSaver(savers.back())) return ends;
        }
        killEachSoonAfterItsFirstSave(savers, delay, clock);
        for (const Saver& s : savers) {
            ::waitpid(s.pid, nullptr, 0);
            QFile file(s.folder + QStringLiteral("/Tumblor.ini"));
            ends.push_back(
                TrialEnd{s.trial, s.savedOnce,
                         file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
        }
    }
    return ends;
}

// A trial's end as a line of text, from a child that ran it to the test.
QByteArray lineOf(const TrialEnd& end) {
    return QByteArray::number(end.trial) + ' ' + (end.savedOnce ? '1' : '0') + ' ' +
           end.left.toBase64() + '\n';
}

TrialEnd endOfLine(const QByteArray& line) {
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3) return {};
    return {parts[0].toInt(), parts[1] == "1", QByteArray::fromBase64(parts[2])};
}

// A program killed at any moment of its saving leaves one table that a save wrote, whole. The
// kill comes within a few saves' time of the saver's first completed save, so on a slow or busy
// machine too every trial strikes while saves are under way. Forking takes a while here, so two
// processes start the savers, half the trials each, a few at a time.
TEST_F(SettingsTest, KilledWhileSavingItLeavesOneWholeTable) {
    constexpr int trials = 200;
    GameStore timed(folder.filePath(QStringLiteral("Tumblor.ini")));
    timed.setChoice(Choice::Size, QStringLiteral("1"));
    QElapsedTimer clock;
    clock.start();
    for (int save = 0; save < 20; ++save) {
        holdTableOfSave(timed, save);
        timed.save();
    }
    const qint64 saveNanoseconds = clock.nsecsElapsed() / 20;
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<qint64> nanoseconds(0, 3 * saveNanoseconds);
    const auto delay = [&] { return nanoseconds(random); };
    std::vector<int> odd, even;
    for (int trial = 1; trial <= trials; ++trial) (trial % 2 ? odd : even).push_back(trial);
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t helper = child::start([&] {
        ::close(told[0]);
        random.seed(std::random_device{}());
        QByteArray lines;
        for (const TrialEnd& end : runTrials(odd, folder.filePath(QStringLiteral("odd")), delay))
            lines += lineOf(end);
        child::writeAll(told[1], lines.toStdString());
    });
    ::close(told[1]);
    std::vector<TrialEnd> ends = runTrials(even, folder.filePath(QStringLiteral("even")), delay);
    for (const QByteArray& line : QByteArray::fromStdString(child::readAll(told[0])).split('\n'))
        if (!line.isEmpty()) ends.push_back(endOfLine(line));
    ::close(told[0]);
    ::waitpid(helper, nullptr, 0);
    ASSERT_EQ(ends.size(), size_t(trials)) << "some trials did not run";
    int broken = 0;
    int fresh = 0;  // trials that left a table of the saver's own
    for (const TrialEnd& end : ends) {
        const int save = saveOfFile(end.left);
        if (save < 0) ++broken;
        if (save >= end.trial * 100000) ++fresh;
        if (save < 0 && broken <= 3)
            ADD_FAILURE() << "trial " << end.trial << " left:\n" << end.left.toStdString();
        if (!end.savedOnce) ADD_FAILURE() << "trial " << end.trial << ": the saver never saved";
    }
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(fresh, trials) << "a file from before the saver's first save came back";
    std::cout << "a save takes " << saveNanoseconds / 1000 << " us\n";
}

// ---- A settings file that cannot be written ---------------------------------------------------

struct UnwritableCase {
    const char* title;
    const char* programFolder;  // inside the test's folder
    bool settingsIsAFolder;
};

class UnwritableSettings : public SettingsTest, public testing::WithParamInterface<UnwritableCase> {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        const UnwritableCase& c = GetParam();
        programFolder = folder.filePath(QString::fromLatin1(c.programFolder));
        SetProgramFilePath(programFolder + QStringLiteral("/tumblor"));
        if (c.settingsIsAFolder) QDir().mkpath(programFolder + QStringLiteral("/Tumblor.ini"));
    }
    QString unableToWrite() const {
        return QStringLiteral("Unable to write to ") + programFolder +
               QStringLiteral("/Tumblor.ini");
    }
    QString programFolder;
};

TEST_P(UnwritableSettings, IsReportedAtEachSaveAndTheGameGoesOn) {
    startProgram();
    EXPECT_EQ(errorBoxes(), unableToWrite());
    EXPECT_TRUE(messageShows("Press F2 to Start"));
    EXPECT_TRUE(store().soundOn());
    EXPECT_TRUE(form->action(GameCommand::ToggleSound)->isChecked());
    EXPECT_EQ(entriesIn(store()), entriesOf(freshTable));

    dialogs.boxes.clear();
    form->action(GameCommand::ToggleSound)->trigger();
    EXPECT_EQ(errorBoxes(), unableToWrite());
    EXPECT_FALSE(store().soundOn()) << "the switch itself is made";
    EXPECT_FALSE(form->action(GameCommand::ToggleSound)->isChecked());

    // The result enters the table in memory; the failed save ends the check before the window.
    // The game in progress cannot be kept there either: said once, at the first landing.
    dialogs.boxes.clear();
    dialogs.answers.push_back(QStringLiteral("Ann"));
    endGameAfter(3);
    const QString keptGameUnwritable =
        QStringLiteral("Unable to write to ") + programFolder + QStringLiteral("/Tumblor.game\n");
    EXPECT_EQ(errorBoxes(),
              (GetParam().settingsIsAFolder ? QString() : keptGameUnwritable) + unableToWrite());
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(entriesIn(store()), (QStringList{"Ann 45 1 3", "Unknown 0 1 0", "Unknown 0 1 0"}));
    EXPECT_TRUE(messageShows("Game Over!"));
    EXPECT_EQ(counters(), "0/1/0");
    EXPECT_FALSE(game().Playing);

    form->action(GameCommand::ShowHiScores)->trigger();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].highlighted, 1);
    EXPECT_EQ(QFileInfo(programFolder + QStringLiteral("/Tumblor.ini")).isDir(),
              GetParam().settingsIsAFolder)
        << "nothing took the place of what was there";
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableSettings,
                         testing::Values(UnwritableCase{"MissingProgramFolder", "gone", false},
                                         UnwritableCase{"SettingsFileIsAFolder", "game", true}),
                         [](const auto& info) { return std::string(info.param.title); });

// ---- The high-score check -----------------------------------------------------------------------

enum class Answer { Unchanged, Typed, Cancel };

// Where a score ranks, ties and tables put out of order by hand included, is the store's rule
// (the Ranking cases); here each place meets the player: its name box, the file, the window.
struct CheckCase {
    const char* title;
    Table before;
    int lines;            // landed before the game ends, fifteen points each
    const char* caption;  // of the name entry; nullptr when there is none
    Answer answer;
    const char* typed;
    Table after;
    int highlighted;
};

class HighScoreCheck : public SettingsTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(HighScoreCheck, RanksSavesAndShowsTheResult) {
    const CheckCase& c = GetParam();
    writeFile("Tumblor.ini", fileOf(c.before));
    startProgram();
    if (c.answer == Answer::Typed) dialogs.answers.push_back(QString::fromUtf8(c.typed));
    if (c.answer == Answer::Cancel) dialogs.answers.push_back(std::nullopt);
    removeSettings();  // so that the check's own save shows
    endGameAfter(c.lines);

    if (c.caption) {
        ASSERT_EQ(dialogs.inputs.size(), 1u);
        EXPECT_EQ(dialogs.inputs[0].caption, c.caption);
        EXPECT_EQ(dialogs.inputs[0].prompt, "Enter your name:");
        EXPECT_EQ(dialogs.inputs[0].text, "Unknown");
        EXPECT_EQ(dialogs.inputs[0].maxLength, 255);
    } else {
        EXPECT_TRUE(dialogs.inputs.empty());
    }
    EXPECT_EQ(entriesIn(store()), entriesOf(c.after));
    // A name typed is offered at the next result.
    const bool named = c.answer == Answer::Typed && *c.typed && std::strcmp(c.typed, "Unknown");
    EXPECT_EQ(settings(), fileOf(c.after, "On", named ? stored(c.typed) : QByteArray()));
    EXPECT_EQ(game().HiScoreRank, c.highlighted);
    EXPECT_EQ(dialogs.shown, QStringList{"HiScoreForm1"});
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].rows, rowsOf(c.after));
    EXPECT_EQ(views[0].highlighted, c.highlighted);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(messageShows("Game Over!"));
}

const char* const longName = "Abcdefghijklmnopqrstuvwxyz12";  // 28 characters

INSTANTIATE_TEST_SUITE_P(
    Ranks, HighScoreCheck,
    testing::Values(
        CheckCase{"NothingOnAFreshTable", freshTable, 0, nullptr, Answer::Unchanged, "", freshTable,
                  0},
        // Ten lines: the level the game reached goes in with its score and lines.
        CheckCase{"FirstOnAFreshTable", freshTable, 10, "Excellent! 1st Classified",
                  Answer::Unchanged, "",
                  Table{Entry{"Unknown", "150", "2", "10"}, freshTable[1], freshTable[2]}, 1},
        CheckCase{"ABestResultMovesTheOthersDown", tableOf("40", "30", "10"), 3,
                  "Excellent! 1st Classified", Answer::Typed, "Dee",
                  Table{Entry{"Dee", "45", "1", "3"}, Entry{"Ann", "40", "7", "62"},
                        Entry{"Bob", "30", "5", "41"}},
                  1},
        CheckCase{"Second", tableOf("50", "30", "10"), 3, "Bravo! 2nd Classified", Answer::Typed,
                  "Dee",
                  Table{Entry{"Ann", "50", "7", "62"}, Entry{"Dee", "45", "1", "3"},
                        Entry{"Bob", "30", "5", "41"}},
                  2},
        CheckCase{
            "ALongNameKeepsItsFirstTwentyCharacters", freshTable, 3, "Excellent! 1st Classified",
            Answer::Typed, longName,
            Table{Entry{"Abcdefghijklmnopqrst", "45", "1", "3"}, freshTable[1], freshTable[2]}, 1},
        CheckCase{"AnEmptyNameIsKept", freshTable, 3, "Excellent! 1st Classified", Answer::Typed,
                  "", Table{Entry{"", "45", "1", "3"}, freshTable[1], freshTable[2]}, 1},
        CheckCase{"BlanksInANameAreKept", freshTable, 3, "Excellent! 1st Classified", Answer::Typed,
                  " Eve ", Table{Entry{" Eve ", "45", "1", "3"}, freshTable[1], freshTable[2]}, 1},
        CheckCase{"CancelEntersUnknown", tableOf("90", "60", "10"), 3, "Good! 3rd Classified",
                  Answer::Cancel, "",
                  Table{Entry{"Ann", "90", "7", "62"}, Entry{"Bob", "60", "5", "41"},
                        Entry{"Unknown", "45", "1", "3"}},
                  3}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(SettingsTest, ABlankedNameReadsAsItsPlaceAlone) {
    startProgram();
    dialogs.answers.push_back(QString());
    endGameAfter(1);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0].rows[0].startsWith("1st:  | Score: 15")) << views[0].rows[0].toStdString();
}

// A score that is no whole number counts as none (the store's DamagedScore cases, text by text):
// the new result takes its place, the other two stay, and nothing is said.
TEST_F(SettingsTest, ADamagedStoredScoreGivesItsPlaceToTheNewResult) {
    QByteArray file = fileOf(tableOf("500", "300", "100"));
    file.replace("Score=100", "Score=abc");
    writeFile("Tumblor.ini", file);
    startProgram();
    dialogs.answers.push_back(QStringLiteral("Dee"));
    endGameAfter(1);
    EXPECT_EQ(errorBoxes(), "");
    EXPECT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(views.size(), 1u);
    EXPECT_EQ(store().table()[0].Name.text(), "Ann");
    EXPECT_EQ(store().table()[1].Name.text(), "Bob");
    EXPECT_EQ(store().table()[2].Name.text(), "Dee");
    EXPECT_EQ(store().table()[2].Score.text(), "15");
    EXPECT_TRUE(settings().contains("[3]\r\nName=Dee\r\nScore=15\r\n"));
    EXPECT_TRUE(messageShows("Game Over!"));
    EXPECT_FALSE(game().Playing);
}

// Until a result replaces it, the damaged entry stays as it was written.
TEST_F(SettingsTest, ADamagedStoredScoreStaysAsWrittenWhenNoResultBeatsIt) {
    QByteArray file = fileOf(tableOf("500", "300", "100"));
    file.replace("Score=100", "Score=\"12 \"");
    writeFile("Tumblor.ini", file);
    startProgram();
    endGameAfter(0);  // no points: no place in the table
    EXPECT_EQ(errorBoxes(), "");
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_TRUE(settings().contains("Score=\"12 \""));
}

// A save killed between naming its new file and the rename leaves that file beside the settings;
// the next start takes away those of programs that have ended, named exactly as a save names
// them, and nothing else.
TEST(SettingsLeftovers, AreRemovedAtStartOnlyWhenTheirProgramHasEnded) {
    QTemporaryDir folder;
    const pid_t ended = child::start([] {});
    int status = 0;
    ASSERT_EQ(::waitpid(ended, &status, 0), ended);
    const QString gone = QString::number(ended), own = QString::number(::getpid());
    const QString saving = "Tumblor.ini.saving-";
    const std::pair<QString, bool> files[] = {
        {saving + gone + "-0a1b2c3d", false},
        {saving + gone + "-00000000", false},
        {saving + own + "-0a1b2c3d", true},  // a save in progress
        {"Tumblor.ini.bak", true},
        // The player's own copies, whatever their likeness to a save's name.
        {"Tumblor.ini." + gone + "-backup", true},
        {"tumblor.ini." + gone + "-abc", true},
        {"Tumblor.ini." + gone + "-1x9zq", true},
        {"Tumblor.ini." + gone + "-0a1b2c3d", true},
        // Not the form a save gives, by one thing each.
        {saving + gone + "-0A1B2C3D", true},
        {"tumblor.ini.saving-" + gone + "-0a1b2c3d", true},
        {"Tumblor.INI.saving-" + gone + "-0a1b2c3d", true},
        {"Tumblor.ini.Saving-" + gone + "-0a1b2c3d", true},
        {saving + gone + "-0a1b2c3", true},
        {saving + gone + "-0a1b2c3d4", true},
        {saving + gone + "-0a1b2c3g", true},
        {saving + gone + "-abc", true},
        {saving + gone, true},
        {saving + gone + "-0a1b2c3d.old", true},
        {saving + "0" + gone + "-0a1b2c3d", true},
        {saving + "-0a1b2c3d", true},
        {saving + "99999999-0a1b2c3d", true},
        {"Other.ini.saving-" + gone + "-0a1b2c3d", true}};
    for (const auto& [name, stays] : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[1]\r\n");
    }
    const QString link = folder.filePath(saving + gone + "-11111111");
    ASSERT_TRUE(QFile::link(folder.filePath("Tumblor.ini.bak"), link));
    const QString dir = folder.filePath(saving + gone + "-22222222");
    ASSERT_TRUE(QDir().mkpath(dir));
    // Another user's, where the test can make one.
    const QString theirs = folder.filePath(saving + gone + "-33333333");
    const bool other = ::geteuid() == 0;
    if (other) {
        QFile file(theirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), child::nobody, child::nobody), 0);
    }

    GameStore store(folder.filePath("Tumblor.ini"));
    store.read();
    for (const auto& [name, stays] : files)
        EXPECT_EQ(QFileInfo::exists(folder.filePath(name)), stays) << name.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(dir).isDir());
    if (other) {
        EXPECT_TRUE(QFileInfo::exists(theirs));
    }
}

// ---- The table window ---------------------------------------------------------------------------

TEST_F(SettingsTest, TheWindowShowsEachStoredResultInItsPlace) {
    writeFile("Tumblor.ini", fileOf(tableOf("500", "300", "100")));
    startProgram();
    form->action(GameCommand::ShowHiScores)->trigger();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].rows, (QStringList{"1st: Ann | Score: 500 | Level: 7 | Lines: 62",
                                          "2nd: Bob | Score: 300 | Level: 5 | Lines: 41",
                                          "3rd: Cid | Score: 100 | Level: 2 | Lines: 12"}));
    EXPECT_EQ(views[0].highlighted, 0);
    EXPECT_EQ(menuCaption(form->action(GameCommand::ShowHiScores)), "High-S&core ");
}

TEST_F(SettingsTest, TheWindowHoldsARunningFallWhileOpen) {
    startProgram();
    form->run(GameCommand::StartOrReset);
    form->action(GameCommand::ShowHiScores)->trigger();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_FALSE(views[0].fallRunning);
    EXPECT_TRUE(form->Timer1->Enabled());

    form->run(GameCommand::PauseOrResume);
    form->action(GameCommand::ShowHiScores)->trigger();
    EXPECT_FALSE(form->Timer1->Enabled()) << "a paused game stays paused";
    EXPECT_TRUE(game().Paused);
    form->run(GameCommand::PauseOrResume);
    EXPECT_TRUE(form->Timer1->Enabled());
}

TEST_F(SettingsTest, TheHighlightFollowsTheLatestGame) {
    startProgram();
    dialogs.answers = {QStringLiteral("Ann"), QStringLiteral("Cid")};
    endGameAfter(3);
    form->action(GameCommand::ShowHiScores)->trigger();
    endGameAfter(0);
    form->action(GameCommand::ShowHiScores)->trigger();
    endGameAfter(1);
    form->action(GameCommand::ShowHiScores)->trigger();
    ASSERT_EQ(views.size(), 6u);
    const int highlighted[] = {1, 1, 0, 0, 2, 2};
    for (size_t i = 0; i < views.size(); ++i)
        EXPECT_EQ(views[i].highlighted, highlighted[i]) << "showing " << i + 1;
    EXPECT_EQ(views[5].rows[1], "2nd: Cid | Score: 15 | Level: 1 | Lines: 1");
}

class PlayerName : public SettingsTest, public testing::WithParamInterface<const char*> {};

TEST_P(PlayerName, IsShownAsTyped) {
    const QString name = QString::fromUtf8(GetParam());
    startProgram();
    dialogs.answers.push_back(name);
    endGameAfter(1);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].rows[0], "1st: " + name + " | Score: 15 | Level: 1 | Lines: 1");
    // And so after the next start, read from the file.
    restartProgram();
    form->action(GameCommand::ShowHiScores)->trigger();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0].rows[0].startsWith("1st: " + name + " | "));
}

INSTANTIATE_TEST_SUITE_P(Names, PlayerName,
                         testing::Values("<b>x</b>", "Tom & Jerry", "R&&D", "&", "Zoë Ångström",
                                         " Eve ", "&lt;"));

// ---- Sounds -------------------------------------------------------------------------------------

struct SoundCase {
    const char* title;
    std::function<void(SettingsTest&)> before;
    std::function<void(SettingsTest&)> moment;
    QStringList played;
};

class SoundRequest : public SettingsTest, public testing::WithParamInterface<SoundCase> {};

TEST_P(SoundRequest, IsMadeAtItsMoment) {
    startProgram();
    GetParam().before(*this);
    sounds.played.clear();
    GetParam().moment(*this);
    EXPECT_EQ(sounds.played, GetParam().played);
}

void start(SettingsTest& t) {
    t.form->run(GameCommand::StartOrReset);
}
void pause(SettingsTest& t) {
    t.form->run(GameCommand::PauseOrResume);
}
void nothing(SettingsTest&) {
}

INSTANTIATE_TEST_SUITE_P(
    Moments, SoundRequest,
    testing::Values(SoundCase{"Start", nothing, start, {"Start.wav"}},
                    SoundCase{"Pause", start, pause, {"Pause.wav"}},
                    SoundCase{"Resume",
                              [](SettingsTest& t) {
                                  start(t);
                                  pause(t);
                              },
                              pause,
                              {"Pause.wav"}},
                    SoundCase{"PauseKeyWhileIdle",
                              nothing,
                              [](SettingsTest& t) { t.form->keyDown(Qt::Key_P, Qt::NoModifier); },
                              {}},
                    SoundCase{"Drop",
                              start,
                              [](SettingsTest& t) { t.form->run(GameCommand::Drop); },
                              {"Drop.wav"}},
                    SoundCase{"DropOfAPieceThatCannotMove",
                              [](SettingsTest& t) {
                                  start(t);
                                  t.form->run(GameCommand::Drop);
                              },
                              [](SettingsTest& t) { t.form->run(GameCommand::Drop); },
                              {}},  // a drop that moves nothing is silent
                    SoundCase{"LandingByTheFall",
                              start,
                              [](SettingsTest& t) {
                                  t.landIn(4, {0, 1, 2}, {});
                              },
                              {}},
                    SoundCase{"Line",
                              start,
                              [](SettingsTest& t) {
                                  t.landIn(2, {3, 4, 0}, {"BB......."});
                              },
                              {"Line.wav"}},
                    SoundCase{"Level",
                              [](SettingsTest& t) {
                                  start(t);
                                  t.landLines(9);
                              },
                              [](SettingsTest& t) { t.landLines(1); },
                              {"Level.wav"}},
                    SoundCase{"GameOverAndTheReturnToIdle",
                              start,
                              [](SettingsTest& t) { t.endGameAfter(0); },
                              {"GameOver.wav"}},
                    SoundCase{"Reset", start, start, {"Start.wav"}},
                    SoundCase{"ResetWhilePaused",
                              [](SettingsTest& t) {
                                  start(t);
                                  pause(t);
                              },
                              start,
                              {"Start.wav"}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(SettingsTest, SoundsComeFromTheSoundFolderBesideTheProgram) {
    startProgram();
    QStringList paths;
    struct PathSink : SoundSink {
        QStringList* paths;
        void play(const QString& path) override { *paths << path; }
    } sink;
    sink.paths = &paths;
    setSoundSink(&sink);
    form->run(GameCommand::StartOrReset);
    setSoundSink(&sounds);
    EXPECT_EQ(paths, QStringList{folder.filePath("Sound/Start.wav")});
}

}  // namespace
