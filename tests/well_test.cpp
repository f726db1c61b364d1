// The rules of the well, without any drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "twell.h"
#include "wellpicture.h"

namespace {

// Writes down what the rules report, with the run count each removed tile sees.
struct RecordingListener : TWellListener {
    // The listener keeps a reference and reads the well during the callbacks, so the well must be
    // built first and outlive it.
    explicit RecordingListener(const TWell& w) : well(w) {}
    // The count is read at the moment of the event, so the log shows whether the pass's runs were
    // added up before its first tile went.
    void tileDeleted() override { log.push_back("delete " + std::to_string(well.MatchCount())); }
    void passRemoved() override { log.push_back("pass"); }
    void gameEnded() override { log.push_back("game over"); }

    // Picks the numbers out of the "delete N" entries and passes over "pass" and "game over";
    // substr(7) skips the seven characters of "delete ", so "delete 3" gives 3.
    std::vector<int> deletionsSaw() const {
        std::vector<int> seen;
        for (const std::string& entry : log)
            if (entry.rfind("delete ", 0) == 0) seen.push_back(std::stoi(entry.substr(7)));
        return seen;
    }

    const TWell& well;
    std::vector<std::string> log;
};

// One well before and after a search. The height of the after picture also sets how many bottom
// rows are compared, so it should be as tall as the before picture.
struct RunCase {
    const char* name;
    WellPicture before;
    // The total over all passes. A straight line counts one run for each three neighbours in it:
    // three tiles give 1, four give 2, five give 3.
    int runs;
    std::vector<int> seen;  // the run count each removed tile's event sees, in order
    WellPicture after;
};

class RunSearch : public testing::TestWithParam<RunCase> {};

// Checks the result three ways: the value returned, the count the well keeps, and the count seen
// at each tile's removal.
TEST_P(RunSearch, RemovesRunsAndReportsEveryTile) {
    const RunCase& c = GetParam();
    TWell well;
    RecordingListener listener(well);
    layWell(well, c.before);

    EXPECT_EQ(well.RemoveMatches(listener), c.runs);
    EXPECT_EQ(well.MatchCount(), c.runs);
    EXPECT_EQ(listener.deletionsSaw(), c.seen);
    EXPECT_EQ(wellPicture(well, int(c.after.size())), c.after);
    // Walks the whole board, not just the pictured rows, as a mark could be left on a cell that
    // has since been emptied or refilled.
    for (int col = 0; col < well.Columns(); ++col)
        for (int row = 0; row < well.Rows(); ++row) ASSERT_FALSE(well.Cell(col, row).Marked);
}

// Overlapping runs raise the count but not the number of removals: in FourSideBySide columns 0 to
// 2 and 1 to 3 make two runs, yet four tiles go, once each. In RemovalLetsANewLineFall the blue
// row goes with the count at 1, the top aqua drops onto the two below, and the second pass removes
// that column with the count at 2.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RunSearch,
    testing::Values(
        RunCase{"ThreeSideBySide",
                {"YGM......", "BBB......"},
                1,
                {1, 1, 1},
                {".........", "YGM......"}},
        RunCase{"ThreeStacked",
                {"G........", "B........", "B........", "B........"},
                1,
                {1, 1, 1},
                {".........", ".........", ".........", "G........"}},
        RunCase{"FourSideBySide", {"BBBB....."}, 2, {2, 2, 2, 2}, {"........."}},
        RunCase{"FiveSideBySide", {"BBBBB...."}, 3, {3, 3, 3, 3, 3}, {"........."}},
        RunCase{"LineAndColumnSharingAnEnd",
                {"B........", "B........", "BBB......"},
                2,
                {2, 2, 2, 2, 2},
                {".........", ".........", "........."}},
        RunCase{"RemovalLetsANewLineFall",
                {"A........", "BBB......", "A........", "A........"},
                2,
                {1, 1, 1, 2, 2, 2},
                {".........", ".........", ".........", "........."}},
        RunCase{"NoLineAnywhere", {"BAB......", "ABA......"}, 0, {}, {"BAB......", "ABA......"}},
        RunCase{"GapBreaksTheLine", {"BB.B.....", "BBABAAYAA"}, 0, {}, {"BB.B.....", "BBABAAYAA"}},
        RunCase{"DiagonalDownRight",
                {"B........", "AB.......", "AAB......"},
                1,
                {1, 1, 1},
                {".........", "A........", "AA......."}},
        RunCase{"DiagonalDownLeftFromItsLowestTile",
                {"..B......", ".BA......", "BAA......"},
                1,
                {1, 1, 1},
                {".........", "..A......", ".AA......"}},
        RunCase{"CrossingLinesShareTheirMiddle",
                {".B.......", "BBB......", ".B......."},
                2,
                {2, 2, 2, 2, 2},
                {".........", ".........", "........."}}),
    [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Three tiles placed by coordinates instead of a picture, so that a case can name exact corners of
// the 9 by 18 board. Row 0 is the top, row 17 the bottom.
struct EdgeCase {
    const char* name;
    std::vector<std::pair<int, int>> cells;  // (column, row) of three blue tiles
    int runs;
};

class RunsAtTheEdges : public testing::TestWithParam<EdgeCase> {};

// Tiles placed anywhere, floating or not: the search looks at cells, not at stacks.
TEST_P(RunsAtTheEdges, FoundExactlyWhenAllThreeCellsAreOnTheBoard) {
    TWell well;
    RecordingListener listener(well);
    // A newly made well already holds the sample tiles, which would otherwise mix with the three
    // placed here.
    well.ClearBoard();
    for (auto [col, row] : GetParam().cells) well.SetCell(col, row, TileColors[0]);
    EXPECT_EQ(well.RemoveMatches(listener), GetParam().runs);
}

// The two wrapping cases use cells that would be neighbours if the board were read as one long
// strip. Row by row, (7, 5), (8, 5) and (0, 6) are numbers 52, 53 and 54; column by column, (3,
// 16), (3, 17) and (4, 0) are 70, 71 and 72. In UpRightNeedsARowAboveTheTop the line would need
// (2, -1), so the third tile lies elsewhere.
INSTANTIATE_TEST_SUITE_P(
    AllDirections, RunsAtTheEdges,
    testing::Values(EdgeCase{"HorizontalAtTheRightEdge", {{6, 9}, {7, 9}, {8, 9}}, 1},
                    EdgeCase{"HorizontalInTheTopRow", {{0, 0}, {1, 0}, {2, 0}}, 1},
                    EdgeCase{"VerticalAtTheBottom", {{8, 15}, {8, 16}, {8, 17}}, 1},
                    EdgeCase{"VerticalAtTheTop", {{0, 0}, {0, 1}, {0, 2}}, 1},
                    EdgeCase{"DownRightIntoTheBottomRightCorner", {{6, 15}, {7, 16}, {8, 17}}, 1},
                    EdgeCase{"UpRightIntoTheTopRightCorner", {{6, 2}, {7, 1}, {8, 0}}, 1},
                    EdgeCase{"UpRightFromTheBottomLeftCorner", {{0, 17}, {1, 16}, {2, 15}}, 1},
                    EdgeCase{"DoesNotWrapPastTheRightEdge", {{7, 5}, {8, 5}, {0, 6}}, 0},
                    EdgeCase{"DoesNotWrapPastTheBottom", {{3, 16}, {3, 17}, {4, 0}}, 0},
                    EdgeCase{"UpRightNeedsARowAboveTheTop", {{0, 1}, {1, 0}, {7, 7}}, 0},
                    EdgeCase{"TwoApartAreNoLine", {{0, 5}, {2, 5}, {4, 5}}, 0}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// Takes a picture at each event, which fixes both the order of removal and that the event comes
// after its tile has gone: the first picture already lacks (0, 17). The shared tile is removed and
// reported once.
TEST(RunSearch, TilesGoColumnByColumnTopDownAndThenTheWellIsRepainted) {
    // The bottom three rows as each event sees them.
    struct SnapshotListener : TWellListener {
        explicit SnapshotListener(const TWell& w) : well(w) {}
        void tileDeleted() override { log.push_back(wellPicture(well, 3)); }
        // A pass is logged as a one-line picture, so that its place among the tile events can be
        // compared in the same list.
        void passRemoved() override { log.push_back({"pass"}); }
        void gameEnded() override { log.push_back({"game over"}); }
        const TWell& well;
        std::vector<WellPicture> log;
    };
    TWell well;
    SnapshotListener listener(well);
    // A vertical run in column 1 and a horizontal one across the bottom share (1, 17).
    layWell(well, {".B.", ".B.", "BBB"});
    well.RemoveMatches(listener);
    const std::vector<WellPicture> expected{{".B.......", ".B.......", ".BB......"},  // (0, 17)
                                            {".........", ".B.......", ".BB......"},  // (1, 15)
                                            {".........", ".........", ".BB......"},  // (1, 16)
                                            {".........", ".........", "..B......"},  // (1, 17)
                                            {".........", ".........", "........."},  // (2, 17)
                                            {"pass"}};
    EXPECT_EQ(listener.log, expected);
}

// The run count carries on from pass to pass: the red column makes 1, then the four blues in the
// bottom row add 2, so the second pass's tiles see 3 and not 2.
TEST(RunSearch, ASecondPassSeesTheFirstPassesRuns) {
    TWell well;
    RecordingListener listener(well);
    // Removing the red column lets a blue tile fall into a row of four blues.
    layWell(well, {"..B.", "..R.", "..R.", "BBRB"});
    EXPECT_EQ(well.RemoveMatches(listener), 3);
    EXPECT_EQ(listener.log,
              (std::vector<std::string>{"delete 1", "delete 1", "delete 1", "pass", "delete 3",
                                        "delete 3", "delete 3", "delete 3", "pass"}));
    // What the game counts them by: each pass, the runs so far and the tiles it took.
    EXPECT_EQ(well.Passes(), (std::vector<LandingPass>{{1, 3}, {3, 4}}));
}

// With no run there is no pass event either, so a listener that repaints on it has nothing to do.
// The board must be cleared first because of the sample tiles.
TEST(RunSearch, AnEmptyWellFindsNothingAndRepaintsNothing) {
    TWell well;
    RecordingListener listener(well);
    well.ClearBoard();
    EXPECT_EQ(well.RemoveMatches(listener), 0);
    EXPECT_TRUE(listener.log.empty());
}

// ---- The piece ------------------------------------------------------------------------------

// Column 4 filled from the bottom to the given height, in colours that never form a line.
WellPicture tower(int height) {
    WellPicture rows;
    // The first string is the top of the tower and purple, and neighbours always differ, so the
    // column has no run of its own. On 18 rows tower(15) fills rows 3 to 17.
    for (int i = 0; i < height; ++i) rows.push_back(i % 2 ? "....G...." : "....P....");
    return rows;
}

// Starts each test in a running game with known colours, so that landings can be worked out by
// hand.
class PieceTest : public testing::Test {
protected:
    void SetUp() override {
        // The source is set before the game starts, so the colours come in a known order: indices
        // 0, 1, 2 for the first piece, 3, 4, 5 for the second, then 6 and round to 0 again.
        well.Piece().SetColorIndexSource(colorSequence({0, 1, 2, 3, 4, 5, 6}));
        // blue, aqua, yellow from the top; the next piece maroon, red, green
        well.NewGame();
    }
    // The step that returns Moved as false has already landed the piece and brought the next one
    // to the top. Its result is dropped here, so tests that need the runs or passes step by
    // themselves.
    void stepUntilLanded() {
        while (well.StepDown(listener).Moved) {
        }
    }

    TWell well;
    // Declared after the well because members are built in that order and the listener binds to
    // it.
    RecordingListener listener{well};
};

TEST_F(PieceTest, ANewWellShowsTheSampleAndNoGame) {
    // The fixture's own well is already in a game, so the state before any game needs a second
    // one.
    TWell fresh;
    EXPECT_EQ(fresh.Columns(), 9);
    EXPECT_EQ(fresh.Rows(), 18);
    EXPECT_FALSE(fresh.Playing());
    EXPECT_EQ(fresh.Piece().Col, 4);
    EXPECT_EQ(fresh.Piece().Row, 0);
    EXPECT_EQ(wellPicture(fresh, 3), (WellPicture{".........", ".A.M.R.P.", "B.Y.B.G.B"}));
}

// An idle well answers a move with -1, which differs from the 0 of a blocked move and the 1 of one
// that succeeded.
TEST_F(PieceTest, IdleWellIgnoresStepsAndMoves) {
    well.StopGame();
    EXPECT_EQ(well.StepDown(listener).Value, 0);
    EXPECT_FALSE(well.StepDown(listener).Moved);
    EXPECT_EQ(well.MoveLeft(), -1);
    EXPECT_EQ(well.MoveRight(), -1);
}

TEST_F(PieceTest, NewGameStartsInColumnFourWithTheColoursItHad) {
    EXPECT_EQ(well.Piece().Col, 4);
    EXPECT_EQ(well.Piece().Row, 0);
    EXPECT_EQ(well.Piece().Colors,
              (std::array<TColor, 3>{TileColors[0], TileColors[1], TileColors[2]}));
    EXPECT_EQ(wellPicture(well, 18), WellPicture(18, "........."));
}

// The piece's row is that of its top tile, so it comes to rest at row 15 and fills rows 15 to 17.
// The same step puts the second piece, maroon, red and green, in column 4.
TEST_F(PieceTest, LandsOnTheBottomAndTheNextPieceWaitsAtTheTop) {
    stepUntilLanded();
    EXPECT_EQ(wellPicture(well, 3), (WellPicture{"....B....", "....A....", "....Y...."}));
    EXPECT_EQ(well.Piece().Col, 4);
    EXPECT_EQ(well.Piece().Row, 0);
    EXPECT_EQ(well.Piece().Colors,
              (std::array<TColor, 3>{TileColors[3], TileColors[4], TileColors[5]}));
    EXPECT_TRUE(well.Playing());
}

TEST_F(PieceTest, ALandingThatCompletesARowReturnsItsRuns) {
    layWell(well, {"...YY...."});
    // In column 5 the piece's bottom yellow lands at (5, 17) beside the two laid in columns 3 and
    // 4. Once the three are gone, its blue and aqua drop one row.
    well.Piece().SetPos(5, 0);
    while (true) {
        const TStepResult step = well.StepDown(listener);
        if (step.Moved) continue;
        EXPECT_TRUE(step.Landed);
        EXPECT_EQ(step.Value, 1);
        EXPECT_EQ(step.Passes, (std::vector<LandingPass>{{1, 3}}));
        break;
    }
    EXPECT_EQ(wellPicture(well, 3), (WellPicture{".........", ".....B...", ".....A..."}));
}

TEST_F(PieceTest, MovesAreBlockedByTheWallsAndByAnyNeighbouringTile) {
    // From column 4 there are four free steps to the left wall, then eight across to column 8; the
    // step after each is refused and leaves the column as it was.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(well.MoveLeft(), 1);
    EXPECT_EQ(well.MoveLeft(), 0);
    EXPECT_EQ(well.Piece().Col, 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(well.MoveRight(), 1);
    EXPECT_EQ(well.MoveRight(), 0);
    EXPECT_EQ(well.Piece().Col, 8);

    // Puts a tile on both sides of just one of the piece's three cells at a time, in rows 5, 6 and
    // 7. Clearing the board in each round makes sure that this cell alone blocks the move.
    for (int rowOffset = 0; rowOffset < 3; ++rowOffset) {
        well.ClearBoard();
        well.Piece().SetPos(4, 5);
        well.SetCell(3, 5 + rowOffset, TileColors[6]);
        well.SetCell(5, 5 + rowOffset, TileColors[6]);
        EXPECT_EQ(well.MoveLeft(), 0) << "tile beside piece cell " << rowOffset;
        EXPECT_EQ(well.MoveRight(), 0) << "tile beside piece cell " << rowOffset;
        EXPECT_EQ(well.Piece().Col, 4);
    }
}

TEST_F(PieceTest, RotatingThreeTimesRestoresTheColours) {
    const auto before = well.Piece().Colors;
    well.RotatePiece();
    // A rotation moves the colours up by one and the top one to the bottom: blue, aqua, yellow
    // becomes aqua, yellow, blue.
    EXPECT_EQ(well.Piece().Colors, (std::array<TColor, 3>{before[1], before[2], before[0]}));
    well.RotatePiece();
    well.RotatePiece();
    EXPECT_EQ(well.Piece().Colors, before);
}

TEST_F(PieceTest, RestingRowIsAboveTheStackOrOnTheBottom) {
    // Of 18 rows the piece needs three, so its top tile rests in row 15; on a stack of two it
    // rests in row 13.
    EXPECT_EQ(well.RestingRow(), 15);
    layWell(well, {"....G....", "....G...."});
    EXPECT_EQ(well.RestingRow(), 13);
    well.SetPieceRow(13);
    EXPECT_EQ(well.RestingRow(), 13);  // already resting: stays
    const TStepResult step = well.StepDown(listener);
    EXPECT_FALSE(step.Moved);  // lands at once
    EXPECT_EQ(wellPicture(well, 5),
              (WellPicture{"....B....", "....A....", "....Y....", "....G....", "....G...."}));
}

TEST_F(PieceTest, ATileLeftInTheTopRowEndsTheGameWithARedWell) {
    layWell(well, tower(15));  // the piece rests on it in rows 0 to 2
    const TStepResult step = well.StepDown(listener);
    EXPECT_EQ(step.Value, TWell::GameOverResult);
    EXPECT_FALSE(well.Playing());
    EXPECT_EQ(listener.log, (std::vector<std::string>{"game over"}));
    // The red covers all 162 cells, the empty ones included, and hides the stack, so the final
    // board can't be read from the well afterwards.
    EXPECT_EQ(wellPicture(well, 18), WellPicture(18, "RRRRRRRRR"));
    EXPECT_EQ(well.StepDown(listener).Value, 0);
}

TEST_F(PieceTest, RunsRemovedBeforeTheGameEnds) {
    // The piece's bottom yellow completes a row in row 2; a tile in row 0 stays all the same.
    layWell(well, tower(15));
    // These two yellows meet the piece's at (4, 2). After the run its blue and aqua sink to rows 1
    // and 2, so the maroon tile at (8, 0) is what still fills the top row and ends the game. The
    // removals are reported before the end.
    well.SetCell(2, 2, TileColors[2]);
    well.SetCell(3, 2, TileColors[2]);
    well.SetCell(8, 0, TileColors[3]);
    const TStepResult step = well.StepDown(listener);
    EXPECT_EQ(step.Value, TWell::GameOverResult);
    EXPECT_EQ(listener.log,
              (std::vector<std::string>{"delete 1", "delete 1", "delete 1", "pass", "game over"}));
}

TEST_F(PieceTest, ALandingWhoseRunsClearTheTopRowGoesOn) {
    // The piece lands in rows 0 to 2 beside tiles that match all three of its own, so rows 0 to
    // 2 empty again.
    layWell(well, tower(15));
    // Each row gets two tiles of the piece's own colour for it: blue in row 0, aqua in row 1,
    // yellow in row 2. The landing makes three runs in one go, and the top row is judged only
    // after they are removed.
    well.SetCell(2, 0, TileColors[0]);
    well.SetCell(3, 0, TileColors[0]);
    well.SetCell(2, 1, TileColors[1]);
    well.SetCell(3, 1, TileColors[1]);
    well.SetCell(2, 2, TileColors[2]);
    well.SetCell(3, 2, TileColors[2]);
    const TStepResult step = well.StepDown(listener);
    EXPECT_EQ(step.Value, 3);
    EXPECT_TRUE(well.Playing());
    for (int col = 0; col < 9; ++col) EXPECT_FALSE(well.Cell(col, 0).Occupied);
}

TEST_F(PieceTest, ANewPieceOverlappingTheStackWritesOverItWhenItLands) {
    layWell(well, tower(16));  // highest tile in row 2, under the new piece's bottom tile
    // The tower's top tile and the piece's bottom one share cell (4, 2), so the piece can't move
    // and the first step lands it. Its top tile in row 0 then ends the game.
    const TStepResult step = well.StepDown(listener);
    EXPECT_EQ(step.Value, TWell::GameOverResult);
    EXPECT_FALSE(step.Moved);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"game over"}));
}

TEST(PieceColors, DrawnIndependentlyFromTheSevenTileColours) {
    std::set<TColor> seen;
    TPiece piece;
    // 200 pieces make 600 draws, so with even chances a missing colour is practically impossible.
    // This piece draws from its own source, not a fixed sequence.
    for (int i = 0; i < 200; ++i) {
        piece.NewColors();
        for (TColor c : piece.Colors) {
            ASSERT_NE(std::find(TileColors.begin(), TileColors.end(), c), TileColors.end());
            seen.insert(c);
        }
    }
    EXPECT_EQ(seen.size(), TileColors.size());
}

TEST(PieceColors, PiecesMadeInTheSameInstantStillDiffer) {
    // Reseeding from a coarse clock would give a burst of pieces one and the same colours.
    std::set<std::array<TColor, 3>> distinct;
    for (int i = 0; i < 50; ++i) distinct.insert(TPiece().Colors);
    // Seven colours in three places give 343 possible pieces. The low limit leaves ample room for
    // chance repeats among the 50, while identical pieces would give a set of 1.
    EXPECT_GT(distinct.size(), 10u);
}

}  // namespace
