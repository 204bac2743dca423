// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_screen.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

// Tests the 25 by 80 text screen by itself, without a machine or front end. Rows and columns count
// from 1; text scrolls in rows 1 to 24, while row 25 is kept for the key line. Printing moves a
// cursor and uses the current colours, both held by the screen, so each test starts with a new
// one.
TEST(TextScreen, PrintsAtTheCursorInTheCurrentColour) {
  TextScreen s;
  s.Colour(14, 1);
  s.Locate(3, 79);
  s.Print("abc");  // wraps after column 80
  EXPECT_EQ(s.TextAt(3, 79, 2), "ab");
  EXPECT_EQ(s.At(3, 80), (Cell{'b', 14, 1}));
  EXPECT_EQ(s.At(4, 1), (Cell{'c', 14, 1}));
  EXPECT_EQ(s.Row(), 4);
  EXPECT_EQ(s.Col(), 2);
}

TEST(TextScreen, ColourWithOneArgumentKeepsTheBackground) {
  TextScreen s;
  s.Colour(15, 4);
  s.Colour(7);
  EXPECT_EQ(s.Fg(), 7);
  EXPECT_EQ(s.Bg(), 4);
}

TEST(TextScreen, ALineBreakOnRow24ScrollsTheTextRowsOnly) {
  TextScreen s;
  s.SetKeyLine(true, {"look\r", "inv"});
  s.Locate(1, 1);
  s.Print("top");
  s.Locate(24, 1);
  // The second argument adds a line break after the text. On row 24 it moves the text up to row 23
  // and leaves the cursor on row 24.
  s.Print("bottom", true);
  EXPECT_EQ(s.TextAt(23, 1, 6), "bottom");
  EXPECT_EQ(s.TextAt(24, 1, 6), "      ");
  EXPECT_EQ(s.TextAt(1, 1, 3), "   ");  // "top" scrolled away
  EXPECT_EQ(s.Row(), 24);
  EXPECT_EQ(s.TextAt(25, 1, 5), "1look");  // the key line stays
}

TEST(TextScreen, PrintingInTheLastColumnOfRow24ScrollsOnlyWithTheNextCharacter) {
  TextScreen s;
  s.Locate(24, 80);
  // Filling column 80 leaves the wrap pending, and Locate cancels it. An immediate wrap would have
  // scrolled the "x" up to row 23.
  s.Print("x");
  EXPECT_EQ(s.At(24, 80).ch, 'x');
  s.Locate(1, 1);  // the backdrop relocates before every cell: no scroll
  s.Print("y");
  EXPECT_EQ(s.At(24, 80).ch, 'x');
}

TEST(TextScreen, ClsClearsToTheBackgroundAndHomesTheCursor) {
  TextScreen s;
  s.Locate(5, 5);
  s.Print("junk");
  s.Colour(15, 1);
  s.Cls();
  // The blanks take the colours in force when Cls runs, not those the old text was printed in.
  EXPECT_EQ(s.At(5, 5), (Cell{' ', 15, 1}));
  EXPECT_EQ(s.Row(), 1);
  EXPECT_EQ(s.Col(), 1);
}

TEST(TextScreen, KeyLineShowsEachKeysNumberAndText) {
  TextScreen s;
  std::array<std::string, 10> texts{"look\r", "inventory\r", "get "};
  texts[9] = "n\r";
  s.SetKeyLine(true, texts);
  // Each key gets 8 columns: its number, up to 6 characters of text, and padding. "inventory" is
  // cut to "invent", and a carriage return is drawn as character 27.
  EXPECT_EQ(s.TextAt(25, 1, 24), std::string("1look") + char(27) + "  2invent 3get    ");
  // The tenth key starts at column 9 * 8 + 1 = 73 and is labelled 0.
  EXPECT_EQ(s.TextAt(25, 73, 3), std::string("0n") + char(27));
  EXPECT_EQ(s.At(25, 2).bg, 7);  // the text in reverse, as BASIC showed it
  s.SetKeyLine(false, texts);
  EXPECT_EQ(s.RowText(25), std::string(80, ' '));
}

}  // namespace
}  // namespace gf
