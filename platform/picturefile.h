#pragma once

#include <QByteArray>
#include <QImageReader>
#include <QString>
#include <memory>

// The checks a picture file must pass before it is decoded. The decoders are lenient where the
// player would not be: they grey or blacken whatever a cut-short file lacks, and try to allocate
// whatever size a damaged header declares.
//
// Throws an Exception naming the file when it is not a plain file, is empty or larger than any
// picture the game takes, is not in the format its name says (format: "jpeg", "png", "webp",
// "gif" or "bmp"), declares
// a picture too large to hold, or is cut short.
void checkPictureFile(const QString& path, const QByteArray& format);

// A reader for a picture file whose first bytes the checks above have matched against its
// extension. It finds its decoder by that extension: a reader told the format by name instead
// loads and asks every image plugin installed before it reaches the right one, which costs
// several milliseconds, at every start of the game.
std::unique_ptr<QImageReader> checkedPictureReader(const QString& path);
