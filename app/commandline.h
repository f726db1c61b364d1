#pragma once

#include <string>
#include <vector>

// What the program says to its command line before any display is looked for, so that it answers
// in a terminal without one: the usage, the version, or that an option is unknown.
struct CommandLineAnswer {
    bool answered = false;  // false: start the game
    int status = 0;         // the exit status when answered
    std::string out;        // for standard output
    std::string err;        // for standard error
};

// `arguments` without the program's own name. Qt's own options (-platform, -display, -style and
// the others Qt documents), with their values, are left to Qt; other arguments that are no
// options are left alone.
CommandLineAnswer answerCommandLine(const std::vector<std::string>& arguments);
