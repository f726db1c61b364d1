#pragma once

#include <QString>

#include "gamestate.h"
#include "gamewell.h"

// A game in progress as it is kept between runs of the program: its well and piece, its count and
// its pace. It lives in a small text file of its own beside the settings file.
struct KeptGame {
    WellState well;
    int score = 0;
    int level = 1;
    int lines = 0;
    int blockCount = 0;
    int baseInterval = EasyFallPeriod;
    int fallPeriod = EasyFallPeriod;
    bool operator==(const KeptGame&) const = default;
};

// Replaces the file in one step, as the settings file is replaced: whatever stops it, the file is
// the old game or the new one, whole. Throws Exception "Unable to write to <full path>" when it
// cannot; the old file is then as it was.
void writeKeptGame(const QString& path, const KeptGame& game);
// The file's text of a game: a line a value, a line a row of the well.
QString keptGameText(const KeptGame& game);
// The game the file keeps. First removes what writes killed midway left beside it. Throws
// Exception, with a message for the player, when there is no file, it cannot be read, it is cut
// short, it is not a kept game, it comes from a newer version, or it holds a game that cannot be.
KeptGame readKeptGame(const QString& path);
// No file afterwards, nor leftovers of killed writes; none before is no error. Throws Exception
// "Unable to write to <full path>" when the file stays.
void removeKeptGame(const QString& path);
// Moves a file that could not be read out of the way, to the first free name of "<file>.damaged",
// "<file>.damaged-2", ... beside it, and returns that name (empty when there was no file). Never
// replaces a file already there. Throws Exception "Unable to write to <full path>" when it cannot.
QString setAsideKeptGame(const QString& path);
