#include "platform/terminal/half_blocks.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace gf::term {
namespace {

constexpr std::uint8_t kUpper = 0xDF;

TEST(HalfBlocksTest, AnEightyByTwentyFiveTerminalShowsOneTextCellPerCell) {
  GraphicsScreen g;
  g.FilledBox(0, 0, 7, 13, 4);    // text cell (1,1) all red
  g.FilledBox(8, 0, 15, 6, 1);    // cell (1,2): blue above, black below
  g.FilledBox(16, 7, 23, 13, 2);  // cell (1,3): black above, green below
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.cols, 80);
  EXPECT_EQ(p.rows, 25);
  EXPECT_EQ(p.scale, 1);
  EXPECT_EQ(p.At(0, 0), (Cell{' ', 4, 4}));
  EXPECT_EQ(p.At(1, 0), (Cell{kUpper, 1, 0}));
  EXPECT_EQ(p.At(2, 0), (Cell{kUpper, 0, 2}));
  EXPECT_EQ(p.At(3, 0), (Cell{' ', 0, 0}));
}

TEST(HalfBlocksTest, AOnePixelLineStillShows) {
  GraphicsScreen g;
  g.Line(0, 3, 639, 3, 9);   // across the upper halves of row 1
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
  g.Locate(12, 34);
  g.Print("Hi!");
  g.Colour(0, 15);
  g.Locate(3, 1);
  g.Print("x");
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.At(33, 11), (Cell{'H', 14, 1}));
  EXPECT_EQ(p.At(34, 11), (Cell{'i', 14, 1}));
  EXPECT_EQ(p.At(35, 11), (Cell{'!', 14, 1}));
  EXPECT_EQ(p.At(0, 2), (Cell{'x', 0, 15}));
}

TEST(HalfBlocksTest, AThirdColourInTheCellMakesItAPicture) {
  GraphicsScreen g;
  g.Colour(14);
  g.Locate(1, 1);
  g.Print("A");
  g.SetPixel(0, 0, 4);
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_NE(p.At(0, 0).ch, static_cast<std::uint8_t>('A'));  // blocks, not the letter
}

TEST(HalfBlocksTest, ASolidBlockIsNotTakenForTheBlockCharacter) {
  GraphicsScreen g;
  g.FilledBox(0, 0, 7, 6, 14);  // the upper half of a cell, like the half-block glyph
  const BlockPicture p = HalfBlocks(g, 80, 25);
  EXPECT_EQ(p.At(0, 0), (Cell{kUpper, 14, 0}));
}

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
  const BlockPicture p = HalfBlocks(GraphicsScreen(c.mode), c.termCols, c.termRows);
  EXPECT_EQ(p.cols, c.cols);
  EXPECT_EQ(p.rows, c.rows);
  EXPECT_EQ(p.left, c.left);
  EXPECT_EQ(p.top, c.top);
  EXPECT_EQ(p.scale, c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, HalfBlocksSizeTest,
    ::testing::Values(SizeCase{"Hi80x25", ScreenMode::Graphics640x350, 80, 25, 80, 25, 0, 0, 1},
                      SizeCase{"HiLargerButNotTwice", ScreenMode::Graphics640x350, 100, 30, 80, 25, 10, 2, 1},
                      SizeCase{"HiTwice", ScreenMode::Graphics640x350, 170, 52, 160, 50, 5, 1, 2},
                      SizeCase{"Lo80x25IsCentred", ScreenMode::Graphics320x200, 80, 25, 40, 25, 20, 0, 1},
                      SizeCase{"LoTwice", ScreenMode::Graphics320x200, 80, 50, 80, 50, 0, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HalfBlocksTest, ATwiceLargerTerminalShowsFinerBlocks) {
  GraphicsScreen g;
  g.FilledBox(0, 0, 3, 2, 4);  // a quarter of the old block: now a whole upper half
  const BlockPicture p = HalfBlocks(g, 160, 50);
  EXPECT_EQ(p.At(0, 0), (Cell{kUpper, 4, 0}));
  EXPECT_EQ(p.At(1, 0), (Cell{' ', 0, 0}));
}

TEST(HalfBlocksTest, TextInATwiceLargerTerminalIsSpreadOut) {
  GraphicsScreen g;
  g.Colour(14, 1);
  g.Locate(12, 34);
  g.Print("Hi");
  const BlockPicture p = HalfBlocks(g, 160, 50);
  EXPECT_EQ(p.At(66, 22), (Cell{'H', 14, 1}));
  EXPECT_EQ(p.At(67, 22), (Cell{' ', 1, 1}));
  EXPECT_EQ(p.At(66, 23), (Cell{' ', 1, 1}));
  EXPECT_EQ(p.At(68, 22), (Cell{'i', 14, 1}));
}

}  // namespace
}  // namespace gf::term
