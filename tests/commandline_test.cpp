// What the program answers on its command line before it looks for a display: the short and long
// forms of help and version, an option it does not know, and Qt's own options left to Qt.
#include <gtest/gtest.h>

#include "commandline.h"
#include "version.h"

namespace {

// The switch in the test has no default branch, so a value added here needs its own case there;
// without one, its rows would pass with nothing checked.
enum class Says { Nothing, Usage, Version, Unknown };

// One row of the table below. The name becomes part of a GoogleTest test name, so it must be
// unique in the table and hold only letters, digits or underscores.
struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    Says says;
    // Read only for Says::Unknown, so other rows leave it out. It must not be null, because the
    // test appends it to a std::string.
    const char* unknown = "";  // the option named as unknown
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public testing::TestWithParam<LineCase> {};

// The arguments start after the program's name: "None" passes an empty list, and "-h" stands first
// in its own.
TEST_P(CommandLine, AnswersAsAReaderOfTheManualExpects) {
    const LineCase& c = GetParam();
    const CommandLineAnswer answer = answerCommandLine(c.arguments);
    switch (c.says) {
        case Says::Nothing:
            EXPECT_FALSE(answer.answered) << answer.out << answer.err;
            break;
        case Says::Usage:
            EXPECT_TRUE(answer.answered);
            EXPECT_EQ(answer.status, 0);
            // Only the first line is pinned in full; the rest of the help can be reworded as long
            // as both option lists below still appear.
            EXPECT_TRUE(answer.out.starts_with("Usage: tumblor [--help | --version]\n"))
                << answer.out;
            EXPECT_NE(answer.out.find("-h, --help"), std::string::npos) << answer.out;
            EXPECT_NE(answer.out.find("-v, -V, --version"), std::string::npos) << answer.out;
            EXPECT_EQ(answer.err, "");
            break;
        case Says::Version:
            EXPECT_TRUE(answer.answered);
            EXPECT_EQ(answer.status, 0);
            // Adjacent literals are joined here, so TUMBLOR_VERSION must be a string literal and
            // not a number.
            EXPECT_EQ(answer.out, "Tumblor " TUMBLOR_VERSION "\n");
            EXPECT_EQ(answer.err, "");
            break;
        case Says::Unknown:
            EXPECT_TRUE(answer.answered);
            EXPECT_EQ(answer.status, 2);
            EXPECT_EQ(answer.out, "");
            // For "-x" the first line expected is: tumblor: unknown option '-x'. The std::string
            // comes first because two plain C strings cannot be added.
            EXPECT_EQ(answer.err, std::string("tumblor: unknown option '") + c.unknown +
                                      "'\nTry 'tumblor --help' for more information.\n");
            break;
    }
}

// Arguments are judged from left to right. In {"-style", "-h"} the second is the value of the
// first, so nothing is answered; in {"-display", ":1", "-h"} the value is ":1", so "-h" still
// brings the usage.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(LineCase{"None", {}, Says::Nothing},
                    LineCase{"LongHelp", {"--help"}, Says::Usage},
                    LineCase{"ShortHelp", {"-h"}, Says::Usage},
                    LineCase{"LongVersion", {"--version"}, Says::Version},
                    LineCase{"ShortVersion", {"-v"}, Says::Version},
                    LineCase{"CapitalShortVersion", {"-V"}, Says::Version},
                    LineCase{"FirstAnswerWins", {"-V", "--help"}, Says::Version},
                    LineCase{"UnknownLongOption", {"--fullscreen"}, Says::Unknown, "--fullscreen"},
                    LineCase{"UnknownShortOption", {"-x"}, Says::Unknown, "-x"},
                    LineCase{"HelpMisspelt", {"-help"}, Says::Unknown, "-help"},
                    LineCase{"UnknownBeforeHelp", {"--bogus", "-h"}, Says::Unknown, "--bogus"},
                    // Qt's options and their values pass, also with two dashes.
                    LineCase{"QtsPlatform", {"-platform", "offscreen"}, Says::Nothing},
                    LineCase{"QtsValueLooksLikeAnOption", {"-style", "-h"}, Says::Nothing},
                    LineCase{
                        "QtsOptionsWithTwoDashes", {"--display", ":1", "--reverse"}, Says::Nothing},
                    LineCase{"QtsOptionThenHelp", {"-display", ":1", "-h"}, Says::Usage},
                    // Arguments that are no options stay ignored, as does all after "--".
                    LineCase{"AFileName", {"picture.png"}, Says::Nothing},
                    LineCase{"ALoneDash", {"-"}, Says::Nothing},
                    LineCase{"AfterTheEndOfOptions", {"--", "--bogus"}, Says::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
