// The board control: its properties, events and what it puts on screen.
#include <gtest/gtest.h>

#include <set>

#include "recordingdialogs.h"
#include "resources.h"
#include "tfructix.h"
#include "wellpicture.h"

namespace {

// Drives a TFructix control without showing a window and checks its rules and its picture
// together. Tests set colours, look and background, then play by calling the step, move and drop
// methods, and compare cells cut from the board's surface with stored tile bitmaps or with images
// built here. A fixed colour sequence decides the pieces, and the recording dialogs keep message
// boxes from stopping the run. Games begin with NewGame before a well is laid, since starting a
// game empties the cells. The landing replay has its own fixture, which also records the cells
// that get drawn.
constexpr int Cell = TFructix::CellSize;

// Row 0 is the top of the well, so the bottom row of the standard 18 is row 17. The result is a
// copy, which later painting leaves unchanged.
QImage cellImage(const TFructix& board, int col, int row) {
    return board.surface().copy(col * Cell, row * Cell, Cell, Cell);
}

// The format matters because QImage's equality compares formats as well as pixels.
QImage solid(TColor color, int w = Cell, int h = Cell) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(toQColor(color));
    return image;
}

// A picture in which every pixel tells where it came from.
TBitmap coordinatePicture(int w = 144, int h = 288) {
    // Red carries x, green y modulo 256, and blue tells the two halves apart: y = 0 gives green 0
    // and blue 60, y = 256 gives green 0 and blue 160. The x values stay distinct only up to a
    // width of 256.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x, y % 256, 60 + 100 * (y / 256)));
    return TBitmap(image);
}

// Paints a mark into one cell behind the control's back: a full repaint wipes it, a redraw
// of just the changed cells leaves it.
void putMark(TFructix& board, int col, int row) {
    board.Canvas().Brush.Color = clFuchsia;
    // Covers pixels 4 to 7 of the cell in both directions, which is why markSurvived can probe the
    // single pixel at 5, 5.
    board.Canvas().FillRect(QRect(col * Cell + 4, row * Cell + 4, 4, 4));
}
bool markSurvived(const TFructix& board, int col, int row) {
    return fromRgb(board.surface().pixel(col * Cell + 5, row * Cell + 5)) == clFuchsia;
}

// The dialogs are declared before the board, so they are in place before it is constructed and
// outlive it.
class FructixTest : public testing::Test {
protected:
    // Indexes into TileColors. A test that needs other pieces replaces the source before it calls
    // NewGame, which draws the first piece from it.
    void SetUp() override { board.SetColorIndexSource(colorSequence({0, 1, 2, 3, 4, 5, 6})); }

    RecordingDialogs dialogs;
    TFructix board;
};

// Nine columns and eighteen rows of 16 pixels give the 144 by 288 surface. The piece already has
// its place at column 4, row 0, yet it is not part of the cells: the picture is empty there.
TEST_F(FructixTest, StartsIdleWithTheNineSampleTiles) {
    EXPECT_EQ(board.Columns(), 9);
    EXPECT_EQ(board.Rows(), 18);
    EXPECT_EQ(board.Width(), 144);
    EXPECT_EQ(board.Height(), 288);
    EXPECT_FALSE(board.Playing());
    EXPECT_EQ(board.Piece().Col, 4);
    EXPECT_EQ(board.Piece().Row, 0);
    EXPECT_EQ(board.BlockType(), btFruits);
    EXPECT_EQ(board.BackGroundType(), btColor);
    EXPECT_EQ(board.Backgroundcolor(), clBlack);
    EXPECT_EQ(wellPicture(board, 18), [] {
        WellPicture p(16, ".........");
        p.push_back(".A.M.R.P.");
        p.push_back("B.Y.B.G.B");
        return p;
    }());
    // Ties the letter in the well picture to the screen: the B at the left of the bottom row is
    // TileColors[0], shown as its stored fruit bitmap.
    EXPECT_EQ(cellImage(board, 0, 17),
              LoadBitmapResource(tileNames(btFruits, TileColors[0])->image).image());
}

