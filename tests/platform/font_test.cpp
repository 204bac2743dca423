// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace gf {
namespace {

// Holds the three fonts to the same rules: the right height, blanks that are blank, blocks and
// frame lines that reach the edges of their cell, and a drawing for the other codes. A case
// carries a function that returns the font, and the suite at the end runs the tests once for each
// case. Glyphs are read as one byte a row, or as single pixels through Lit.
struct FontCase {
  const char* name;
  const Font& (*font)();
  int height;
};
// Tests are listed by the case's name, not its bytes.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontTest, HasItsHeightAndABlankSpace) {
  const Font& f = GetParam().font();
  EXPECT_EQ(f.Height(), GetParam().height);
  for (int y = 0; y < f.Height(); ++y) {
    EXPECT_EQ(f.Row(' ', y), 0) << y;
    EXPECT_EQ(f.Row(0, y), 0) << y;
  }
}

TEST_P(FontTest, BlocksFillTheirPartOfTheCell) {
  const Font& f = GetParam().font();
  const int h = f.Height();
  for (int y = 0; y < h; ++y) {
    EXPECT_EQ(f.Row(0xDB, y), 0xFF) << "full block, row " << y;
    // The high bit of a row is the leftmost of the eight pixels, so the left half reads 0xF0 and
    // the right half 0x0F.
    EXPECT_EQ(f.Row(0xDD, y), 0xF0) << "left half, row " << y;
    EXPECT_EQ(f.Row(0xDE, y), 0x0F) << "right half, row " << y;
  }
  // The upper and lower halves are checked at the first and last row only, which leaves it open
  // where in between a font changes over.
  EXPECT_EQ(f.Row(0xDF, 0), 0xFF);
  EXPECT_EQ(f.Row(0xDF, h - 1), 0x00);
  EXPECT_EQ(f.Row(0xDC, 0), 0x00);
  EXPECT_EQ(f.Row(0xDC, h - 1), 0xFF);
}

// Frames are drawn from these; a line that stopped short of the cell's edge
// would leave gaps between the rows of a window's side.
TEST_P(FontTest, DoubleFrameLinesMeetTheNextCell) {
  const Font& f = GetParam().font();
  const int h = f.Height();
  for (std::uint8_t code : {0xBA, 0xB3, 0xC5, 0xCE}) {
    EXPECT_NE(f.Row(code, 0), 0) << "code " << int(code) << " top";
    EXPECT_NE(f.Row(code, h - 1), 0) << "code " << int(code) << " bottom";
  }
  // The horizontal lines have to touch both the first and the last pixel column, or a window's top
  // would show gaps between its cells. The row they lie on is left to the font.
  for (std::uint8_t code : {0xCD, 0xC4}) {
    bool left = false, right = false;
    for (int y = 0; y < h; ++y) {
      left |= f.Lit(code, 0, y);
      right |= f.Lit(code, 7, y);
    }
    EXPECT_TRUE(left && right) << "code " << int(code);
  }
}

TEST_P(FontTest, EveryPrintableSignHasADrawing) {
  const Font& f = GetParam().font();
  // Code 0 is left out because it has to be blank, as tested above.
  for (int code = 1; code < 256; ++code) {
    if (code == 32 || code == 255) continue;  // the blanks
    int lit = 0;
    // Adds up the row bytes, not the pixels; all that matters is whether the sum is 0.
    for (int y = 0; y < f.Height(); ++y) lit += f.Row(static_cast<std::uint8_t>(code), y);
    EXPECT_NE(lit, 0) << "code " << code;
  }
}

TEST_P(FontTest, LettersDiffer) {
  const Font& f = GetParam().font();
  // Packs the rows into a string, so two glyphs compare as a whole and differ as soon as one row
  // does.
  auto glyph = [&](std::uint8_t c) {
    std::string rows;
    for (int y = 0; y < f.Height(); ++y) rows.push_back(static_cast<char>(f.Row(c, y)));
    return rows;
  };
  EXPECT_NE(glyph('O'), glyph('0'));
  EXPECT_NE(glyph('l'), glyph('1'));
  EXPECT_NE(glyph('A'), glyph('a'));
}

// Test names may hold only letters, digits and underscores and must be unique, which the names of
// the cases have to respect.
INSTANTIATE_TEST_SUITE_P(Fonts, FontTest,
                         ::testing::Values(FontCase{"Rows8", &Font8x8, 8}, FontCase{"Rows14", &Font8x14, 14},
                                           FontCase{"Rows16", &Font8x16, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gf
