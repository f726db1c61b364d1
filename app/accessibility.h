#pragma once

#include <QString>

class TFructix;
class TNextPiece;

// How the window meets a screen reader. The game's own controls draw themselves, so Qt sees them
// as bare widgets; this gives them the roles a screen reader knows: the picture buttons are push
// buttons that can be pressed, the counters labels, the message panel a status line and the well
// a graphic. Their names and descriptions are the widgets' own accessible name and description,
// which the window keeps current, and Qt announces each change of them.
void installAccessibility();

// What a player who cannot see the well needs to know of it: the falling piece's colours and
// column, and how high the stack stands. A screen reader reads it from the well when it asks.
QString wellDescription(const TFructix& board);
// The next piece's colours, from the top, as its preview shows them.
QString nextPieceDescription(const TNextPiece& preview);

// Tells a screen reader, if one listens, that the well's description changed since the last
// time; nothing is worked out while none listens.
class WellAnnouncer {
public:
    void wellChanged(TFructix& board);

private:
    QString m_told;
};
