#pragma once

#include <QString>

// The open dialog for pictures: a file list beside a preview of the selected picture and its
// size in pixels. A typed name is accepted as it stands; the file need not exist.
class TOpenPictureDialog {
public:
    QString Title;
    QString Filter;  // "Description|*.a;*.b|Description|*.c"
    QString InitialDir;
    QString FileName;  // the file accepted last, offered again the next time

    // Shows the dialog modally; true when the player accepted a file, now in FileName.
    bool Execute();
};
