#include "colourvision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// The tile colours are chosen and checked with these formulas, so a slip in one of them would let
// two tiles look alike to some players with every test green.

namespace {

using namespace colourvision;

struct Pair {
    Lab one, other;
    double distance;
};

// From the test data Sharma, Wu and Dalal published with their notes on CIEDE2000 (numbered as
// there): pairs whose hues lie either side of 0 degrees, where the mean hue must be taken the short
// way round, one with a grey, large differences, and real samples from the light and dark ends.
const Pair kSharma[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},    // 1
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},    // 2
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},   // 4
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},       // 7
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},      // 9
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},      // 11
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},      // 13
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},      // 15
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},    // 17
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},    // 19
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},  // 25
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},  // 29
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},    // 32
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},       // 34
};

TEST(ColourDifference, MatchesThePublishedPairsEitherWayRound) {
    for (const Pair& pair : kSharma) {
        const std::string which = "pair with distance " + std::to_string(pair.distance);
        EXPECT_NEAR(deltaE2000(pair.one, pair.other), pair.distance, 5e-5) << which;
        EXPECT_NEAR(deltaE2000(pair.other, pair.one), pair.distance, 5e-5) << which << " reversed";
    }
}

TEST(Lab, PlacesTheScreensColoursWhereCielabHasThem) {
    struct Known {
        QRgb colour;
        Lab lab;
    };
    const Known known[] = {
        {0xFFFFFF, {100, 0, 0}},
        {0x000000, {0, 0, 0}},
        {0x808080, {53.585, 0, 0}},
        {0xFF0000, {53.241, 80.092, 67.203}},
        {0x0000FF, {32.297, 79.188, -107.860}},
    };
    for (const Known& k : known) {
        const Lab lab = labOf(linearOf(k.colour));
        EXPECT_NEAR(lab.L, k.lab.L, 0.01) << std::hex << k.colour;
        EXPECT_NEAR(lab.a, k.lab.a, 0.01) << std::hex << k.colour;
        EXPECT_NEAR(lab.b, k.lab.b, 0.01) << std::hex << k.colour;
    }
}

TEST(Srgb, EveryLevelComesBackFromLinearLight) {
    EXPECT_NEAR(toLinear(0.5), 0.214041, 1e-6);
    for (int level = 0; level < 256; ++level) {
        const QRgb colour = qRgb(level, 255 - level, level / 2);
        EXPECT_EQ(encodedOf(linearOf(colour)), colour) << level;
    }
}

// Each row of the published matrices sums to one: a grey, and the black of an empty cell, look the
// same to everyone.
TEST(Simulation, LeavesGreysAsTheyAre) {
    for (const Vision vision : Visions) {
        for (const int level : {0, 1, 60, 128, 200, 255}) {
            const QRgb grey = qRgb(level, level, level), seen = seenWith(vision, grey);
            EXPECT_LE(std::abs(qRed(seen) - level), 1) << nameOf(vision) << " " << level;
            EXPECT_LE(std::abs(qGreen(seen) - level), 1) << nameOf(vision) << " " << level;
            EXPECT_LE(std::abs(qBlue(seen) - level), 1) << nameOf(vision) << " " << level;
        }
    }
}

// Without one of the red or green cones the colours a player tells apart are two-dimensional: the
// model folds each line of colours that look alike onto one colour, so it squashes any small box
// of colours flat. Without blue cones Machado's model is not such a fold. A mistyped entry of a
// matrix would show as volume where there must be none.
TEST(Simulation, RedGreenDichromaciesSeeAFlatColourSpace) {
    const Linear grey{0.5, 0.5, 0.5};
    auto volume = [&](Vision vision) {
        const Linear o = seenWith(vision, grey);
        auto edge = [&](Linear step) {
            const Linear s = seenWith(vision, {grey.r + step.r, grey.g + step.g, grey.b + step.b});
            return Linear{(s.r - o.r) / 0.1, (s.g - o.g) / 0.1, (s.b - o.b) / 0.1};
        };
        const Linear r = edge({0.1, 0, 0}), g = edge({0, 0.1, 0}), b = edge({0, 0, 0.1});
        return r.r * (g.g * b.b - g.b * b.g) - g.r * (r.g * b.b - r.b * b.g) +
               b.r * (r.g * g.b - r.b * g.g);
    };
    EXPECT_NEAR(volume(Vision::Full), 1, 1e-9);
    EXPECT_NEAR(volume(Vision::Protanopia), 0, 1e-5);
    EXPECT_NEAR(volume(Vision::Deuteranopia), 0, 1e-5);
    EXPECT_GT(volume(Vision::Tritanopia), 0.2);
}

}  // namespace
