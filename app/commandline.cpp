/*
 * Decides from the arguments alone whether the program prints something and exits or starts the
 * game. The arguments are walked in order until the first help, version or unknown option, which
 * settles the answer. Qt's own options are passed over, together with the value of those that take
 * one.
 */
#include "commandline.h"

#include <algorithm>
#include <iterator>

#include "version.h"

namespace {

// The options Qt takes itself (QGuiApplication, QApplication and the X11 platform), each with
// one dash or two; those of the first list take the next argument as their value.
constexpr const char* qtOptionsWithValue[] = {"-platform",
                                              "-platformpluginpath",
                                              "-platformtheme",
                                              "-plugin",
                                              "-qwindowgeometry",
                                              "-qwindowtitle",
                                              "-qwindowicon",
                                              "-session",
                                              "-display",
                                              "-geometry",
                                              "-title",
                                              "-icon",
                                              "-name",
                                              "-visual",
                                              "-style",
                                              "-stylesheet"};
// These stand alone: the argument after one of them is still examined.
constexpr const char* qtFlags[] = {"-reverse", "-nograb", "-dograb", "-widgetcount", "-sync"};

bool listed(const std::string& option, const auto& list) {
    // With a std::string on one side, == compares the characters and not the pointers.
    return std::any_of(std::begin(list), std::end(list),
                       [&](const char* known) { return option == known; });
}

std::string usage() {
    return "Usage: tumblor [--help | --version]\n"
           "Tumblor " TUMBLOR_VERSION
           ", a falling-tiles puzzle game. Line up three tiles of a colour across,\n"
           "down or diagonally to clear them.\n"
           "\n"
           "  -h, --help          print this text and exit\n"
           "  -v, -V, --version   print the version and exit\n"
           "\n"
           "Qt's own options (-platform, -display, -style, ...) are passed on to Qt.\n"
           "In the game: F1 for help, F2 to start, Ctrl+Q to quit.\n";
}

}  // namespace

CommandLineAnswer answerCommandLine(const std::vector<std::string>& arguments) {
    // The first argument that settles the matter wins: "--help --bogus" prints the usage with
    // status 0, while "--bogus --help" reports an unknown option with status 2.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") return {true, 0, usage(), {}};
        if (argument == "-v" || argument == "-V" || argument == "--version")
            return {true, 0, "Tumblor " TUMBLOR_VERSION "\n", {}};
        // A lone dash, and anything after "--", are no options.
        if (argument == "--") break;
        if (argument.size() < 2 || argument[0] != '-') continue;
        // The lists hold one dash, so one of two is dropped: "--platform" is looked up as
        // "-platform". The error message still quotes the argument as it was typed.
        const std::string option = argument.starts_with("--") ? argument.substr(1) : argument;
        if (listed(option, qtOptionsWithValue)) {
            // Steps over the option's value, so in "-title -h" the -h is a title and no call for
            // help. When the option comes last, the index merely passes the end and the loop
            // stops.
            ++i;
            continue;
        }
        // The debugger option carries its value behind the equals sign, so it is matched by its
        // beginning and no further argument is skipped.
        if (listed(option, qtFlags) || option.starts_with("-qmljsdebugger=")) continue;
        return {true,
                2,
                {},
                "tumblor: unknown option '" + argument +
                    "'\nTry 'tumblor --help' for more information.\n"};
    }
    // The default answer has answered false, which starts the game.
    return {};
}
