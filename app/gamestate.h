#pragma once

#include <QString>
#include <array>

// The fall's period at the first level at the easiest speed, which every start begins with.
inline constexpr int EasyFallPeriod = 1000;
// How long the message stays bright, and dim, in its blink.
inline constexpr int BlinkBrightPeriod = 500;
inline constexpr int BlinkDimPeriod = 250;
// One frame of a landing's replay; a pass takes five (two blinks, gone, settled, and the look of
// it), 200 ms, so that a single clear adds little to the pace.
inline constexpr int ReplayFramePeriod = 40;

// Where the blink stands a while after its message was shown: bright first, then dim, in turn.
struct BlinkPhase {
    bool bright;
    int left;  // milliseconds until the colour changes
};
constexpr BlinkPhase blinkPhaseAfter(long long milliseconds) {
    const int into = int(milliseconds % (BlinkBrightPeriod + BlinkDimPeriod));
    return into < BlinkBrightPeriod ? BlinkPhase{true, BlinkBrightPeriod - into}
                                    : BlinkPhase{false, BlinkBrightPeriod + BlinkDimPeriod - into};
}

// The game above the well: its count, its pace and where it stands.
struct TGameState {
    int Score = 0;
    int Level = 1;
    int Lines = 0;
    int BlockCount = 0;  // tiles removed since the last line was credited
    int BaseInterval = EasyFallPeriod;
    bool Playing = false;
    bool Paused = false;
    bool GameOverFlag = false;  // only while a finished game returns the window to idle
    int HiScoreRank = 0;        // 1..3: the place the last finished game took
};

// A text that keeps at most N characters; a longer one is cut, without an error. The cut falls
// between characters: half of a character made of two (an emoji, say) would be lost on saving.
template <int N>
class TShortString {
public:
    TShortString() = default;
    TShortString(const QString& text)
        : m_text(text.left(text.size() > N && text.at(N - 1).isHighSurrogate() ? N - 1 : N)) {}
    const QString& text() const { return m_text; }
    operator const QString&() const { return m_text; }
    bool operator==(const TShortString&) const = default;

private:
    QString m_text;
};

// One result in the table of the three best.
struct THiScoreRec {
    TShortString<20> Name;
    TShortString<9> Score;
    TShortString<3> Level;
    TShortString<4> Lines;
    bool operator==(const THiScoreRec&) const = default;
};

// The three best; [0] is the best.
using THiScoreTable = std::array<THiScoreRec, 3>;