struct SizeCase {
    bool rows;  // Rows, or else Columns
    int value;
    bool accepted;
};

// Each case makes its own board, so a refused value can be checked against the default size of 18
// rows and 9 columns.
class SizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeTest, OutOfRangeSizesAreRefusedNotClamped) {
    const SizeCase& c = GetParam();
    RecordingDialogs dialogs;
    TFructix board;
    if (c.rows)
        board.SetRows(c.value);
    else
        board.SetColumns(c.value);

    const int size = c.rows ? board.Rows() : board.Columns();
    const int pixels = c.rows ? board.Height() : board.Width();
    if (c.accepted) {
        EXPECT_TRUE(dialogs.boxes.empty());
        EXPECT_EQ(size, c.value);
        EXPECT_EQ(pixels, c.value * Cell);
        EXPECT_EQ(c.rows ? board.surface().height() : board.surface().width(), c.value * Cell);
        return;
    }
    // A refused value leaves both the count and the pixel size as they were, and raises exactly
    // one warning that names the range.
    EXPECT_EQ(size, c.rows ? 18 : 9);
    EXPECT_EQ(pixels, c.rows ? 288 : 144);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(dialogs.boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(dialogs.boxes[0].text, c.rows ? QStringLiteral("Value out of range... [4,60]")
                                            : QStringLiteral("Value out of range... [1,27]"));
}

// The cases sit on both sides of each limit: 3 and 4, 60 and 61 for rows, 0 and 1, 27 and 28 for
// columns. The limits themselves are accepted.
INSTANTIATE_TEST_SUITE_P(RowsAndColumns, SizeTest,
                         testing::Values(SizeCase{true, 61, false}, SizeCase{true, 3, false},
                                         SizeCase{true, 0, false}, SizeCase{true, 4, true},
                                         SizeCase{true, 60, true}, SizeCase{false, 0, false},
                                         SizeCase{false, -1, false}, SizeCase{false, 28, false},
                                         SizeCase{false, 1, true}, SizeCase{false, 27, true}));

// Narrowing from nine columns to five cuts the sample rows at the right: "B.Y.B.G.B" reads
// "B.Y.B", with nothing cleared or moved.
TEST_F(FructixTest, ARunTimeSizeChangeLeavesTheCellsAlone) {
    board.SetColumns(5);
    EXPECT_EQ(wellPicture(board, 2), (WellPicture{".A.M.", "B.Y.B"}));
}

// Setting a picture or a colour also selects that kind of background. Setting the type by itself
// only records the choice, so the screen keeps the old background until a repaint.
TEST_F(FructixTest, BackgroundPropertiesChooseColourOrPicture) {
    board.SetbackPicture(coordinatePicture());
    EXPECT_EQ(board.BackGroundType(), btPicture);
    board.SetBackgroundcolor(clNavy);
    EXPECT_EQ(board.BackGroundType(), btColor);

    putMark(board, 2, 2);
    board.SetBackGroundType(btPicture);
    EXPECT_TRUE(markSurvived(board, 2, 2)) << "choosing the type alone must not repaint";
    board.Redraw();
    EXPECT_FALSE(markSurvived(board, 2, 2));
}

// DrawCell paints the colour it is given, not what the cell holds, and the background colour
// stands for an empty cell. Navy keeps that meaning after a picture is chosen.
TEST_F(FructixTest, AnEmptyCellShowsTheColourOrThePicturesOwnPixels) {
    board.SetBackgroundcolor(clNavy);
    board.DrawCell(3, 5, clNavy);
    EXPECT_EQ(cellImage(board, 3, 5), solid(clNavy));

    const TBitmap picture = coordinatePicture();
    board.SetbackPicture(picture);
    board.SetCell(3, 16, TileColors[4]);
    board.Paint();
    board.DrawCell(3, 16, clNavy);  // occupied, but drawn in the background colour: empty
    // Column 3, row 16 starts at pixel 48, 256. Below y = 255 the blue part of the test picture
    // changes, so a piece taken from the top of the picture would not match.
    EXPECT_EQ(cellImage(board, 3, 16), picture.image().copy(48, 256, Cell, Cell));
}

// Every look but the two flat ones shows each tile colour in a picture and a mask the program
// carries; nothing else has a picture.
TEST(TileSets, EveryLookWithPicturesFindsThemInTheProgram) {
    for (int set = 0; set < BlockTypeCount; ++set) {
        const auto look = TBlockType(set);
        const bool flat = look == btFlatSquare || look == btFlatRound;
        for (TColor color : TileColors) {
            const std::optional<TTileNames> names = tileNames(look, color);
            ASSERT_EQ(names.has_value(), !flat) << set;
            if (flat) continue;
            EXPECT_TRUE(HasBitmapResource(names->image)) << names->image.toStdString();
            EXPECT_TRUE(HasBitmapResource(names->mask)) << names->mask.toStdString();
        }
        // White is not a tile colour, so no look has a picture for it. The replay depends on this
        // to show lit tiles as plain white squares.
        EXPECT_FALSE(tileNames(look, clWhite)) << set;
    }
    EXPECT_FALSE(tileNames(TBlockType(BlockTypeCount), TileColors[0]));
}

// Over a flat colour the bitmap is expected unchanged, including the pixels its mask would make
// transparent.
TEST_F(FructixTest, PictureTilesOverAColourAreDrawnAsStored) {
    board.SetBlockType(btGems);
    board.DrawCell(6, 7, TileColors[2]);
    EXPECT_EQ(cellImage(board, 6, 7),
              LoadBitmapResource(tileNames(btGems, TileColors[2])->image).image());
}

TEST_F(FructixTest, PictureTilesOverAPictureLetItShowAroundThem) {
    const TBitmap picture = coordinatePicture();
    board.SetbackPicture(picture);
    for (TBlockType set : {btFruits, btBalls, btDonuts, btGems, btRoundTiles}) {
        board.SetBlockType(set);
        board.DrawCell(2, 9, TileColors[6]);
        const auto names = tileNames(set, TileColors[6]);
        const QImage& image = LoadBitmapResource(names->image).image();
        const QImage& mask = LoadBitmapResource(names->mask).image();
        const QImage drawn = cellImage(board, 2, 9);
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                // A mask pixel with full red lets the background through. The cell at column 2,
                // row 9 starts at 32, 144, so that offset finds the picture's pixel behind it.
                const bool transparent = qRed(mask.pixel(x, y)) == 255;
                const QRgb expected =
                    transparent ? picture.image().pixel(32 + x, 144 + y) : image.pixel(x, y);
                ASSERT_EQ(drawn.pixel(x, y), expected)
                    << names->image.toStdString() << " at " << x << "," << y;
            }
    }
}

