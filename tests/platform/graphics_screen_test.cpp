// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics_screen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace gf {
namespace {

// A corner of the screen as text, one hex digit a pixel and '.' for 0.
std::string Region(const GraphicsScreen& g, int x0, int y0, int w, int h) {
  std::string out;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      // The region has to lie on the screen: outside it Pixel gives -1, for which there is no
      // digit.
      const int c = g.Pixel(x, y);
      out += c == 0 ? '.' : "0123456789abcdef"[c];
    }
    out += '\n';
  }
  return out;
}

// One drawing on an empty screen and the picture it should leave. The drawings capture nothing,
// which lets them be kept as plain function pointers.
struct DrawCase {
  const char* name;
  void (*draw)(GraphicsScreen&);
  const char* golden;  // the 6 x 5 top-left corner afterwards
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class GraphicsDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(GraphicsDrawTest, LeavesTheExpectedPicture) {
  GraphicsScreen g;
  GetParam().draw(g);
  EXPECT_EQ(Region(g, 0, 0, 6, 5), GetParam().golden);
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, GraphicsDrawTest,
    ::testing::Values(
        DrawCase{"Pixel", [](GraphicsScreen& g) { g.SetPixel(2, 1, 14); },
                 "......\n..e...\n......\n......\n......\n"},
        DrawCase{"PixelsOffTheScreenAreDropped",
                 [](GraphicsScreen& g) {
                   // One pixel beyond each of the four edges. A write that was not checked could
                   // come out elsewhere: in a buffer stored row by row, (640, 0) is the place of
                   // (0, 1), which the compared corner would show.
                   g.SetPixel(-1, 0, 4);
                   g.SetPixel(0, -1, 4);
                   g.SetPixel(640, 0, 4);
                   g.SetPixel(0, 350, 4);
                 },
                 "......\n......\n......\n......\n......\n"},
        DrawCase{"ColoursAboveFifteenKeepTheirLowFourBits",
                 [](GraphicsScreen& g) {
                   // 33 is 2 * 16 + 1 and leaves 1, 16 leaves 0, and -1 has its low four bits set
                   // and leaves 15, the "f".
                   g.SetPixel(0, 0, 33);
                   g.SetPixel(1, 0, 16);
                   g.SetPixel(2, 0, -1);
                 },
                 "1.f...\n......\n......\n......\n......\n"},
        DrawCase{"OutlinedBoxWithCornersInAnyOrder", [](GraphicsScreen& g) { g.Box(4, 3, 1, 1, 12); },
                 "......\n.cccc.\n.c..c.\n.cccc.\n......\n"},
        DrawCase{"FilledBoxClippedAtTheTopLeft", [](GraphicsScreen& g) { g.FilledBox(-5, -5, 2, 1, 4); },
                 "444...\n444...\n......\n......\n......\n"},
        DrawCase{"ShallowLine", [](GraphicsScreen& g) { g.Line(0, 0, 4, 2, 2); },
                 "2.....\n.22...\n...22.\n......\n......\n"},
        DrawCase{"LineClippedAtTheLeftKeepsItsSlope", [](GraphicsScreen& g) { g.Line(-4, 0, 4, 4, 9); },
                 "......\n......\n9.....\n.99...\n...99.\n"},
        DrawCase{"CaptureDrawnBackOpaquely",
                 [](GraphicsScreen& g) {
                   // The grey is drawn after the capture and covers the corner of the outline at
                   // (2, 2), so the third row reads 33, 7, 333. The copy itself still has that
                   // corner.
                   g.Box(0, 0, 2, 2, 3);
                   Picture p = g.Capture(0, 0, 2, 2);
                   g.FilledBox(2, 2, 5, 4, 7);
                   g.Draw(p, 3, 2);  // its black middle replaces the grey
                 },
                 "333...\n3.3...\n337333\n..73.3\n..7333\n"},
        DrawCase{"PictureDrawnPartlyOffTheScreen",
                 [](GraphicsScreen& g) {
                   // The corners are given the wrong way round on purpose. Drawn back at (-1, -1),
                   // the pixel from (1, 1) lands on (0, 0), and the one from (0, 0) falls off the
                   // screen.
                   g.SetPixel(0, 0, 5);
                   g.SetPixel(1, 1, 6);
                   Picture p = g.Capture(1, 1, 0, 0);
                   g.Cls();
                   g.Draw(p, -1, -1);
                 },
                 "6.....\n......\n......\n......\n......\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines towards every octant: both ends drawn, one pixel per step along the
// longer axis, each step to a neighbour, never more than half a pixel from
// the true line.
TEST(GraphicsLineTest, EveryOctantStepsAlongTheTrueLine) {
  // Far enough from the edges that no line here is clipped.
  const int cx = 100, cy = 100;
  // Two ends for each quadrant, one flat and one steep, then a diagonal, a vertical and a
  // horizontal.
  const std::vector<std::pair<int, int>> ends = {{9, 4},  {4, 9},  {-4, 9},  {-9, 4}, {-9, -4},
                                                 {-4, -9}, {4, -9}, {9, -4}, {7, 7}, {0, 6}, {-6, 0}};
  for (auto [dx, dy] : ends) {
    GraphicsScreen g;
    g.Line(cx, cy, cx + dx, cy + dy, 15);
    std::vector<std::pair<int, int>> lit;
    // The longest line reaches 9 pixels from the centre, so this square holds all of it and would
    // also show a stray pixel beside it.
    for (int y = cy - 10; y <= cy + 10; ++y)
      for (int x = cx - 10; x <= cx + 10; ++x)
        if (g.Pixel(x, y) == 15) lit.push_back({x, y});
    const std::string where = "towards (" + std::to_string(dx) + ", " + std::to_string(dy) + ")";
    EXPECT_EQ(g.Pixel(cx, cy), 15) << where;
    EXPECT_EQ(g.Pixel(cx + dx, cy + dy), 15) << where;
    // Towards (9, 4) that makes 10 pixels: nine steps and the starting point. More would mean a
    // corner drawn twice over, fewer a gap.
    EXPECT_EQ(static_cast<int>(lit.size()), std::max(std::abs(dx), std::abs(dy)) + 1) << where;
    for (auto [x, y] : lit) {
      // Distance from the true line, measured along the shorter axis.
      const double along = std::abs(dx) >= std::abs(dy) ? x - cx : y - cy;
      const double across = std::abs(dx) >= std::abs(dy) ? y - cy : x - cx;
      // Dividing by the longer side keeps the slope between -1 and 1 and the divisor away from 0,
      // as no end in the list is the centre itself. Towards (9, 4), three steps along the true
      // line is at 1.33, so the pixel must be at 1; at 2 it would be 0.67 off.
      const double slope = std::abs(dx) >= std::abs(dy) ? double(dy) / dx : double(dx) / dy;
      EXPECT_LE(std::abs(across - along * slope), 0.5) << where << " at " << x << "," << y;
    }
  }
}

// One line lies wholly to the upper left, the other wholly to the right. Clipping that pushed
// points back to the nearest edge would leave marks in the corner or down column 639, which is why
// these two places are looked at.
TEST(GraphicsLineTest, ALineFarOffTheScreenChangesNothing) {
  GraphicsScreen g;
  g.Line(-100, -50, -10, -5, 4);
  g.Line(700, 0, 900, 349, 4);
  EXPECT_EQ(Region(g, 0, 0, 6, 5), "......\n......\n......\n......\n......\n");
  for (int y = 0; y < 350; ++y) EXPECT_EQ(g.Pixel(639, y), 0);
}

// -1 cannot be mistaken for a colour, since colours are kept as 0 to 15. The last check is the far
// corner, still inside and black.
TEST(GraphicsScreenTest, ReadingOutsideTheScreenGivesMinusOne) {
  GraphicsScreen g;
  EXPECT_EQ(g.Pixel(-1, 0), -1);
  EXPECT_EQ(g.Pixel(640, 0), -1);
  EXPECT_EQ(g.Pixel(0, 350), -1);
  EXPECT_EQ(g.Pixel(639, 349), 0);
}

// Both sizes hold 25 text rows: 350 / 14 and 200 / 8. The columns follow from glyphs 8 pixels
// wide, 640 / 8 and 320 / 8.
TEST(GraphicsScreenTest, SizesOfBothScreens) {
  GraphicsScreen hi(ScreenMode::Graphics640x350), lo(ScreenMode::Graphics320x200);
  EXPECT_EQ(hi.Width(), 640);
  EXPECT_EQ(hi.Height(), 350);
  EXPECT_EQ(hi.Cols(), 80);
  EXPECT_EQ(hi.CellHeight(), 14);
  EXPECT_EQ(lo.Width(), 320);
  EXPECT_EQ(lo.Height(), 200);
  EXPECT_EQ(lo.Cols(), 40);
  EXPECT_EQ(lo.CellHeight(), 8);
}

// The glyph of `ch` in the font of the screen, at a text cell.
bool CellShows(const GraphicsScreen& g, int row, int col, std::uint8_t ch, int fg, int bg) {
  const Font& f = g.TextFont();
  for (int y = 0; y < f.Height(); ++y)
    for (int x = 0; x < Font::kWidth; ++x)
      if (g.Pixel((col - 1) * 8 + x, (row - 1) * f.Height() + y) != (f.Lit(ch, x, y) ? fg : bg)) return false;
  return true;
}

// The text tests run once in each graphics mode and take their measures from the screen, so the
// same body serves cells 14 and 8 pixels high.
struct TextCase {
  const char* name;
  ScreenMode mode;
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class GraphicsTextTest : public ::testing::TestWithParam<TextCase> {};

// Two letters from column 3 leave the cursor on column 5, ready for the next one.
TEST_P(GraphicsTextTest, PrintsGlyphsAtTextCells) {
  GraphicsScreen g(GetParam().mode);
  g.Colour(14);
  g.Locate(12, 3);
  g.Print("Ab");
  EXPECT_TRUE(CellShows(g, 12, 3, 'A', 14, 0));
  EXPECT_TRUE(CellShows(g, 12, 4, 'b', 14, 0));
  EXPECT_EQ(g.Row(), 12);
  EXPECT_EQ(g.Col(), 5);
}

// The first letter still fits in the last column; the second goes to column 1 of the row below.
TEST_P(GraphicsTextTest, WrapsAtTheLastColumn) {
  GraphicsScreen g(GetParam().mode);
  g.Colour(15);
  g.Locate(3, g.Cols());
  g.Print("xy");
  EXPECT_TRUE(CellShows(g, 3, g.Cols(), 'x', 15, 0));
  EXPECT_TRUE(CellShows(g, 4, 1, 'y', 15, 0));
}

// One pixel in each of three text rows shows what moves. With cells 14 high, the one at y = 323 in
// row 24 goes up to 309 and leaves row 24 empty, while the one in row 25 keeps its place. The
// cursor stays on row 24, because the picture moved instead.
TEST_P(GraphicsTextTest, ALineBreakOnRow24ScrollsThePictureUpOneTextRow) {
  GraphicsScreen g(GetParam().mode);
  const int h = g.CellHeight();
  g.SetPixel(5, h + 2, 4);           // in text row 2
  g.SetPixel(6, 23 * h + 1, 9);      // in text row 24
  g.SetPixel(7, 24 * h + 1, 10);     // in text row 25, which stays
  const auto before = g.Scrolls();
  g.Locate(24, 1);
  // Prints nothing but the line break, so no glyph gets in the way of the pixels being followed.
  g.Print("", true);
  EXPECT_EQ(g.Scrolls(), before + 1);
  EXPECT_EQ(g.Pixel(5, 2), 4);
  EXPECT_EQ(g.Pixel(5, h + 2), 0);
  EXPECT_EQ(g.Pixel(6, 22 * h + 1), 9);
  EXPECT_EQ(g.Pixel(6, 23 * h + 1), 0);
  EXPECT_EQ(g.Pixel(7, 24 * h + 1), 10);
  EXPECT_EQ(g.Row(), 24);
  EXPECT_EQ(g.Col(), 1);
}

// From row 23 there is still a row to go to, so the cursor moves and the picture stays.
TEST_P(GraphicsTextTest, ALineBreakAboveRow24MovesDownWithoutScrolling) {
  GraphicsScreen g(GetParam().mode);
  g.SetPixel(0, 0, 4);
  g.Locate(23, 10);
  g.Print("", true);
  EXPECT_EQ(g.Row(), 24);
  EXPECT_EQ(g.Scrolls(), 0u);
  EXPECT_EQ(g.Pixel(0, 0), 4);
}

// The 80-column picture's cursor goes where the text screen's goes, on the
// key line's row and past the edges too.
TEST(GraphicsTextCursor, MovesAsTheTextScreensDoes) {
  // No expected positions are written down: the text screen is the measure, and both screens get
  // the same calls. The steps include a last column just filled and one overrun, the key line's
  // row 25, and places outside the screen such as (0, 0) and (99, 99).
  struct Step {
    int row, col;
    const char* text;
    bool newline;
  };
  const Step steps[] = {
      {1, 1, "abc", false}, {24, 80, "x", false}, {24, 80, "xy", false}, {25, 1, "key", false},
      {25, 1, "", true},    {0, 0, "a", false},   {99, 99, "", false},   {10, 79, "abc", true},
  };
  for (const Step& step : steps) {
    // New screens for each step, so a cursor that went astray in one does not carry over into the
    // next.
    TextScreen text;
    GraphicsScreen picture(ScreenMode::Graphics640x350);
    text.Locate(step.row, step.col);
    picture.Locate(step.row, step.col);
    text.Print(step.text, step.newline);
    picture.Print(step.text, step.newline);
    EXPECT_EQ(picture.Row(), text.Row()) << step.row << "," << step.col << " " << step.text;
    EXPECT_EQ(picture.Col(), text.Col()) << step.row << "," << step.col << " " << step.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GraphicsTextTest,
                         ::testing::Values(TextCase{"Screen640x350", ScreenMode::Graphics640x350},
                                           TextCase{"Screen320x200", ScreenMode::Graphics320x200}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gf
