// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/half_blocks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace gf::term {
namespace {

// The upper half block: the foreground colours the top half of the cell and the background the
// bottom half.
constexpr char32_t kUpper = U'\u2580';

}  // namespace
// A failed comparison names the character and colours.
void PrintTo(const PictureCell& c, std::ostream* os) {
  *os << "U+" << std::hex << static_cast<unsigned>(c.ch) << std::dec << " in " << int{c.fg} << " on " << int{c.bg};
}
namespace {

TEST(HalfBlocksTest, AnEightyByTwentyFiveTerminalShowsOneTextCellPerCell) {
  // The default screen is 640 x 350, so at 80 x 25 a cell covers 8 x 14 pixels and its halves meet
  // between y 6 and y 7. Box corners are inclusive.
  GraphicsScreen g;
  g.FilledBox(0, 0, 7, 13, 4);    // text cell (1,1) all red
  g.FilledBox(8, 0, 15, 6, 1);    // cell (1,2): blue above, black below
  g.FilledBox(16, 7, 23, 13, 2);  // cell (1,3): black above, green below
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.cols, 80);
  EXPECT_EQ(p.rows, 25);
  EXPECT_EQ(p.scale, 1);
  // Two halves of one colour come out as a space with both colours set to it, not as a block
  // character.
  EXPECT_EQ(p.At(0, 0), (PictureCell{' ', 4, 4}));
  EXPECT_EQ(p.At(1, 0), (PictureCell{kUpper, 1, 0}));
  // A cell lit only below still uses the upper block, with black in front and the colour behind.
  EXPECT_EQ(p.At(2, 0), (PictureCell{kUpper, 0, 2}));
  EXPECT_EQ(p.At(3, 0), (PictureCell{' ', 0, 0}));
}

TEST(HalfBlocksTest, AOnePixelLineStillShows) {
  GraphicsScreen g;
  // Only one of the seven pixel rows in the upper half is lit, yet the black ones must not outvote
  // it.
  g.Line(0, 3, 639, 3, 9);   // across the upper halves of row 1
  // One column of eight, through all 14 rows of the cell, so both halves take the colour.
  g.Line(1, 14, 1, 27, 12);  // down cell (2,1), where no glyph has a line
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.At(40, 0).fg, 9);
  EXPECT_EQ(p.At(40, 0).bg, 0);
  EXPECT_EQ(p.At(0, 1).fg, 12);
  EXPECT_EQ(p.At(0, 1).bg, 12);
}

TEST(HalfBlocksTest, TextOnThePictureStaysText) {
  GraphicsScreen g;
  g.Colour(14, 1);
  // Locate counts row and column from 1, while At takes column and row from 0: row 12, column 34
  // is At(33, 11).
  g.Locate(12, 34);
  g.Print("Hi!");
  g.Colour(0, 15);
  g.Locate(3, 1);
  g.Print("x");
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.At(33, 11), (PictureCell{'H', 14, 1}));
  EXPECT_EQ(p.At(34, 11), (PictureCell{'i', 14, 1}));
  EXPECT_EQ(p.At(35, 11), (PictureCell{'!', 14, 1}));
  EXPECT_EQ(p.At(0, 2), (PictureCell{'x', 0, 15}));
}

TEST(HalfBlocksTest, AThirdColourInTheCellMakesItAPicture) {
  GraphicsScreen g;
  g.Colour(14);
  g.Locate(1, 1);
  g.Print("A");
  // With yellow and black already in the cell, red is a third colour, and a character has only a
  // foreground and a background to show.
  g.SetPixel(0, 0, 4);
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_NE(p.At(0, 0).ch, U'A');  // blocks, not the letter
}

TEST(HalfBlocksTest, ASolidBlockIsNotTakenForTheBlockCharacter) {
  GraphicsScreen g;
  g.FilledBox(0, 0, 7, 6, 14);  // the upper half of a cell, like the half-block glyph
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.At(0, 0), (PictureCell{kUpper, 14, 0}));
}

