// The settings file: what lands on disk, byte for byte, and what reads back from files made by
// the game, by hand, or on Windows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "guard.h"
#include "tinifile.h"

namespace {

const char* const missing = "<no file>";

class IniFileTest : public testing::Test {
protected:
    QString iniPath() const { return m_dir.filePath(QStringLiteral("Tumblor.ini")); }

    void put(const std::string& bytes) const {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    std::string contents() const {
        QFile file(iniPath());
        if (!file.open(QIODevice::ReadOnly)) return missing;
        return file.readAll().toStdString();
    }

    std::string read(const char* section, const char* key) const {
        return TIniFile(iniPath()).ReadString(section, key, "default").toStdString();
    }

    QTemporaryDir m_dir;
};

// The game's save: three results and the two options, into a file that does not exist yet.
TEST_F(IniFileTest, TheGamesSaveIntoAMissingFileWritesTheSectionsInOrder) {
    TIniFile ini(iniPath());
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

    EXPECT_EQ(contents(),
              "[1]\r\nName=Unknown\r\nScore=1250\r\nLevel=4\r\nLines=31\r\n"
              "[2]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[3]\r\nName=Unknown\r\nScore=0\r\nLevel=1\r\nLines=0\r\n"
              "[Options]\r\nBackground=DefaultBack.jpg\r\nSound=On\r\n");
}

TEST_F(IniFileTest, AMissingFileReadsAsDefaultsAndIsNotCreated) {
    EXPECT_EQ(read("1", "Name"), "default");
    EXPECT_EQ(contents(), missing);
}

// ------------------------------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRead : public IniFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(IniRead, FindsTheValueAsWindowsWould) {
    put(GetParam().file);
    EXPECT_EQ(read(GetParam().section, GetParam().key), GetParam().expected);
}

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
        ReadCase{"Windows1252", "[1]\r\nName=Jos\xE9 \x80\x99\r\n", "1", "Name", "José €™"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWrite : public IniFileTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyItsOwnLine) {
    const WriteCase& c = GetParam();
    put(c.before);
    TIniFile(iniPath()).WriteString(c.section, c.key, c.value);
    EXPECT_EQ(contents(), c.after);
    EXPECT_EQ(read(c.section, c.key), c.value);
}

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

INSTANTIATE_TEST_SUITE_P(
    Encoding, IniWrite,
    testing::Values(
        WriteCase{"Utf8Names", "", "Jöker", "Näme", "Zoë 🎲", "[Jöker]\r\nNäme=Zoë 🎲\r\n"},
        WriteCase{"Windows1252FileComesBackAsUtf8", "[1]\r\nName=Jos\xE9\r\n; caf\xE9\r\n", "1",
                  "Score", "5", "[1]\r\nName=José\r\nScore=5\r\n; café\r\n"},
        WriteCase{"ByteOrderMarkIsDropped", "\xEF\xBB\xBF[1]\r\nName=Bob\r\n", "1", "Name", "Ann",
                  "[1]\r\nName=Ann\r\n"},
        WriteCase{"TwoByteOrderMarksAreDropped", "\xEF\xBB\xBF\xEF\xBB\xBF[1]\r\nName=Bob\r\n", "1",
                  "Score", "5", "[1]\r\nName=Bob\r\nScore=5\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST_F(IniFileTest, CommentsUnknownKeysAndBlankLinesSurviveASave) {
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
    ini.WriteString("1", "Level", "2");
    EXPECT_EQ(contents(), around + "Score=20\r\nLevel=2\r\n" + after);
}

TEST_F(IniFileTest, ALineBreakInAValueCannotMakeLinesOfItsOwn) {
    TIniFile ini(iniPath());
    ini.WriteString("1", "Name", "Ann\r\n[Options]\nSound=Off");
    ini.WriteString("Options", "Sound", "On");
    EXPECT_EQ(contents(), "[1]\r\nName=Ann  [Options] Sound=Off\r\n[Options]\r\nSound=On\r\n");
}

TEST_F(IniFileTest, ReadingSeesChangesMadeMeanwhile) {
    const TIniFile ini(iniPath());
    put("[Options]\r\nSound=On\r\n");
    EXPECT_EQ(ini.ReadString("Options", "Sound", "?"), "On");
    put("[Options]\r\nSound=Off\r\n");
    EXPECT_EQ(ini.ReadString("Options", "Sound", "?"), "Off");
}

// ------------------------------------------------------------------------------------------------

ino_t inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A new file takes the old one's place whole; a save that changes nothing leaves it alone.
TEST_F(IniFileTest, AWriteReplacesTheFileOnlyWhenSomethingChanges) {
    put("[Options]\r\nSound=On\r\n");
    TIniFile ini(iniPath());
    const ino_t original = inode(iniPath());
    ini.WriteString("Options", "Sound", "On");
    EXPECT_EQ(inode(iniPath()), original);
    ini.WriteString("Options", "Sound", "Off");
    EXPECT_NE(inode(iniPath()), original);
    EXPECT_EQ(contents(), "[Options]\r\nSound=Off\r\n");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Tumblor.ini"});
}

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
    void TearDown() override { unblock(); }

    void unblock() {
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // Where the game would save, made unwritable.
    QString blockedPath() {
        const QString folder = m_dir.path();
        switch (GetParam().obstacle) {
            case Obstacle::MissingFolder:
                return folder + "/Gone/Tumblor.ini";
            case Obstacle::ReadOnlyFolder:
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
                return iniPath();
            case Obstacle::ReadOnlyFile:
                QFile::setPermissions(iniPath(), QFile::ReadOwner);
                return iniPath();
            // Taken for an empty file, it would be overwritten with one value.
            case Obstacle::UnreadableFile:
                QFile::setPermissions(iniPath(), QFile::WriteOwner);
                return iniPath();
        }
        return {};
    }
};

TEST_P(IniWriteFailure, NamesTheFullPathAndLeavesTheOldFile) {
    if (GetParam().obstacle != Obstacle::MissingFolder && ::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    const std::string old = "[Options]\r\nSound=On\r\n";
    put(old);
    const QString path = blockedPath();
    try {
        TIniFile(path).WriteString("Options", "Sound", "Off");
        ADD_FAILURE() << "the write went through";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message().toStdString(),
                  "Unable to write to " + QDir::toNativeSeparators(path).toStdString());
    }
    unblock();
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Tumblor.ini"});
}

INSTANTIATE_TEST_SUITE_P(Unwritable, IniWriteFailure,
                         testing::Values(FailureCase{"MissingFolder", Obstacle::MissingFolder},
                                         FailureCase{"ReadOnlyFolder", Obstacle::ReadOnlyFolder},
                                         FailureCase{"ReadOnlyFile", Obstacle::ReadOnlyFile},
                                         FailureCase{"UnreadableFile", Obstacle::UnreadableFile}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// The message names the file wherever the game was started from.
TEST_F(IniFileTest, TheErrorNamesTheFullPathOfARelativeName) {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    try {
        TIniFile("Gone/Tumblor.ini").WriteString("Options", "Sound", "On");
        ADD_FAILURE() << "the write went through";
    } catch (const Exception& error) {
        const QString full = QDir::toNativeSeparators(m_dir.filePath("Gone/Tumblor.ini"));
        EXPECT_EQ(error.Message().toStdString(), "Unable to write to " + full.toStdString());
    }
    QDir::setCurrent(previous);
}

}  // namespace