TEST_F(FructixTest, FlatLooksDrawA15PixelSquareAndCircle) {
    board.SetBackgroundcolor(clNavy);
    board.SetBlockType(btFlatSquare);
    board.DrawCell(1, 1, TileColors[1]);
    // The square fills pixels 0 to 14, leaving the last column and row of the 16-pixel cell in the
    // background colour.
    QImage expected = solid(clNavy);
    QImage square = solid(TileColors[1], 15, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) expected.setPixel(x, y, square.pixel(x, y));
    EXPECT_EQ(cellImage(board, 1, 1), expected);

    board.SetBlockType(btFlatRound);
    // Empties the cell first, so that the corners checked below show background and not what an
    // earlier drawing left.
    board.DrawCell(1, 1, clNavy);
    board.DrawCell(1, 1, TileColors[1]);
    const QImage circle = cellImage(board, 1, 1);
    const QRgb aqua = toQColor(TileColors[1]).rgb(), navy = toQColor(clNavy).rgb();
    // Pixel 7 is the middle of 0 to 14, so the circle must reach both ends of its middle row and
    // column.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(circle.pixel(i, 7), aqua) << "across the middle at " << i;
        EXPECT_EQ(circle.pixel(7, i), aqua) << "down the middle at " << i;
    }
    // The four corners of the 15-pixel box, then the first pixel beyond it to the right and below.
    for (auto [x, y] : {std::pair{0, 0}, {14, 0}, {0, 14}, {14, 14}, {15, 7}, {7, 15}})
        EXPECT_EQ(circle.pixel(x, y), navy) << "outside the circle at " << x << "," << y;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(circle.pixel(x, y), circle.pixel(14 - x, 14 - y)) << "symmetric";
}

