// The settings file: what lands on disk, byte for byte, and what reads back from files made by
// the game, by hand, or on Windows.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "childprocess.h"
#include "guard.h"
#include "tinifile.h"

namespace {

// Stands for a file that cannot be opened. An empty file gives "" instead, so a test can tell "not
// created" from "created empty".
const char* const missing = "<no file>";

// GoogleTest builds a new fixture object for each test, so each one gets an empty folder of its
// own, and m_dir removes it with its files when the fixture is destroyed.
class IniFileTest : public testing::Test {
protected:
    QString iniPath() const { return m_dir.filePath(QStringLiteral("Tumblor.ini")); }

    // The file is opened without QIODevice::Text, so the bytes land as given, and an older file is
    // cut to nothing first. ASSERT_* needs a function returning void, and a failure leaves this
    // helper alone: the calling test goes on.
    void put(const std::string& bytes) const {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    // Reads raw bytes, so "\r\n" is not folded to "\n" and the zero bytes in UTF-16 files count in
    // comparisons.
    std::string contents() const {
        QFile file(iniPath());
        if (!file.open(QIODevice::ReadOnly)) return missing;
        return file.readAll().toStdString();
    }

    // A new TIniFile for each call means the answer comes from the disk and not from what another
    // object still holds in memory. "default" tells an absent key from one with an empty value,
    // which reads as "".
    std::string read(const char* section, const char* key) const {
        return TIniFile(iniPath()).ReadString(section, key, "default").toStdString();
    }

    // One value, saved as a save of its own.
    void write(const QString& path, const char* section, const char* key, const char* value) {
        // The object lives for this one save, so two calls in a row also test reading the file
        // again between saves. The value is taken as UTF-8, the encoding of the literals in the
        // tables below.
        TIniFile ini(path);
        ini.WriteString(section, key, QString::fromUtf8(value));
        ini.UpdateFile();
    }

    // Tests use this list to show that a save left no second file beside the settings.
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    // Under /tmp, where a test that drops root can still reach it once it is given away.
    QTemporaryDir m_dir{QStringLiteral("/tmp/tumblor-ini-XXXXXX")};
};

// A file as Notepad saves it in "Unicode": a byte order mark, then UTF-16 code units.
std::string utf16(std::u16string_view text, bool bigEndian = false) {
    // The text is built by appending, because a UTF-16 file is full of zero bytes that would end a
    // C string. The mark itself comes out in the byte order of the text.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        // Each unit is split by itself. 'N' is 0x004E: 4E 00 in little endian, 00 4E in big
        // endian. A letter beyond the first 65536 is already two units here (🎲 is D83C DFB2), and
        // they keep their order while the bytes inside each follow bigEndian.
        const char high = char(unit >> 8);
        const char low = char(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// The game's save: three results and the two options, into a file that does not exist yet.
TEST_F(IniFileTest, TheGamesSaveIntoAMissingFileWritesTheSectionsInOrder) {
    TIniFile ini(iniPath());
    // The values are strings since WriteString takes text. Rank 0 goes into section "1", rank 1
    // into "2" and rank 2 into "3".
    const char* const results[3][4] = {
        {"Unknown", "1250", "4", "31"}, {"Unknown", "0", "1", "0"}, {"Unknown", "0", "1", "0"}};
    for (int rank = 0; rank < 3; ++rank) {
        const QString section = QString::number(rank + 1);
        ini.WriteString(section, "Name", results[rank][0]);
        ini.WriteString(section, "Score", results[rank][1]);
        ini.WriteString(section, "Level", results[rank][2]);
        ini.WriteString(section, "Lines", results[rank][3]);
    }
    ini.WriteString("Options", "Background", "DefaultBack.jpg");
    ini.WriteString("Options", "Sound", "On");
    EXPECT_EQ(contents(), missing) << "nothing reaches the disk before the update";
    ini.UpdateFile();
    EXPECT_EQ(contents(),
              "[1]\r\nName=Unknown\r\nScore=1250\r\nLevel=4\r\nLines=31\r\n"
              "[2]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[3]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\n");
}

TEST_F(IniFileTest, AMissingFileReadsAsDefaultsAndIsNotCreated) {
    // This builds and destroys a TIniFile on a path that does not exist. The check after it shows
    // that neither step, nor the read, creates the file.
    EXPECT_EQ(read("1", "Name"), "default");
    EXPECT_EQ(contents(), missing);
}

// ------------------------------------------------------------------------------------------------

struct ReadCase {
    // The generator at the end of the table makes this the last part of the test's name, so it
    // must be unique within its table and hold nothing but letters, digits and underscores.
    const char* name;
    // Raw bytes of the whole file, in whatever encoding the case is about. A std::string keeps the
    // zero bytes that utf16() produces.
    std::string file;
    const char* section;
    const char* key;
    // UTF-8, whatever the encoding of the file, because read() converts the value with
    // toStdString().
    std::string expected;
};

// GoogleTest finds this by the type of its argument and shows the case by name. Without it,
// failures would print the struct as a dump of bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRead : public IniFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(IniRead, FindsTheValueAsWindowsWould) {
    // The file has to be in place before read() constructs its TIniFile.
    put(GetParam().file);
    EXPECT_EQ(read(GetParam().section, GetParam().key), GetParam().expected);
}

// A byte such as \xE9 in "Jos\xE9" does not form valid UTF-8 with what follows, so that line is
// expected to read as Windows-1252, where E9 is é, 80 is € and 99 is ™. When adding cases, note
// that a \x escape swallows every hex digit after it: the next character must not be 0-9 or a-f in
// either case, or the literal must be split.
INSTANTIATE_TEST_SUITE_P(
    Files, IniRead,
    testing::Values(
        ReadCase{"MissingSection", "[2]\r\nName=Bob\r\n", "1", "Name", "default"},
        ReadCase{"MissingKey", "[1]\r\nScore=5\r\n", "1", "Name", "default"},
        ReadCase{"EmptyValueIsNotTheDefault", "[1]\r\nName=\r\n", "1", "Name", ""},
        ReadCase{"NamesIgnoreCase", "[OPTIONS]\r\nsOUND=Off\r\n", "options", "Sound", "Off"},
        ReadCase{"BlanksAroundNamesAndValue", "[ 1 ]\r\n \tName  =  Bob Dylan \t\r\n", "1", "Name",
                 "Bob Dylan"},
        ReadCase{"DoubleQuotesKeepBlanks", "[1]\r\nName=\" Bob \"\r\n", "1", "Name", " Bob "},
        ReadCase{"SingleQuotes", "[1]\r\nName='Bob'\r\n", "1", "Name", "Bob"},
        ReadCase{"UnmatchedQuoteStays", "[1]\r\nName=\"Bob'\r\n", "1", "Name", "\"Bob'"},
        ReadCase{"LoneQuoteStays", "[1]\r\nName=\"\r\n", "1", "Name", "\""},
        ReadCase{"CommentIsNoKey", "[1]\r\n;Name=Bob\r\n", "1", "Name", "default"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[1]\r\nName\r\n", "1", "Name", "default"},
        ReadCase{"KeyBeforeAnySectionBelongsToNone", "Name=Bob\r\n[1]\r\n", "1", "Name", "default"},
        ReadCase{"KeyOfTheNextSectionDoesNotCount", "[1]\r\n[2]\r\nName=Bob\r\n", "1", "Name",
                 "default"},
        ReadCase{"FirstKeyWins", "[1]\r\nName=Ann\r\nName=Bob\r\n", "1", "Name", "Ann"},
        ReadCase{"FirstSectionWins", "[1]\r\nScore=5\r\n[1]\r\nScore=7\r\n", "1", "Score", "5"},
        ReadCase{"LineFeedsOnly", "[1]\nName=Bob\nScore=5\n", "1", "Score", "5"},
        ReadCase{"NoBreakAfterTheLastLine", "[1]\r\nName=Bob", "1", "Name", "Bob"},
        ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[1]\r\nName=Bob\r\n", "1", "Name", "Bob"},
        // Two editors in turn can each put one in front.
        ReadCase{"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBF[1]\r\nName=Bob\r\n", "1", "Name",
                 "Bob"},
        ReadCase{"Utf8NamesIgnoreCase", "[Jöker]\r\nNäme=Zoë\r\n", "JÖKER", "NÄME", "Zoë"},
        ReadCase{"Windows1252AtTheVeryEnd", "[1]\r\nName=Jos\xE9", "1", "Name", "José"},
        ReadCase{"Windows1252", "[1]\r\nName=Jos\xE9 \x80\x99\r\n", "1", "Name", "José €™"},
        // Each line is read in the encoding it was written in.
        ReadCase{"Utf8NameBelowAWindows1252Comment", "; caf\xE9\r\n[1]\r\nName=Zoë\r\n", "1",
                 "Name", "Zoë"},
        ReadCase{"Windows1252NameAboveAUtf8Comment", "[1]\r\nName=Jos\xE9\r\n; Zoë\r\n", "1",
                 "Name", "José"},
        ReadCase{"Utf16LittleEndian", utf16(u"[1]\r\nName=Zoë 🎲\r\n"), "1", "Name", "Zoë 🎲"},
        ReadCase{"Utf16BigEndian", utf16(u"[Options]\r\nSound=Off\r\n", true), "options", "sound",
                 "Off"},
        ReadCase{"CarriageReturnsOnly", "[1]\rName=Bob\rScore=5\r", "1", "Score", "5"},
        ReadCase{"CarriageReturnThenLineFeed", "[1]\r\r\nName=Bob\r\n", "1", "Name", "Bob"},
        ReadCase{"CtrlZAfterTheLastValue", "[Options]\r\nSound=Off\x1A", "Options", "Sound", "Off"},
        ReadCase{"CtrlZInUtf16", utf16(u"[Options]\r\nSound=Off\x1A"), "Options", "Sound", "Off"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Names match as Qt's comparison without regard to case matches them, one letter at a time:
// no letter becomes two (ß is not SS), and a letter outside the first 65536 is one letter.
struct NameCase {
    const char* name;
    // The spelling that goes into the file, both as the section and as the key. The one below is
    // the spelling it is then looked up by.
    const char16_t* written;
    const char16_t* asked;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class IniNames : public IniFileTest, public testing::WithParamInterface<NameCase> {};

TEST_P(IniNames, MatchAsQtComparesThemWithoutCase) {
    const QString written = QString::fromUtf16(GetParam().written);
    const QString asked = QString::fromUtf16(GetParam().asked);
    const bool same = written.compare(asked, Qt::CaseInsensitive) == 0;
    {
        // Saved and closed in a scope of its own, so that the object below has to find the names
        // in the file.
        TIniFile ini(iniPath());
        ini.WriteString(written, written, "1");
        ini.UpdateFile();
    }
    TIniFile ini(iniPath());
    // The two lookups vary one name at a time: first the section is asked for in the other
    // spelling, then the key. A failure thus shows which of the two comparisons went wrong.
    EXPECT_EQ(ini.ReadString(asked, written, "none"), same ? "1" : "none") << "as a section";
    EXPECT_EQ(ini.ReadString(written, asked, "none"), same ? "1" : "none") << "as a key";
    // Asked for through another object, the name is not mistaken for a new one when written.
    ini.WriteString(asked, asked, "2");
    // If the names match, the write replaced the one line there is, and the first spelling reads
    // "2". If not, it added a section beside the old one: for Name and Names the object holds
    // [Name] Name=1 and [Names] Names=2.
    EXPECT_EQ(ini.ReadString(written, written, "none"), same ? "2" : "1");
    // One key in both outcomes: the old line under its matching name, or the sole key of the new
    // section. Two would mean that a matching key was added again.
    EXPECT_EQ(ini.ReadSection(asked).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, IniNames,
    testing::Values(NameCase{"Ascii", u"Sound", u"sOUND"}, NameCase{"Accented", u"Jöker", u"JÖKER"},
                    NameCase{"SharpS", u"Straße", u"STRASSE"},
                    NameCase{"FinalSigma", u"ΟΔΟΣ", u"οδος"},
                    NameCase{"KelvinSign", u"\u212Aey", u"key"},
                    NameCase{"LongS", u"\u017Fpeed", u"Speed"},
                    NameCase{"DottedCapitalI", u"\u0130con", u"icon"},
                    NameCase{"DeseretLetters", u"\U00010400", u"\U00010428"},
                    NameCase{"DifferentDeseretLetters", u"\U00010400", u"\U00010401"},
                    NameCase{"OneLetterMore", u"Name", u"Names"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// Writes and deletions in turn on one object: a new key follows the last key of its section as
// the section stands at that moment, and a key taken out leaves the next one of its name first.
struct EditCase {
    const char* name;
    std::string before;
    // Each: "+key=value" writes into [1], "-key" deletes from [1], "[section]key=value" writes.
    std::vector<std::string> edits;
    // The whole file after one UpdateFile at the end, so the edits before it must build on each
    // other in memory.
    std::string after;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class IniEdits : public IniFileTest, public testing::WithParamInterface<EditCase> {};

TEST_P(IniEdits, LeaveTheLinesWhereTheProfileFunctionsWould) {
    put(GetParam().before);
    TIniFile ini(iniPath());
    for (const std::string& edit : GetParam().edits) {
        const QString text = QString::fromStdString(edit);
        if (text.startsWith('-')) {
            // The text after the dash is the key. The continue matters: what follows would take
            // the same edit for a write.
            ini.DeleteKey("1", text.mid(1));
            continue;
        }
        // This is -1 for an edit without a bracket, and the lines below use it just where the text
        // starts with '['. For "[Options]Sound=On" it is 8: mid(1, 7) gives "Options" and mid(9)
        // gives "Sound=On". For "+N=3" the section is "1" and the pair starts at index 1.
        const qsizetype close = text.indexOf(']');
        const QString section = text.startsWith('[') ? text.mid(1, close - 1) : QString("1");
        const QString pair = text.mid(text.startsWith('[') ? close + 1 : 1);
        // The key ends at the first '=', and the rest is the value, with further '=' signs kept.
        ini.WriteString(section, pair.section('=', 0, 0), pair.section('=', 1));
    }
    ini.UpdateFile();
    EXPECT_EQ(contents(), GetParam().after);
}

// The first two cases differ in when B goes. With B deleted first, A is the last key, and N lands
// right below it, above ";c". With N written first, it follows B below the comment and stays there
// after B is gone, and M then follows N. Once no key is left, a new one goes directly under the
// section's header, and the header stays even when its last key is taken out.
INSTANTIATE_TEST_SUITE_P(
    InTurn, IniEdits,
    testing::Values(
        EditCase{"NewKeyAfterTheLastKeyLeft",
                 "[1]\r\nA=1\r\n;c\r\nB=2\r\n",
                 {"-B", "+N=3"},
                 "[1]\r\nA=1\r\nN=3\r\n;c\r\n"},
        EditCase{"NewKeysStayWhereTheyWerePut",
                 "[1]\r\nA=1\r\n;c\r\nB=2\r\n",
                 {"+N=3", "-B", "+M=4"},
                 "[1]\r\nA=1\r\n;c\r\nN=3\r\nM=4\r\n"},
        EditCase{"TheSecondOfANameComesFirst",
                 "[1]\r\nA=1\r\nA=2\r\n",
                 {"-A", "+A=5"},
                 "[1]\r\nA=5\r\n"},
        EditCase{"EveryOneOfANameTakenOut",
                 "[1]\r\nA=1\r\nB=0\r\nA=2\r\n",
                 {"-a", "-A", "+A=5"},
                 "[1]\r\nB=0\r\nA=5\r\n"},
        EditCase{"ANewKeyTakenOutAndWrittenAgain",
                 "[1]\r\nA=1\r\n",
                 {"+N=1", "-n", "+N=2"},
                 "[1]\r\nA=1\r\nN=2\r\n"},
        EditCase{"EveryKeyTakenOut",
                 "[1]\r\nA=1\r\n\r\n[2]\r\n",
                 {"-A", "+N=1"},
                 "[1]\r\nN=1\r\n\r\n[2]\r\n"},
        EditCase{"AKeyOfAnEarlierSectionBeforeANewSection",
                 "[1]\r\nA=1",
                 {"[Options]Sound=On", "+B=2", "[Options]Volume=50"},
                 "[1]\r\nA=1\r\nB=2\r\n[Options]\r\nSound=On\r\nVolume=50\r\n"},
        EditCase{"TwoNewSectionsInTheOrderWritten",
                 "",
                 {"[2]Name=Bob", "[Options]Sound=On", "+Name=Ann", "[2]Score=5"},
                 "[2]\r\nName=Bob\r\nScore=5\r\n[Options]\r\nSound=On\r\n[1]\r\nName=Ann\r\n"},
        EditCase{"ANewSectionsOnlyKeyTakenOut", "", {"+A=1", "-A"}, "[1]\r\n"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// A keys' section a damaged program made long: every line reads, lists, and stays as it was
// around a change; a repeated name reads as its first line.
TEST_F(IniFileTest, ASectionOfTwoHundredThousandLinesReadsAndSavesWhole) {
    // Large enough that searching the section from the top for each key would make the loops below
    // very slow.
    constexpr int count = 200'000;
    std::string before = "[Keys]\r\n";
    // The values run through F1 to F12, so neighbours differ and a lookup that lands one line off
    // is noticed. Macro5 gets F6, and Macro100000 gets F5, since 100000 % 12 is 4.
    for (int i = 0; i < count; ++i)
        before += "Macro" + std::to_string(i) + "=F" + std::to_string(i % 12 + 1) + "\r\n";
    // This key repeats Macro7 in another case. It must not be listed, so the count stays at
    // 200,000, and MACRO7 must still read F8 from the first line.
    before += "macro7=shadowed\r\n; the end of the keys\r\n[Options]\r\nSound=On\r\n";
    put(before);

    TIniFile ini(iniPath());
    const QStringList names = ini.ReadSection("keys");
    ASSERT_EQ(names.size(), count);
    for (int i = 0; i < count; ++i) {
        // ASSERT stops at the first mismatch; EXPECT could report 200,000 of them.
        ASSERT_EQ(names[i], "Macro" + QString::number(i));
        // Asked for in capitals, so each lookup also depends on case being ignored.
        ASSERT_EQ(ini.ReadString("Keys", "MACRO" + QString::number(i), "none"),
                  "F" + QString::number(i % 12 + 1));
    }
    // Each key is given the value it already has, which must leave every line as it is. The
    // expected file below accounts for no change from this loop.
    for (int i = 0; i < count; ++i)
        ini.WriteString("Keys", names[i], ini.ReadString("Keys", names[i], {}));
    ini.WriteString("Keys", "Macro100000", "Ctrl+Q");
    ini.DeleteKey("Keys", "Macro5");
    // A new key goes after the last line that holds a key, here the shadowed macro7, and so above
    // the comment that ends the section.
    ini.WriteString("Keys", "Left", "A");
    ini.WriteString("Options", "Volume", "50");
    ini.UpdateFile();

    // The expected file is made from the old one by the same four changes.
    std::string after = before;
    // The numbers are the lengths of the texts searched for, line break included: 11 + 1 + 2 + 2 =
    // 16 here, then 11 and 17 below. Change a text and its number together. The "=" in the text
    // keeps "Macro5" from matching Macro50, and the search heeds case, so "macro7" finds the
    // shadowed line and not the first one.
    after.replace(after.find("Macro100000=F5\r\n"), 16, "Macro100000=Ctrl+Q\r\n");
    after.erase(after.find("Macro5=F6\r\n"), 11);
    after.replace(after.find("macro7=shadowed\r\n"), 17, "macro7=shadowed\r\nLeft=A\r\n");
    after += "Volume=50\r\n";
    // Compared as a plain truth value, since EXPECT_EQ would print both texts, each over three
    // million bytes long, on a failure.
    EXPECT_TRUE(contents() == after) << "the file differs from what was expected";
}

// ------------------------------------------------------------------------------------------------

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    // The whole file and not just the changed line, so a stray change elsewhere fails the case
    // too.
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWrite : public IniFileTest, public testing::WithParamInterface<WriteCase> {};

// Each case is checked twice: by the bytes on disk, and by reading the value back through a new
// object. A value that does not survive the round trip, such as one with a line break in it,
// therefore needs a test of its own and cannot go into these tables.
TEST_P(IniWrite, ChangesOnlyItsOwnLine) {
    const WriteCase& c = GetParam();
    put(c.before);
    write(iniPath(), c.section, c.key, c.value);
    EXPECT_EQ(contents(), c.after);
    EXPECT_EQ(read(c.section, c.key), c.value);
}

// A replaced line keeps its text up to the value, so "  SOUND = Off  " becomes "  SOUND = On":
// indentation, spelling and the blanks around "=" stay, and the blanks after the value go. The new
// line ends in "\r\n" even among lines that end in "\n", and those keep their own breaks.
INSTANTIATE_TEST_SUITE_P(
    ReplacedInPlace, IniWrite,
    testing::Values(WriteCase{"Value", "[1]\r\nName=Bob\r\nScore=10\r\n", "1", "Name", "Ann",
                              "[1]\r\nName=Ann\r\nScore=10\r\n"},
                    WriteCase{"EmptyValue", "[1]\r\nName=\r\nScore=10\r\n", "1", "Name", "Ann",
                              "[1]\r\nName=Ann\r\nScore=10\r\n"},
                    WriteCase{"ByAValueOfNothing", "[1]\r\nName=Bob\r\n", "1", "Name", "",
                              "[1]\r\nName=\r\n"},
                    WriteCase{"KeepingTheFilesSpelling", "[options]\r\n  SOUND = Off  \r\n",
                              "Options", "Sound", "On", "[options]\r\n  SOUND = On\r\n"},
                    WriteCase{"OnlyTheFirstOfTwoKeys", "[1]\r\nName=A\r\nName=B\r\n", "1", "Name",
                              "Z", "[1]\r\nName=Z\r\nName=B\r\n"},
                    WriteCase{"LineFeedsOnly", "[1]\nName=Bob\nScore=10\n", "1", "Name", "Ann",
                              "[1]\nName=Ann\r\nScore=10\n"},
                    WriteCase{"LastLineWithoutBreak", "[1]\r\nName=Bob", "1", "Name", "Ann",
                              "[1]\r\nName=Ann\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// A new key goes after the section's last key, above blank lines and comments that follow it, or
// right under the header if there is no key. With two sections of one name, the first counts:
// Score=5 in the second [1] is not found, so Score=7 is added to the first. A last line without a
// break is given one before the new line follows.
INSTANTIATE_TEST_SUITE_P(
    NewKey, IniWrite,
    testing::Values(WriteCase{"EndOfTheLastSection", "[1]\r\nName=Bob\r\n", "1", "Score", "0",
                              "[1]\r\nName=Bob\r\nScore=0\r\n"},
                    WriteCase{"BeforeTheNextSection", "[1]\r\nName=Bob\r\n[2]\r\nName=Ann\r\n", "1",
                              "Score", "0", "[1]\r\nName=Bob\r\nScore=0\r\n[2]\r\nName=Ann\r\n"},
                    WriteCase{"BeforeBlankLines", "[1]\r\nName=Bob\r\n\r\n\r\n[2]\r\n", "1",
                              "Score", "0", "[1]\r\nName=Bob\r\nScore=0\r\n\r\n\r\n[2]\r\n"},
                    WriteCase{"BeforeACommentAfterTheLastKey",
                              "[1]\r\nName=Bob\r\n; the runner-up\r\n[2]\r\n", "1", "Score", "0",
                              "[1]\r\nName=Bob\r\nScore=0\r\n; the runner-up\r\n[2]\r\n"},
                    WriteCase{"SectionWithoutKeys", "[1]\r\n\r\n[2]\r\n", "1", "Score", "0",
                              "[1]\r\nScore=0\r\n\r\n[2]\r\n"},
                    WriteCase{"InTheFirstOfTwoSections", "[1]\r\nName=A\r\n[1]\r\nScore=5\r\n", "1",
                              "Score", "7", "[1]\r\nName=A\r\nScore=7\r\n[1]\r\nScore=5\r\n"},
                    WriteCase{"AfterALastLineWithoutBreak", "[1]\r\nName=Bob", "1", "Score", "0",
                              "[1]\r\nName=Bob\r\nScore=0\r\n"},
                    WriteCase{"LineFeedsOnly", "[1]\nName=Bob\n[2]\n", "1", "Score", "0",
                              "[1]\nName=Bob\nScore=0\r\n[2]\n"},
                    WriteCase{"SectionNameInOtherCase", "[options]\r\nSound=On\r\n", "Options",
                              "Background", "DefaultBack.jpg",
                              "[options]\r\nSound=On\r\nBackground=DefaultBack.jpg\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Unlike a new key, a new section goes below trailing blank lines and comments, at the end of the
// file. If the last line has no break, it gets one first, or the header would become part of that
// line.
INSTANTIATE_TEST_SUITE_P(
    NewSection, IniWrite,
    testing::Values(
        WriteCase{"AtTheEnd", "[1]\r\nName=Bob\r\n", "Options", "Sound", "On",
                  "[1]\r\nName=Bob\r\n[Options]\r\nSound=On\r\n"},
        WriteCase{"AfterTrailingBlanksAndComments", "[1]\r\nName=Bob\r\n\r\n; end\r\n", "Options",
                  "Sound", "On", "[1]\r\nName=Bob\r\n\r\n; end\r\n[Options]\r\nSound=On\r\n"},
        WriteCase{"AfterALastLineWithoutBreak", "; settings", "Options", "Sound", "On",
                  "; settings\r\n[Options]\r\nSound=On\r\n"},
        WriteCase{"IntoAnEmptyFile", "", "Options", "Sound", "On", "[Options]\r\nSound=On\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// A value that would lose its blanks or quotes on reading is quoted, and reads back as written.
INSTANTIATE_TEST_SUITE_P(
    Quoted, IniWrite,
    testing::Values(
        WriteCase{"SurroundingBlanks", "", "1", "Name", " Bob ", "[1]\r\nName=\" Bob \"\r\n"},
        WriteCase{"DoubleQuotes", "", "1", "Name", "\"Bob\"", "[1]\r\nName=\"\"Bob\"\"\r\n"},
        WriteCase{"SingleQuotes", "", "1", "Name", "'Bob'", "[1]\r\nName=\"'Bob'\"\r\n"},
        WriteCase{"NotALoneQuote", "", "1", "Name", "\"", "[1]\r\nName=\"\r\n"},
        WriteCase{"NotInnerBlanks", "", "1", "Name", "Bob Dylan", "[1]\r\nName=Bob Dylan\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// A UTF-16 file stays in UTF-16 with its mark and byte order, while UTF-8 marks are dropped on
// saving. In the other files a line that was not changed keeps its bytes; writing "José" over
// "Jos\xE9" counts as no change, because the decoded values are equal. Ctrl+Z characters at the
// end stay last, and new lines go in before them.
INSTANTIATE_TEST_SUITE_P(
    Encoding, IniWrite,
    testing::Values(
        WriteCase{"Utf8Names", "", "Jöker", "Näme", "Zoë 🎲", "[Jöker]\r\nNäme=Zoë 🎲\r\n"},
        // What is written is UTF-8; the lines around it stay in their own encoding, byte for byte.
        WriteCase{"Windows1252LinesAreKept", "[1]\r\nName=Jos\xE9\r\n; caf\xE9", "1", "Score", "5",
                  "[1]\r\nName=Jos\xE9\r\nScore=5\r\n; caf\xE9"},
        WriteCase{"Utf8NameBesideAWindows1252Comment",
                  "; caf\xE9\r\n[1]\r\nName=Zoë\r\nScore=1\r\n", "1", "Score", "2",
                  "; caf\xE9\r\n[1]\r\nName=Zoë\r\nScore=2\r\n"},
        WriteCase{"Windows1252ValueReplacedInUtf8", "[1]\r\nName=Jos\xE9\r\n", "1", "Name", "Zoë",
                  "[1]\r\nName=Zoë\r\n"},
        WriteCase{"SameValueLeavesTheWindows1252Line", "[1]\r\nName=Jos\xE9\r\n", "1", "Name",
                  "José", "[1]\r\nName=Jos\xE9\r\n"},
        WriteCase{"Utf16LittleEndianStaysSo", utf16(u"[1]\r\nName=Bob\r\nScore=10\r\n"), "1",
                  "Name", "Zoë 🎲", utf16(u"[1]\r\nName=Zoë 🎲\r\nScore=10\r\n")},
        WriteCase{"Utf16BigEndianStaysSo", utf16(u"[1]\r\nName=Bob", true), "Options", "Sound",
                  "Off", utf16(u"[1]\r\nName=Bob\r\n[Options]\r\nSound=Off\r\n", true)},
        WriteCase{"CarriageReturnsOnly", "[1]\rName=Bob\rScore=10\r", "1", "Name", "Ann",
                  "[1]\rName=Ann\r\nScore=10\r"},
        WriteCase{"CtrlZStaysAtTheEnd", "[Options]\r\nSound=Off\x1A", "Options", "Sound", "On",
                  "[Options]\r\nSound=On\r\n\x1A"},
        WriteCase{"CtrlZAfterANewSection", "[1]\r\nName=Bob\r\n\x1A\x1A", "Options", "Sound", "On",
                  "[1]\r\nName=Bob\r\n[Options]\r\nSound=On\r\n\x1A\x1A"},
        WriteCase{"ByteOrderMarkIsDropped", "\xEF\xBB\xBF[1]\r\nName=Bob\r\n", "1", "Name", "Ann",
                  "[1]\r\nName=Ann\r\n"},
        WriteCase{"TwoByteOrderMarksAreDropped", "\xEF\xBB\xBF\xEF\xBB\xBF[1]\r\nName=Bob\r\n", "1",
                  "Score", "5", "[1]\r\nName=Bob\r\nScore=5\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, CommentsUnknownKeysAndBlankLinesSurviveASave) {
    // The lines before and after Score are kept as two pieces, so that the file put in and the
    // file expected are built from the same bytes and can differ in nothing but the lines between
    // them.
    const std::string around =
        "; Tumblor settings\r\n"
        "\r\n"
        "[1]\r\n"
        "Name=Bob\r\n"
        "; set by hand\r\n"
        "Colour = Blue \r\n"
        "  a line of its own\r\n";
    const std::string after =
        "\r\n"
        "[Extra]\n"
        "X=1\r\n";
    put(around + "Score=10\r\n" + after);
    TIniFile ini(iniPath());
    ini.WriteString("1", "Score", "20");
    // Score is the section's last key, so Level goes right below it and above the blank line that
    // starts the second piece.
    ini.WriteString("1", "Level", "2");
    ini.UpdateFile();
    EXPECT_EQ(contents(), around + "Score=20\r\nLevel=2\r\n" + after);
}

// A section's keys as a player may have written them: any case, blanks, comments and the same
// name twice; a section of the same name further down does not count.
TEST_F(IniFileTest, ListsASectionsKeysAndDeletesOneLineAlone) {
    put("[Keys]\r\n"
        " Left = A\r\n"
        "; Right=B\r\n"
        "DROP=Down S\r\n"
        "left=Q\r\n"
        "no key here\r\n"
        "[Other]\r\n"
        "Rotate=W\r\n"
        "[keys]\r\n"
        "Step=X\r\n");
    TIniFile ini(iniPath());
    // The names come without their blanks, in the file's spelling and order. "left" is missing as
    // a repeat of Left, and Step because it stands in a second section of the same name.
    EXPECT_EQ(ini.ReadSection("keys"), QStringList({"Left", "DROP"}));
    EXPECT_TRUE(ini.ReadSection("None").isEmpty());
    // The whole line goes, though the file spells the key DROP. Every other line keeps its place
    // and its blanks.
    ini.DeleteKey("Keys", "drop");
    ini.DeleteKey("Keys", "Rotate");  // in another section: nothing
    ini.UpdateFile();
    EXPECT_EQ(contents(),
              "[Keys]\r\n Left = A\r\n; Right=B\r\nleft=Q\r\nno key here\r\n[Other]\r\n"
              "Rotate=W\r\n[keys]\r\nStep=X\r\n");
}

TEST_F(IniFileTest, ALineBreakInAValueCannotMakeLinesOfItsOwn) {
    TIniFile ini(iniPath());
    // Each CR and each LF turns into one blank, so "\r\n" leaves two and a lone "\n" leaves one.
    // Had the breaks been kept, the text would read back as a section of its own with Sound=Off.
    ini.WriteString("1", "Name", "Ann\r\n[Options]\nSound=Off");
    ini.WriteString("Options", "Sound", "On");
    ini.UpdateFile();
    EXPECT_EQ(contents(), "[1]\r\nName=Ann  [Options] Sound=Off\r\n[Options]\r\nSound=On\r\n");
}

// Each save reads the file afresh, so an edit made by hand while the game runs is kept.
TEST_F(IniFileTest, AnEditBetweenTwoSavesIsKept) {
    write(iniPath(), "Options", "Sound", "On");
    // Plays the part of the player's editor: a line is added after the first save and before the
    // second.
    put(contents() + "Volume=7\r\n");
    write(iniPath(), "Options", "Sound", "Off");
    EXPECT_EQ(contents(), "[Options]\r\nSound=Off\r\nVolume=7\r\n");
}

// ------------------------------------------------------------------------------------------------

ino_t inode(const QString& path) {
    struct stat info {};
    // Gives 0 when the file cannot be examined.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A new file takes the old one's place whole; a save that changes nothing leaves it alone.
TEST_F(IniFileTest, AWriteReplacesTheFileOnlyWhenSomethingChanges) {
    put("[Options]\r\nSound=On\r\n");
    // The inode number shows which way a save went. A file rewritten in place keeps its number,
    // and a new file moved over it brings another, which the contents alone could not reveal.
    const ino_t original = inode(iniPath());
    write(iniPath(), "Options", "Sound", "On");
    EXPECT_EQ(inode(iniPath()), original);
    write(iniPath(), "Options", "Sound", "Off");
    EXPECT_NE(inode(iniPath()), original);
    EXPECT_EQ(contents(), "[Options]\r\nSound=Off\r\n");
    // The new file must have taken over the old name, with nothing left under a temporary one.
    EXPECT_EQ(entries(), QStringList{"Tumblor.ini"});
}

// ---- Saves that cannot be made --------------------------------------------------------------
//
// Each runs in a child process: as an unprivileged user, since permissions do not stop root; in
// a mount namespace of its own, for a small file system to fill; under a file size limit.

std::string unableToWrite(const QString& path) {
    // The expected message in full, compared as a whole, so its wording here has to match that of
    // the exception.
    return "Unable to write to " + QDir::toNativeSeparators(path).toStdString();
}

// The game's own save on toggling the sound: what a full disk once turned into an empty file.
std::string toggleSound(const QString& path) {
    // The exception is turned into text because a string is what a child process hands back to the
    // test. "saved" matches no expected message, so a save that goes through fails the test.
    try {
        TIniFile ini(path);
        ini.WriteString("Options", "Sound", "Off");
        ini.UpdateFile();
        return "saved";
    } catch (const Exception& error) {
        return error.Message().toStdString();
    }
}

void giveToUnprivileged(const QString& path) {
    // Without root the files already belong to the user running the test, and there is nothing to
    // do. With root they must change hands, because the child drops to that user, and the owner's
    // permission bits set later have to apply to it.
    if (::geteuid() != 0) return;
    ASSERT_EQ(::chown(QFile::encodeName(path), child::nobody, child::nobody), 0);
}

// MissingFolder and ReadOnlyFolder leave no place for a new file; the other two concern the old
// file itself in a folder that can be written.
enum class Obstacle { MissingFolder, ReadOnlyFolder, ReadOnlyFile, UnreadableFile };

struct FailureCase {
    const char* name;
    Obstacle obstacle;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWriteFailure : public IniFileTest, public testing::WithParamInterface<FailureCase> {
protected:
    // Runs even after a failed assertion, so that m_dir can always delete the folder and what is
    // in it.
    void TearDown() override { unblock(); }

    void unblock() {
        // The folder comes first, because changing the file's permissions requires passing through
        // it.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // Where the game would save, made unwritable for the user who owns the folder and the file.
    QString blockedPath() {
        // Call this after put(): giveToUnprivileged() expects both the folder and the file to
        // exist, and afterwards the file may no longer be open to writing. The path returned is
        // the one the message must name, even where its folder does not exist.
        const QString folder = m_dir.path();
        giveToUnprivileged(folder);
        giveToUnprivileged(iniPath());
        switch (GetParam().obstacle) {
            case Obstacle::MissingFolder:
                return folder + "/Gone/Tumblor.ini";
            case Obstacle::ReadOnlyFolder:
                // Reading and passing through stay allowed, so the old settings load as usual and
                // the failure comes from the save: no file can be created in or moved into the
                // folder.
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                return iniPath();
            // Writable folder or not, a read-only file is the player's wish to keep it.
            case Obstacle::ReadOnlyFile:
                QFile::setPermissions(iniPath(), QFile::ReadOwner);
                return iniPath();
            // Taken for an empty file, it would be overwritten with one value.
            case Obstacle::UnreadableFile:
                QFile::setPermissions(iniPath(), QFile::WriteOwner);
                return iniPath();
        }
        // Reached by no enumerator, as each case above returns. The switch has no default, so the
        // compiler can warn when a new obstacle lacks its case.
        return {};
    }
};

TEST_P(IniWriteFailure, NamesTheFullPathAndLeavesTheOldFile) {
    const std::string old = "[Options]\r\nSound=On\r\n";
    put(old);
    const QString path = blockedPath();
    const std::string message = child::run([&]() -> std::string {
        // Dropping root cannot be undone in the process, which is why the child does it and the
        // test keeps its rights. The text in brackets would show up as the mismatch below.
        if (!child::becomeUnprivileged()) return "<root could not be dropped>";
        return toggleSound(path);
    });
    EXPECT_EQ(message, unableToWrite(path));
    // Needed before the comparison: without root, the test itself could not read the file in the
    // UnreadableFile case.
    unblock();
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(entries(), QStringList{"Tumblor.ini"});
}

INSTANTIATE_TEST_SUITE_P(Unwritable, IniWriteFailure,
                         testing::Values(FailureCase{"MissingFolder", Obstacle::MissingFolder},
                                         FailureCase{"ReadOnlyFolder", Obstacle::ReadOnlyFolder},
                                         FailureCase{"ReadOnlyFile", Obstacle::ReadOnlyFile},
                                         FailureCase{"UnreadableFile", Obstacle::UnreadableFile}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// A settings file of a few KiB: the table, the options and notes added by hand.
QByteArray handNotedSettings() {
    // Comes to 6184 bytes: 45 before the notes, 6090 for the hundred notes and 49 after them. That
    // is more than one block of 4096 and less than two, which the limits below depend on.
    QByteArray bytes = "[1]\r\nName=Ann\r\nScore=500\r\nLevel=7\r\nLines=62\r\n";
    for (int i = 0; i < 100; ++i)
        bytes += "; note " + QByteArray::number(i) + QByteArray(50, '.') + "\r\n";
    return bytes + "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\n";
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // The marker differs from the settings, so a file that vanished or cannot be read counts as
    // changed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Fills the file system until it refuses, then gives back `room` bytes (whole pages).
bool fillLeaving(const QString& filler, qint64 room) {
    QFile file(filler);
    // Unbuffered, so each block goes straight to the file system and a refusal shows in the result
    // of that very write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(4096, 'x');
    // The body is empty because the write in the condition does the work. A short count or -1 ends
    // the loop.
    while (file.write(block) == block.size()) {
    }
    // Shrinking the filler frees its last pages. The lower bound keeps the size from going
    // negative if the filler is smaller than the room asked for.
    return file.resize(qMax<qint64>(0, file.size() - room));
}

// SmallFileSystem lets the space run out; FileSizeLimit leaves space but caps how long a single
// file may grow.
enum class Limit { SmallFileSystem, FileSizeLimit };

struct FullCase {
    const char* name;
    Limit limit;
    qint64 room;  // bytes left to write; the save needs about 6 KiB
};

void PrintTo(const FullCase& c, std::ostream* os) {
    *os << c.name;
}

class IniFullDisk : public IniFileTest, public testing::WithParamInterface<FullCase> {
protected:
    // A file system of its own over the test's folder, seen by this process alone.
    static bool mountSmallFileSystem(const QString& folder) {
        // The order matters. The process first gets its own mount namespace, then marks every
        // mount in it private so that nothing spreads back to the system, and then covers the
        // folder with 128 KiB of memory. Each step runs if the one before it worked, and without
        // the rights to mount the result is false.
        return ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", QFile::encodeName(folder), "tmpfs", 0, "size=128k") == 0;
    }

    // In the child: the old file, the limit, the save, and what is left in the folder.
    std::string saveWithLimit() {
        const FullCase& c = GetParam();
        const QString filler = m_dir.filePath("filler");
        // Mounting comes before put(), since the new file system hides whatever the folder held.
        if (c.limit == Limit::SmallFileSystem && !mountSmallFileSystem(m_dir.path()))
            return "<no mount>";
        put(handNotedSettings().toStdString());
        // The filler comes after the settings, or there would be no room for the old file.
        if (c.limit == Limit::SmallFileSystem && !fillLeaving(filler, c.room)) return "<no fill>";
        if (c.limit == Limit::FileSizeLimit) {
            ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
            // Set after put(), whose 6184 bytes would themselves break a limit of 4096. The limit
            // binds the process for good, which is one more reason to work in a child.
            const rlimit limit{rlim_t(c.room), rlim_t(c.room)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "<no limit>";
        }
        const std::string message = toggleSound(iniPath());
        const bool kept = bytesOf(iniPath()) == handNotedSettings();
        // Removed before the folder is listed, so the list shows the settings file and whatever
        // the save may have left behind. Under the file size limit there is no filler, and this
        // does nothing.
        QFile::remove(filler);
        // The folder is read here and not in the test, because a file system mounted in the
        // child's namespace is out of the parent's sight. All findings travel back in one string.
        return message + (kept ? " | old file kept | " : " | old file changed | ") +
               entries().join(u' ').toStdString();
    }
};

TEST_P(IniFullDisk, RefusesTheSaveAndKeepsTheOldFile) {
    const std::string outcome = child::run([this] { return saveWithLimit(); });
    // A missing right to mount says nothing about saving, so the test is skipped. "<no fill>" and
    // "<no limit>" are not excused and fail the comparison below.
    if (outcome == "<no mount>") GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(outcome, unableToWrite(iniPath()) + " | old file kept | Tumblor.ini");
}

// The new file needs two pages of 4096 bytes. With no room the first byte of content is already
// refused; with one page free, or a limit of 4096, the save gets partway before it fails, and that
// is where a half-written file would show.
INSTANTIATE_TEST_SUITE_P(
    Limits, IniFullDisk,
    testing::Values(FullCase{"NoRoomLeft", Limit::SmallFileSystem, 0},
                    FullCase{"RoomForPartOfTheFile", Limit::SmallFileSystem, 4096},
                    FullCase{"FileSizeLimitWithinTheFile", Limit::FileSizeLimit, 4096}),
    [](const testing::TestParamInfo<FullCase>& info) { return std::string(info.param.name); });

// ---- What a save keeps of the old file ---------------------------------------------------------

struct stat statusOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

struct KeepCase {
    const char* name;
    // Permission bits in octal, as chmod takes them.
    mode_t mode;
    bool ownedByUnprivileged;  // and saved by root
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.name;
}

class IniSaveKeeps : public IniFileTest, public testing::WithParamInterface<KeepCase> {};

TEST_P(IniSaveKeeps, ThePermissionsAndOwnerOfTheFile) {
    const KeepCase& c = GetParam();
    // Giving a file to another user takes root, so without it there is no such file to save.
    if (c.ownedByUnprivileged && ::geteuid() != 0) GTEST_SKIP() << "only root saves for others";
    put("[Options]\r\nSound=On\r\n");
    if (c.ownedByUnprivileged) giveToUnprivileged(iniPath());
    // Set by chmod so that the mode is exact, whatever the umask made of the file on creation.
    ASSERT_EQ(::chmod(QFile::encodeName(iniPath()), c.mode), 0);
    const struct stat before = statusOf(iniPath());
    // Runs in the test's own process, as root in the cases of the player's files. That is why the
    // 0444 file can be saved here, while the same kind of file stops an unprivileged user in
    // IniWriteFailure.
    write(iniPath(), "Options", "Sound", "Off");
    const struct stat after = statusOf(iniPath());
    EXPECT_EQ(contents(), "[Options]\r\nSound=Off\r\n");
    // st_mode also holds the file's type; the mask leaves the permission bits. Since a save puts a
    // new file in place, mode and owner have to be carried over, or a save by root would leave the
    // player with root's file.
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

INSTANTIATE_TEST_SUITE_P(Files, IniSaveKeeps,
                         testing::Values(KeepCase{"OwnFileReadableByGroup", 0640, false},
                                         KeepCase{"PlayersFile", 0644, true},
                                         KeepCase{"PlayersReadOnlyFile", 0444, true}),
                         [](const testing::TestParamInfo<KeepCase>& info) {
                             return std::string(info.param.name);
                         });

// A player who keeps the settings elsewhere and links them into the game folder keeps the link.
TEST_F(IniFileTest, ALinkStaysALinkToTheSavedFile) {
    const QString elsewhere = m_dir.filePath("elsewhere.ini");
    // The target is relative to the link's own folder and does not exist yet, so the save has to
    // create it through the link.
    ASSERT_TRUE(QFile::link("elsewhere.ini", iniPath()));
    write(iniPath(), "Options", "Sound", "Off");
    // A new file moved over the link's name would leave a plain file here and nothing in
    // elsewhere.ini, so both ends are checked.
    EXPECT_TRUE(QFileInfo(iniPath()).isSymLink());
    EXPECT_EQ(bytesOf(elsewhere), "[Options]\r\nSound=Off\r\n");
}

// The message names the file wherever the game was started from.
TEST_F(IniFileTest, TheErrorNamesTheFullPathOfARelativeName) {
    // The current folder belongs to the whole process. It is put back at the end for the tests
    // that follow, and before m_dir deletes the folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    try {
        write("Gone/Tumblor.ini", "Options", "Sound", "On");
        // Records the failure without leaving the test, so the current folder is still restored
        // below.
        ADD_FAILURE() << "the write went through";
    } catch (const Exception& error) {
        const QString full = QDir::toNativeSeparators(m_dir.filePath("Gone/Tumblor.ini"));
        EXPECT_EQ(error.Message().toStdString(), "Unable to write to " + full.toStdString());
    }
    QDir::setCurrent(previous);
}

}  // namespace
