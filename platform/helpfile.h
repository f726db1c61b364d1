#pragma once

#include <QString>

// Whether a help file can be shown: a damaged install may leave random bytes or a program in its
// place, which the page reader would take seconds over and show as garbage. Decided from the
// bytes alone, before any parsing: the file must be UTF-8 text without NULs, within a size no
// help page comes near, and begin (after blanks and a byte order mark) with HTML markup.
// Empty when it can be shown; otherwise why not, in a sentence that names the file.
QString helpFileProblem(const QString& path);