TEST_F(FructixTest, ChangingTheLookRepaintsTheWholeWellAndThePiece) {
    board.NewGame();
    // One tile of each colour, in the order of TileColors, so column n must show colour n. No two
    // neighbours are alike, so nothing in the row can match.
    layWell(board, {"BAYMRGP.."});
    board.SetBlockType(btBalls);
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(cellImage(board, col, 17),
                  LoadBitmapResource(tileNames(btBalls, TileColors[size_t(col)])->image).image());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            cellImage(board, 4, i),
            LoadBitmapResource(tileNames(btBalls, board.Piece().Colors[size_t(i)])->image).image());
}

TEST_F(FructixTest, PaintUsesOnlyTheChosenBackground) {
    board.SetBackgroundcolor(clNavy);
    board.SetbackPicture(coordinatePicture());
    // Removes the sample tiles, so the whole surface is bare background and can be compared in one
    // go. The picture has exactly the size of the well, so no scaling blurs the comparison.
    board.ClearBoard();
    board.Paint();
    EXPECT_EQ(board.surface(), coordinatePicture().image());

    board.SetBackgroundcolor(clTeal);
    board.Paint();
    EXPECT_EQ(board.surface(), solid(clTeal, 144, 288));
}

// A photograph is shown scaled to the well; every repaint shows the picture the well has now,
// also when it was replaced or drawn on since the last one.
TEST_F(FructixTest, APictureOfAnotherSizeFillsTheWellScaledAsItIsNow) {
    board.ClearBoard();
    // Pictures of one colour keep the result independent of how the scaling blends neighbouring
    // pixels.
    TBitmap photo(solid(clMaroon, 1440, 2880));
    board.SetbackPicture(photo);
    board.Paint();
    EXPECT_EQ(board.surface(), solid(clMaroon, 144, 288));

    board.SetbackPicture(TBitmap(solid(clOlive, 1440, 2880)));
    board.Paint();
    EXPECT_EQ(board.surface(), solid(clOlive, 144, 288));

    // Drawn on in place, without a call to SetbackPicture: a scaled copy kept from the last paint
    // would still be olive here.
    board.backPicture().Canvas().Brush.Color = clTeal;
    board.backPicture().Canvas().FillRect(QRect(0, 0, 1440, 2880));
    board.Paint();
    EXPECT_EQ(board.surface(), solid(clTeal, 144, 288));

    board.SetbackPicture(TBitmap(solid(clPurple, 72, 144)));  // a small one, scaled up
    board.Paint();
    EXPECT_EQ(board.surface(), solid(clPurple, 144, 288));
}

TEST_F(FructixTest, StepsMovesAndTurnsRedrawOnlyTheCellsThatChange) {
    board.SetBlockType(btGems);
    board.NewGame();
    // Column 0 is out of reach of this test's piece, which only visits columns 4 and 3, so only a
    // wider repaint can wipe the mark.
    putMark(board, 0, 10);

    EXPECT_EQ(board.StepDown(), 0);
    EXPECT_EQ(board.MoveLeft(), 1);
    EXPECT_EQ(board.MoveRight(), 1);
    board.RotatePiece();
    EXPECT_TRUE(markSurvived(board, 0, 10));

    // What is on screen is still exactly the well and its piece.
    const QImage partial = board.surface().copy(Cell, 0, 8 * Cell, 18 * Cell);
    // The full repaint is the reference for the partial drawing before it. Column 0 is left out of
    // the comparison because the mark is still there in the first image.
    board.Paint();
    EXPECT_EQ(board.surface().copy(Cell, 0, 8 * Cell, 18 * Cell), partial);
    EXPECT_FALSE(markSurvived(board, 0, 10));
}