// The terminal's size, then what is expected of the picture: its size in cells, its margins and
// how many times it is enlarged.
struct SizeCase {
  const char* name;
  ScreenMode mode;
  int termCols, termRows;
  int cols, rows, left, top, scale;
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class HalfBlocksSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(HalfBlocksSizeTest, ScalesToTheTerminal) {
  const SizeCase& c = GetParam();
  // A blank screen will do, since only the layout is checked.
  const BlockPicture p = HalfBlocks(GraphicsScreen(c.mode), c.termCols, c.termRows);
  EXPECT_EQ(p.cols, c.cols);
  EXPECT_EQ(p.rows, c.rows);
  EXPECT_EQ(p.left, c.left);
  EXPECT_EQ(p.top, c.top);
  EXPECT_EQ(p.scale, c.scale);
}

// The picture doubles only when both directions have room, and what is left over is halved,
// rounding down. 170 x 52 holds 160 x 50 with margins 5 and 1; 100 x 30 stays at 80 x 25 with
// margins 10 and 2; 80 x 50 is tall enough to double but not wide enough, so its top margin is 12.
INSTANTIATE_TEST_SUITE_P(
    Terminals, HalfBlocksSizeTest,
    ::testing::Values(SizeCase{"Hi80x25", ScreenMode::Graphics640x350, 80, 25, 80, 25, 0, 0, 1},
                      SizeCase{"HiLargerButNotTwice", ScreenMode::Graphics640x350, 100, 30, 80, 25, 10, 2, 1},
                      SizeCase{"HiTwice", ScreenMode::Graphics640x350, 170, 52, 160, 50, 5, 1, 2},
                      SizeCase{"Lo80x25FillsItLikeText", ScreenMode::Graphics320x200, 80, 25, 80, 25, 0, 0, 1},
                      SizeCase{"LoTallerIsCentred", ScreenMode::Graphics320x200, 80, 50, 80, 25, 0, 12, 1},
                      SizeCase{"LoTwice", ScreenMode::Graphics320x200, 160, 50, 160, 50, 0, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HalfBlocksTest, ATwiceLargerTerminalShowsFinerBlocks) {
  GraphicsScreen g;
  // At 160 x 50 a cell covers 4 x 7 pixels. Seven rows do not halve evenly: the upper half gets
  // three, y 0 to 2, which this box just fills.
  g.FilledBox(0, 0, 3, 2, 4);  // a quarter of the old block: now a whole upper half
  const BlockPicture p = HalfBlocks(g, 160, 50);
  EXPECT_EQ(p.At(0, 0), (PictureCell{kUpper, 4, 0}));
  EXPECT_EQ(p.At(1, 0), (PictureCell{' ', 0, 0}));
}

TEST(HalfBlocksTest, TextInATwiceLargerTerminalIsSpreadOut) {
  GraphicsScreen g;
  g.Colour(14, 1);
  g.Locate(12, 34);
  g.Print("Hi");
  const BlockPicture p = HalfBlocks(g, 160, 50);
  // Each text cell now spans two columns and two rows, so At(33, 11) becomes At(66, 22). The
  // letter takes the top left of the four cells and the others are blank in the text's background.
  EXPECT_EQ(p.At(66, 22), (PictureCell{'H', 14, 1}));
  EXPECT_EQ(p.At(67, 22), (PictureCell{' ', 1, 1}));
  EXPECT_EQ(p.At(66, 23), (PictureCell{' ', 1, 1}));
  EXPECT_EQ(p.At(68, 22), (PictureCell{'i', 14, 1}));
}

TEST(HalfBlocksTest, ASinglePixelLightsItsBlockInItsColour) {
  // At 80 x 25 a cell of this screen covers 4 x 8 pixels, so each half is 4 x 4.
  GraphicsScreen g(ScreenMode::Graphics320x200);
  g.SetPixel(319, 199, 13);
  g.SetPixel(0, 0, 4);
  g.SetPixel(1, 1, 4);
  // Two red pixels beat one of colour 9 in the block. The 13 black ones do not count, or the block
  // would go dark.
  g.SetPixel(2, 2, 9);  // outnumbered in its block: the block shows red
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.At(79, 24), (PictureCell{kUpper, 0, 13}));
  EXPECT_EQ(p.At(0, 0), (PictureCell{kUpper, 4, 0}));
}

TEST(HalfBlocksTest, ThreeColoursInACellLeaveNoLitBlockDark) {
  GraphicsScreen g;
  g.FilledBox(0, 0, 3, 6, 4);    // top left red
  g.FilledBox(4, 0, 7, 6, 4);    // top right red
  g.FilledBox(0, 7, 3, 13, 1);   // bottom left blue
  g.FilledBox(4, 7, 7, 13, 14);  // bottom right yellow
  const BlockPicture p = HalfBlocks(g, 80, 25, BlockStyle::Quadrant);
  // Three colours cannot fit in a cell that holds two, so which two are picked is left open; the
  // checks ask only that both are lit and that they differ.
  const PictureCell& c = p.At(0, 0);
  EXPECT_NE(c.fg, 0);
  EXPECT_NE(c.bg, 0);
  EXPECT_NE(c.fg, c.bg);
}

TEST(HalfBlocksTest, FinerBlocksShowEachCorner) {
  GraphicsScreen g;
  g.FilledBox(0, 0, 3, 6, 10);  // the top left quarter of text cell (1,1)
  // This pixel is the last one in its cell, so it falls in the last block of each grid: the fourth
  // quadrant, the sixth sextant and the eighth braille dot.
  g.SetPixel(15, 13, 12);       // the bottom right pixel of cell (1,2)
  const BlockPicture q = HalfBlocks(g, 80, 25, BlockStyle::Quadrant);
  EXPECT_EQ(q.At(0, 0), (PictureCell{U'\u2598', 10, 0}));
  EXPECT_EQ(q.At(1, 0), (PictureCell{U'\u2597', 12, 0}));
  const BlockPicture s = HalfBlocks(g, 80, 25, BlockStyle::Sextant);
  EXPECT_EQ(s.At(1, 0), (PictureCell{U'\U0001FB1E', 12, 0}));  // sextant 6 alone
  const BlockPicture b = HalfBlocks(g, 80, 25, BlockStyle::Braille);
  // Braille characters start at U+2800 and dot 8 is the bit 0x80, which gives U+2880.
  EXPECT_EQ(b.At(1, 0), (PictureCell{U'\u2880', 12, 0}));  // dot 8
}

TEST(HalfBlocksTest, TextOfTheSmallScreenIsSpreadButLinesStayBlocks) {
  GraphicsScreen g(ScreenMode::Graphics320x200);
  // This screen has 40 text columns, so each character spans two terminal columns: column 15
  // starts at 14 * 2 = 28, and the next letter at 30.
  g.Locate(12, 15);
  g.Print("GAME OVER!");
  // Text cells here are 8 x 8 pixels and y 4 opens the lower half, so the two terminal cells under
  // the line show black above and white below.
  g.Line(0, 4, 7, 4, 15);  // text cell (1,1) holds what looks like a box-drawing line
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.At(28, 11), (PictureCell{U'G', 15, 0}));
  EXPECT_EQ(p.At(29, 11), (PictureCell{U' ', 0, 0}));
  EXPECT_EQ(p.At(30, 11), (PictureCell{U'A', 15, 0}));
  EXPECT_EQ(p.At(0, 0), (PictureCell{kUpper, 0, 15}));
  EXPECT_EQ(p.At(1, 0), (PictureCell{kUpper, 0, 15}));
}

TEST(HalfBlocksTest, AFrameWorkedOutFromTheLastIsTheWholeOne) {
  GraphicsScreen g;
  // The first Compose gives the composer a frame to start from; the second must then fit scrolled
  // rows and newly drawn ones together. HalfBlocks, which knows no earlier frame, supplies the
  // answer to compare with.
  PictureComposer composer(BlockStyle::Quadrant);
  g.FilledBox(100, 20, 300, 200, 3);
  g.Locate(5, 10);
  g.Print("Stage 1");
  (void)composer.Compose(g, 80, 25);
  g.Locate(24, 1);
  for (int i = 0; i < 3; ++i) g.Print("", true);  // three rows scrolled up
  // Drawn after the scrolls, so these rows must be worked out anew and not just moved up from the
  // last frame.
  g.FilledBox(400, 300, 420, 330, 12);
  g.SetPixel(0, 349, 9);  // row 25, which does not scroll
  const BlockPicture framed = composer.Compose(g, 80, 25);
  EXPECT_TRUE(framed.cells == HalfBlocks(g, 80, 25, BlockStyle::Quadrant).cells);
}

// Every way of drawing notes the rows it drew on: a frame composed from the
// last one, which compares only those rows, is the frame worked out whole.
struct DrawingCase {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture and must take sizes and modes
  // from the screen itself.
  void (*draw)(GraphicsScreen& g);
};
void PrintTo(const DrawingCase& c, std::ostream* os) { *os << c.name; }

class DrawnRowsTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(DrawnRowsTest, AFrameComposedFromTheLastIsTheWholeOne) {
  // The two modes differ in the height of a text row, 14 pixels against 8, and so in how far a
  // scroll moves the picture.
  for (const ScreenMode mode : {ScreenMode::Graphics640x350, ScreenMode::Graphics320x200}) {
    GraphicsScreen g(mode);
    // Gives the capture cases below something to copy. The scroll that follows moves it up one
    // text row, but part of it stays inside the area they capture.
    g.FilledBox(20, 20, 120, 60, 3);
    g.Locate(24, 1);
    g.Print("", true);  // the screen has scrolled before
    PictureComposer composer(BlockStyle::Quadrant);
    (void)composer.Compose(g, 80, 25);
    (void)composer.Compose(g, 80, 25);  // the rows it knows now are all shown
    // Everything drawn between the last two Compose calls has to be noted by the screen itself, or
    // the composer would keep stale cells and the comparison would fail.
    GetParam().draw(g);
    const BlockPicture framed = composer.Compose(g, 80, 25);
    EXPECT_TRUE(framed.cells == HalfBlocks(g, 80, 25, BlockStyle::Quadrant).cells)
        << (mode == ScreenMode::Graphics640x350 ? "640 x 350" : "320 x 200");
  }
}

// These names hold spaces, which GoogleTest does not allow in test names, so no name function is
// passed: the tests are numbered and PrintTo shows the name.
INSTANTIATE_TEST_SUITE_P(
    EveryDrawing, DrawnRowsTest,
    ::testing::Values(
        DrawingCase{"a pixel", [](GraphicsScreen& g) { g.SetPixel(200, 150, 12); }},
        DrawingCase{"the last pixel", [](GraphicsScreen& g) { g.SetPixel(g.Width() - 1, g.Height() - 1, 9); }},
        DrawingCase{"a line down every row", [](GraphicsScreen& g) { g.Line(300, 0, 310, g.Height() - 1, 14); }},
        DrawingCase{"a box across rows", [](GraphicsScreen& g) { g.Box(30, 40, 250, 130, 10); }},
        DrawingCase{"a filled box off the top", [](GraphicsScreen& g) { g.FilledBox(50, -40, 90, 20, 5); }},
        DrawingCase{"a filled box off the bottom", [](GraphicsScreen& g) { g.FilledBox(50, 180, 90, 400, 6); }},
        DrawingCase{"a picture put back elsewhere",
                    [](GraphicsScreen& g) { g.Draw(g.Capture(20, 20, 120, 60), 150, 100); }},
        DrawingCase{"a picture half off the bottom",
                    [](GraphicsScreen& g) { g.Draw(g.Capture(20, 20, 120, 60), 10, g.Height() - 15); }},
        DrawingCase{"text", [](GraphicsScreen& g) {
                      g.Locate(7, 3);
                      g.Print("Stage 2");
                    }},
        DrawingCase{"text on row 25", [](GraphicsScreen& g) {
                      g.Locate(25, 1);
                      g.Print("frames done");
                    }},
        DrawingCase{"a star, then a scroll, then a ship", [](GraphicsScreen& g) {
                      // The line feed after the star moves from row 23 to 24, and the empty print
                      // then scrolls. The ship comes after that, so its rows are not shifted.
                      g.Locate(23, 9);
                      g.Print(".", true);
                      g.Print("", true);
                      g.FilledBox(100, 100, 139, 129, 10);
                    }},
        DrawingCase{"two scrolls with drawing between", [](GraphicsScreen& g) {
                      g.Locate(24, 1);
                      g.Print("", true);
                      // The pixel lies in the first text row, so the second scroll carries it off
                      // the top. What was noted for rows before a scroll has to move with them.
                      g.SetPixel(5, 5, 13);
                      g.Print("", true);
                    }},
        DrawingCase{"the screen cleared", [](GraphicsScreen& g) { g.Cls(); }},
        DrawingCase{"a new screen in the old one's place",
                    [](GraphicsScreen& g) { g = GraphicsScreen(g.Mode(), g.Version() + 1); }}));

// A resized terminal is drawn from the screen the composer kept, which is
// then the one a frame is compared with.
TEST(HalfBlocksTest, TheKeptScreenWorkedOutForANewSizeIsTheWholeOne) {
  GraphicsScreen g;
  PictureComposer composer;
  // Nothing is kept until the first Compose, so callers must check for null.
  EXPECT_EQ(composer.Shown(), nullptr);
  g.FilledBox(10, 10, 200, 100, 5);
  (void)composer.Compose(g, 80, 25);
  g.FilledBox(10, 10, 200, 100, 0);  // the caller's screen moves on; the kept one does not
  // Built by hand to match the screen as it was composed, as g itself has since lost the box.
  GraphicsScreen kept;
  kept.FilledBox(10, 10, 200, 100, 5);
  ASSERT_NE(composer.Shown(), nullptr);
  EXPECT_EQ(composer.Shown()->Pixels(), kept.Pixels());
  // First a size other than the last one, then back to the first. Each time the composer is handed
  // its own kept screen, so it must cope with source and kept copy being the same object.
  for (const auto& [cols, rows] : {std::pair{160, 50}, std::pair{80, 25}}) {
    const BlockPicture again = composer.Compose(*composer.Shown(), cols, rows);
    EXPECT_TRUE(again.cells == HalfBlocks(kept, cols, rows).cells) << cols << " x " << rows;
  }
  // The caller's screen comes back with the box erased, so the kept screen must still serve to
  // find what changed.
  EXPECT_TRUE(composer.Compose(g, 80, 25).cells == HalfBlocks(g, 80, 25).cells);
}

struct StyleCase {
  const char* name;
  // Null stands for no setting at all, which differs from a setting that is not known.
  const char* setting;
  bool utf8;
  BlockDrawing drawing;
  BlockStyle style;
};
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

class BlockStyleChoiceTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BlockStyleChoiceTest, Chooses) {
  const StyleCase& c = GetParam();
  // The null test comes first because a string_view must not be made from a null pointer.
  EXPECT_EQ(ChooseBlockStyle(c.setting ? std::optional<std::string_view>(c.setting) : std::nullopt, c.utf8, c.drawing),
            c.style);
}

// The cases fix an order of precedence: without UTF-8 the answer is Half whatever else is asked;
// next comes a known setting, even against what the terminal draws; last, what the terminal is
// known to draw. "tiny" is no known setting, so the choice falls through to Quadrant.
INSTANTIATE_TEST_SUITE_P(
    Terminals, BlockStyleChoiceTest,
    ::testing::Values(StyleCase{"UnknownTerminalHalf", nullptr, true, BlockDrawing::Unknown, BlockStyle::Half},
                      StyleCase{"DrawsQuadrants", nullptr, true, BlockDrawing::Quadrants, BlockStyle::Quadrant},
                      StyleCase{"DrawsSextants", nullptr, true, BlockDrawing::Sextants, BlockStyle::Sextant},
                      StyleCase{"SettingWins", "braille", true, BlockDrawing::Sextants, BlockStyle::Braille},
                      StyleCase{"SettingHalf", "half", true, BlockDrawing::Sextants, BlockStyle::Half},
                      StyleCase{"UnknownSettingIgnored", "tiny", true, BlockDrawing::Quadrants, BlockStyle::Quadrant},
                      StyleCase{"NotUtf8AlwaysHalf", "sextants", false, BlockDrawing::Sextants, BlockStyle::Half}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gf::term
