#pragma once

#include <QByteArray>
#include <QString>

// Puts bytes in a file's place in one step: they go to a new file beside it, reach the disk, and
// only then does the new file take the old one's name. Whatever stops it (a full disk, a size
// limit, a read-only file or folder, the program killed), the file under that name is at every
// moment either the old one or the new one, whole. A read-only file counts as the owner's wish
// to keep it: it is replaced only by whoever may write it in place. The new file keeps the old
// one's permissions and, where allowed, its owner. A symbolic link stays and its target is
// replaced. False when the bytes could not be put there; the old file is then untouched and no
// new file is left behind.
bool replaceFile(const QString& fileName, const QByteArray& bytes);

// Removes what saves of this file that were killed between naming their new file and the rename
// left beside it: files named exactly as replaceFile names its new files ("<file>.saving-<process
// id>-<eight hexadecimal digits>", in the file's own case), made by this user, by processes that
// no longer run. Nothing else is touched: not the player's own copies, not another program's
// file, not a running game's save in progress, not a link.
void removeLeftovers(const QString& fileName);