TEST_F(FructixTest, TheNextPieceIsDrawnInTheTopRowsTheMomentItEnters) {
    board.SetBlockType(btGems);
    board.NewGame();
    const auto pieceShownAt = [&](int col, int row) {
        for (int i = 0; i < 3; ++i) {
            const TColor color = board.Piece().Colors[size_t(i)];
            if (cellImage(board, col, row + i) !=
                LoadBitmapResource(tileNames(btGems, color)->image).image())
                return false;
        }
        return true;
    };
    // A landing that removes nothing: the landed tiles stay where they were drawn and the next
    // piece is at the top at once.
    while (!board.Step().Landed) {
    }
    ASSERT_TRUE(board.Playing());
    EXPECT_TRUE(pieceShownAt(4, 0));
    // It is whole on screen: a repaint draws nothing else there.
    const QImage shown = board.surface();
    board.Paint();
    EXPECT_EQ(board.surface(), shown);

    // One step down must also restore the background in the cell the piece has left at the top.
    board.StepDown();
    EXPECT_EQ(cellImage(board, 4, 0), solid(clBlack));
    EXPECT_TRUE(pieceShownAt(4, 1));
}

TEST_F(FructixTest, RemovedTilesAreReportedBeforeTheirPassIsShown) {
    board.SetBlockType(btGems);
    std::vector<int> seen;
    std::vector<bool> stillShown;
    // Raised once for each removed tile, while the match count is already 1 but the tiles are
    // still on screen.
    board.OnDeleteBlock = [&](QObject* sender) {
        EXPECT_EQ(sender, &board);
        seen.push_back(board.FMatchCount());
        stillShown.push_back(cellImage(board, 0, 17) ==
                             LoadBitmapResource(tileNames(btGems, TileColors[0])->image).image());
    };
    // Bottom tile blue: the piece comes down in column 2 and completes the row.
    board.SetColorIndexSource(colorSequence({3, 4, 0}));
    board.NewGame();
    layWell(board, {"BB......."});
    board.Paint();
    EXPECT_EQ(board.MoveLeft(), 1);
    EXPECT_EQ(board.MoveLeft(), 1);
    int result = 0;
    // StepDown returns 0 while the piece falls. The test on the cell ends the loop if the piece
    // lands without completing the row, so a failure shows in the expectations below and not as an
    // endless loop.
    while ((result = board.StepDown()) == 0 && board.Cell(2, 17).Occupied == false) {
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(stillShown, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(cellImage(board, 0, 17), solid(clBlack)) << "shown once the pass is done";
}

// ---- The replay of a landing ------------------------------------------------------------------

using Cells = std::set<std::pair<int, int>>;

// Two passes for a maroon, yellow, blue piece landing in column 4: the blue row at the bottom,
// then the yellow row its fall makes.
const WellPicture ChainWell{"...Y.A...", "..BB.Y..."};

// The piece comes to rest with maroon in row 15, yellow in 16 and blue in 17. Blue fills columns 2
// to 4 of the bottom row and goes; the yellows in columns 3 and 4 then drop beside the one in
// column 5 and go too. Maroon and aqua are left at the bottom of columns 4 and 5.
class Replay : public FructixTest {
protected:
    void SetUp() override {
        board.SetBlockType(btGems);
        board.SetColorIndexSource(colorSequence({3, 2, 0}));
        board.NewGame();
        layWell(board, ChainWell);
        board.Paint();
        board.DropPiece();
        // The board's own handler is kept and called after the recording, so the control still
        // learns of its changes. The hook is set after Paint and DropPiece, whose drawing is not
        // of interest.
        const auto shown = board.Canvas().OnChange;
        board.Canvas().OnChange = [this, shown](const QRect& rect) {
            // QRect's right and bottom are inclusive, so a tile at column 4 spans 64 to 79 and
            // counts as column 4 only.
            for (int col = rect.left() / Cell; col <= rect.right() / Cell; ++col)
                for (int row = rect.top() / Cell; row <= rect.bottom() / Cell; ++row)
                    drawn.insert({col, row});
            shown(rect);
        };
    }
    // The cells a call drew.
    template <class Call>
    Cells drawing(Call call) {
        drawn.clear();
        call();
        return drawn;
    }
    bool shows(int col, int row, TColor color) const {
        // A lit tile is a white square a pixel short of the cell, as any colour without a picture.
        if (color == clWhite)
            return cellImage(board, col, row).copy(0, 0, 15, 15) == solid(color, 15, 15);
        if (color == clBlack) return cellImage(board, col, row) == solid(color);
        return cellImage(board, col, row) ==
               LoadBitmapResource(tileNames(btGems, color)->image).image();
    }

    Cells drawn;
};

TEST_F(Replay, EachFrameDrawsOnlyTheCellsThatChange) {
    TStepResult step;
    EXPECT_EQ(drawing([&] { step = board.Step(true); }), Cells{}) << "the landed piece stays";
    EXPECT_EQ(step.Passes, (std::vector<LandingPass>{{1, 3}, {2, 3}}));
    EXPECT_TRUE(board.Replaying());
    // The cells already hold the final result while the screen still shows the landed piece.
    // ShowPass therefore replays earlier states and does not change the well.
    EXPECT_EQ(wellPicture(board, 2), (WellPicture{".........", "....MA..."})) << "rules all done";

    const Cells blueRow{{2, 17}, {3, 17}, {4, 17}}, yellowRow{{3, 17}, {4, 17}, {5, 17}};
    struct Frame {
        int pass;
        PassFrame frame;
        Cells drawn;
    };
    // Settled draws only cells whose content changes. After the blue row goes, yellow falls from
    // row 16 to 17 in column 3, and maroon and yellow move down one in column 4, which touches
    // rows 15 to 17. Column 2 had nothing above its blue tile, so it is not drawn again.
    const Frame frames[] = {
        {0, PassFrame::Lit, blueRow},
        {0, PassFrame::Plain, blueRow},
        {0, PassFrame::Lit, blueRow},
        {0, PassFrame::Gone, blueRow},
        {0, PassFrame::Settled, {{3, 16}, {3, 17}, {4, 15}, {4, 16}, {4, 17}}},
        {1, PassFrame::Lit, yellowRow},
        {1, PassFrame::Plain, yellowRow},
        {1, PassFrame::Lit, yellowRow},
        {1, PassFrame::Gone, yellowRow},
        {1, PassFrame::Settled, {{4, 16}, {4, 17}, {5, 16}, {5, 17}}},
    };
    for (const Frame& f : frames) {
        EXPECT_EQ(drawing([&] { board.ShowPass(f.pass, f.frame); }), f.drawn)
            << "pass " << f.pass << ", frame " << int(f.frame);
        // The set is ordered by column, then row, so this is the leftmost cell of the row. Only
        // lit and gone frames are sampled, as their cells all look alike.
        const auto [col, row] = *f.drawn.begin();
        if (f.frame == PassFrame::Lit || f.frame == PassFrame::Gone) {
            EXPECT_TRUE(shows(col, row, f.frame == PassFrame::Lit ? clWhite : clBlack));
        }
    }
    EXPECT_TRUE(shows(4, 17, TileColors[3]) && shows(5, 17, TileColors[1]));
    EXPECT_EQ(drawing([&] { board.EndReplay(); }), (Cells{{4, 0}, {4, 1}, {4, 2}}))
        << "the next piece, nothing else";
    EXPECT_FALSE(board.Replaying());
    EXPECT_TRUE(shows(4, 0, TileColors[3]));
}

TEST_F(Replay, ARepaintMidwayShowsTheFrameAndNoPiece) {
    board.Step(true);
    board.ShowPass(0, PassFrame::Gone);
    board.SetBlockType(btGems);  // repaints the whole well
    EXPECT_TRUE(shows(2, 17, clBlack));
    // The yellow tile still hangs above the gap, since the Settled frame has not been shown,
    // although the cells themselves are already past it.
    EXPECT_TRUE(shows(3, 16, TileColors[2]));
    EXPECT_TRUE(shows(4, 0, clBlack)) << "the next piece waits for the end";
    // During the replay the entering piece is already the current one but not yet visible, so it
    // is what NextColors gives. Once the replay ends, NextColors moves on to the piece after it.
    EXPECT_EQ(board.NextColors(), board.Piece().Colors) << "the piece about to appear";
    board.EndReplay();
    EXPECT_EQ(board.NextColors(), board.Piece().Next);
}

TEST_F(Replay, WithoutItTheLandingIsShownAtOnceAndAResetEndsIt) {
    board.Step(false);
    EXPECT_FALSE(board.Replaying());
    EXPECT_TRUE(shows(4, 17, TileColors[3]));
    EXPECT_TRUE(shows(4, 0, TileColors[3]));
    layWell(board, ChainWell);
    board.Paint();
    board.DropPiece();
    board.Step(true);
    board.StopGame();
    EXPECT_FALSE(board.Replaying());
    // With the replay ended by StopGame, this call must draw nothing; a lit frame would turn the
    // cell white.
    board.ShowPass(0, PassFrame::Lit);
    EXPECT_TRUE(shows(2, 17, clBlack)) << "no frame of a replay that ended";
}

TEST_F(FructixTest, DropRaisesItsEventOnlyWhenThePieceMovesAndLeavesTheLandingToTheNextStep) {
    int drops = 0;
    int rowWhenRaised = -1;
    board.OnBlockAtBottom = [&](QObject*) {
        ++drops;
        rowWhenRaised = board.Piece().Row;
    };
    board.NewGame();
    EXPECT_TRUE(board.DropPiece());
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(rowWhenRaised, 0) << "raised before the piece moves";
    // The piece is three tiles high, so resting on the floor puts its top in row 15 of 0 to 17.
    EXPECT_EQ(board.Piece().Row, 15);
    EXPECT_FALSE(board.Cell(4, 17).Occupied);
    EXPECT_EQ(board.MoveLeft(), 1) << "a dropped piece can still slide";

    EXPECT_FALSE(board.DropPiece());  // already resting: nothing moves, nothing is said
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(board.Piece().Row, 15);
    // The piece slid to column 3 and already rests on the floor, so a single step fixes it there
    // and brings the next one in at row 0.
    board.StepDown();
    EXPECT_TRUE(board.Cell(3, 17).Occupied);
    EXPECT_EQ(board.Piece().Row, 0);
}

TEST_F(FructixTest, GameOverShowsTheRedWellThenTellsTheOwner) {
    std::vector<std::string> order;
    bool redOnScreen = false;
    board.OnDeleteBlock = [&](QObject*) { order.push_back("delete"); };
    board.OngameOver = [&](QObject* sender) {
        EXPECT_EQ(sender, &board);
        order.push_back("game over");
        // Column 8, row 0 is far from both the tower and the piece, so a red tile there shows that
        // the well was filled before the event was raised.
        redOnScreen = cellImage(board, 8, 0) ==
                      LoadBitmapResource(tileNames(btFruits, TileColors[4])->image).image();
        EXPECT_FALSE(board.Playing());
        board.StopGame();  // the owner may end the game from here
    };
    board.NewGame();
    WellPicture tower;
    // Fifteen tiles fill rows 3 to 17 of column 4, directly under the new piece in rows 0 to 2, so
    // its first step cannot move it. The colours alternate so that the tower holds no match.
    for (int i = 0; i < 15; ++i) tower.push_back(i % 2 ? "....G...." : "....P....");
    layWell(board, tower);
    EXPECT_EQ(board.StepDown(), TWell::GameOverResult);
    EXPECT_EQ(order, (std::vector<std::string>{"game over"}));
    EXPECT_TRUE(redOnScreen);
    // The well is empty because the handler called StopGame, and StepDown still returns the game
    // over result afterwards.
    EXPECT_EQ(wellPicture(board, 18), WellPicture(18, "........."));
}

}  // namespace
