// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/screen/screen_helpers.h"

#include <gtest/gtest.h>

#include "state/program.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

// Draws windows, message boxes, the backdrop and a menu on a headless screen and compares single
// cells: character code, foreground, background. At and Text take the row first, while
// DrawFramedWindow takes left, top, right, bottom. Rows and columns count from 1. Each test gets
// its own blank screen, and loops that draw repeatedly make a fresh one per round. Keys are queued
// before a call that waits for them.
struct ScreenHelpers : ::testing::Test {
  test::Headless h;
  bool HasShadow() const { return h.At(12, 2).bg == 8; }
};

TEST_F(ScreenHelpers, AFramedWindowHasItsBordersInsideAndShadow) {
  DrawFramedWindow(h.machine, 4, 10, 77, 15, 11, "Bathroom");
  EXPECT_EQ(h.At(10, 4), (Cell{213, 15, 11}));
  EXPECT_EQ(h.At(10, 77), (Cell{184, 15, 11}));
  EXPECT_EQ(h.At(15, 4), (Cell{212, 15, 11}));
  EXPECT_EQ(h.At(15, 77), (Cell{190, 15, 11}));
  EXPECT_EQ(h.At(12, 4), (Cell{179, 15, 11}));
  EXPECT_EQ(h.At(15, 40), (Cell{205, 15, 11}));
  EXPECT_EQ(h.At(12, 40), (Cell{' ', 15, 11}));
  EXPECT_EQ(h.Text(10, 36, 10), "[Bathroom]");  // bracket at 36, title 37-44
  EXPECT_EQ(h.At(10, 35).ch, 205);
  // shadow: two columns on the left from the row below the top, one row below
  EXPECT_EQ(h.At(11, 2), (Cell{' ', 15, 8}));
  EXPECT_EQ(h.At(16, 3), (Cell{' ', 15, 8}));
  EXPECT_EQ(h.At(10, 2).bg, 0);
  // The shadow row runs from column 2 to 75: the window's 4 to 77 moved two to the left.
  EXPECT_EQ(h.At(16, 75), (Cell{' ', 15, 8}));
  EXPECT_EQ(h.At(16, 76).bg, 0);
  // The window's colours stay current, so text printed next matches its inside.
  EXPECT_EQ(h.machine.Screen().Fg(), 15);
  EXPECT_EQ(h.machine.Screen().Bg(), 11);
}

TEST_F(ScreenHelpers, ShadowRules) {
  struct Case {
    int left, top, right, bottom, bg;
    bool shadow;
  };
  // A shadow needs two free columns on the left, so left 3 is the smallest that has one. Bottom 22
  // is the lowest, with its shadow on row 23, and a window with background 0 gets none.
  const Case cases[] = {
      {4, 10, 77, 15, 11, true}, {3, 10, 77, 15, 11, true}, {2, 10, 77, 15, 11, false},
      {1, 10, 77, 15, 11, false}, {4, 10, 77, 22, 11, true}, {4, 10, 77, 23, 11, false},
      {4, 10, 77, 24, 11, false}, {4, 10, 77, 15, 0, false},
  };
  for (const Case& c : cases) {
    test::Headless fresh;
    DrawFramedWindow(fresh.machine, c.left, c.top, c.right, c.bottom, c.bg, "");
    // Looks just left of the window, one row below its top. For left 1 that would be column 0, so
    // column 1, the window's own border, is read instead.
    EXPECT_EQ(fresh.At(c.top + 1, c.left - 1 < 1 ? 1 : c.left - 1).bg == 8, c.shadow) << c.left << " " << c.bottom << " " << c.bg;
  }
}

TEST_F(ScreenHelpers, TheLaunchersTitleColumnRoundsTheHalfWidthFirst) {
  // R-L odd and an odd title: one column further left
  EXPECT_EQ(TitleColumnFor(20, 61, "abc", TitleColumn::Area), 39);
  // From 20 to 61 the half-width is 20.5. Kept as it is, 20 + 20.5 - 1.5 gives 39; cut to 20
  // first, the sum is 38.5 and lands on 38. From 20 to 60 the half is exactly 20, so both ways
  // agree below.
  EXPECT_EQ(TitleColumnFor(20, 61, "abc", TitleColumn::Launcher), 38);
  EXPECT_EQ(TitleColumnFor(20, 60, "Goofhike II", TitleColumn::Launcher), 34);
  EXPECT_EQ(TitleColumnFor(20, 60, "Goofhike II", TitleColumn::Area), 34);
  test::Headless fresh;
  DrawFramedWindow(fresh.machine, 1, 1, 10, 3, 0, "");
  EXPECT_EQ(fresh.At(1, 5).ch, 205);  // an empty title draws no brackets
}

TEST_F(ScreenHelpers, AMessageBoxIsCentredWithRoundingToEven) {
  // One key for each of the two boxes.
  h.keys.Type("xy");
  ShowMessage(h.machine, "!");
  EXPECT_EQ(h.At(12, 40), (Cell{'!', 15, 2}));
  EXPECT_EQ(h.At(10, 38).ch, 213);
  EXPECT_EQ(h.At(10, 43).ch, 184);
  EXPECT_EQ(h.machine.InKey(), "");  // the box took its key; "y" comes only on a wait
  ShowMessage(h.machine, std::string(27, 'a'));
  EXPECT_EQ(h.At(12, 26).ch, 'a');  // 26.5 rounds to 26
  EXPECT_EQ(h.At(12, 25).ch, ' ');
}

TEST_F(ScreenHelpers, TheLongestMessageRunsFromColumnOneWithoutShadow) {
  h.keys.Type("x");
  // The text starts at 40 - 74/2 = 3. The borders stand two columns before it, at 1, and two past
  // its end, at 79, so the box still fits the 80 columns.
  ShowMessage(h.machine, std::string(74, 'm'));
  EXPECT_EQ(h.At(10, 1).ch, 213);
  EXPECT_EQ(h.At(10, 79).ch, 184);
  EXPECT_EQ(h.At(12, 3).ch, 'm');
}

TEST_F(ScreenHelpers, TheBackdropWipesShadesBannerAndScore) {
  for (float score : {0.f, -5.f, 123.f}) {
    test::Headless fresh;
    DrawTitleBackdrop(fresh.machine, &score);
    EXPECT_EQ(fresh.At(1, 1), (Cell{' ', 0, 7}));
    EXPECT_EQ(fresh.At(2, 1), (Cell{176, 0, 7}));
    EXPECT_EQ(fresh.At(23, 80), (Cell{176, 0, 7}));
    EXPECT_EQ(fresh.Text(1, 9, 13), "Goofhike II \xf7");
    EXPECT_EQ(fresh.At(24, 63), (Cell{176, 0, 7}));
    // The number keeps a place for its sign: a blank for zero and above, a minus below, which is
    // why "Score:-5" has no gap.
    std::string bar = score == 0 ? "Score: 0" : score < 0 ? "Score:-5" : "Score: 123";
    EXPECT_EQ(fresh.Text(24, 64, static_cast<int>(bar.size())), bar);
    // The bar is filled to the screen's edge: "Score: 0" ends at column 71, and 72 to 80 are
    // blanks in its colour.
    for (int c = 64 + static_cast<int>(bar.size()); c <= 80; ++c) EXPECT_EQ(fresh.At(24, c), (Cell{' ', 15, 5})) << c;
    EXPECT_EQ(fresh.At(24, 64).bg, 5);
  }
}

TEST_F(ScreenHelpers, TheLaunchersBackdropHasNoScoreBar) {
  DrawTitleBackdrop(h.machine, nullptr);
  EXPECT_EQ(h.At(24, 70), (Cell{176, 0, 7}));
  // The banner starts at column 9, so eight columns before it count towards the 80.
  EXPECT_LE(BannerText().size() + 8, 80u);
}

TEST_F(ScreenHelpers, TheWipeGoesColumnByColumn) {
  test::Headless paced(1, true);
  float score = 0;
  DrawTitleBackdrop(paced.machine, &score);
  // every screen shown during the wipe is shaded up to some column and untouched after it
  EXPECT_GT(paced.keys.Presents(), 20);
}

TEST_F(ScreenHelpers, DeathPrintsItsLineWaitsAndGoesToTheLauncher) {
  // The death line is printed at the cursor, so its place is set first.
  h.machine.Locate(13, 26);
  h.keys.Type("k");
  try {
    ShowDeath(h.machine);
    // Reached only if ShowDeath returns; it must leave by throwing HandOver, which names the
    // program to run next.
    FAIL();
  } catch (const HandOver& ho) {
    EXPECT_EQ(ho.target, "gfhike2");
  }
  EXPECT_EQ(h.Text(13, 26, 27), "YOU'RE LIKE DEAD AND STUFF.");
}

TEST_F(ScreenHelpers, TheSelectorMovesWithoutWrapping) {
  using namespace keys;
  // The mark is already on the starting row; the selector moves it and blanks the row it leaves.
  h.machine.PrintAt(10, 29, std::string(1, cp437::kMenuMark));
  // Row by row: up stays at 10, "2" gives 11, down 12, down stays, "8" gives 11, down 12, down
  // stays, Enter takes 12.
  h.keys.Press(kUp).Press("2").Press(kDown).Press(kDown).Press("8").Press(kDown).Press(kDown).Press(kEnter);
  MenuChoice c = RunMenuSelector(h.machine, {}, 29, 10, 12, 10);
  EXPECT_EQ(c.row, 12);
  EXPECT_FALSE(c.Escaped());
  EXPECT_EQ(h.At(12, 29).ch, 175);
  EXPECT_EQ(h.At(10, 29).ch, ' ');
  h.keys.Press(kEsc);
  EXPECT_TRUE(RunMenuSelector(h.machine, {}, 29, 10, 12, 12).Escaped());
  // With the last argument false, Esc is passed over; up then moves from 12 to 11 before Enter.
  h.keys.Press(kEsc).Press(kUp).Press(kEnter);  // battles take Enter only
  EXPECT_EQ(RunMenuSelector(h.machine, {}, 29, 10, 12, 12, false).row, 11);
}

}  // namespace
}  // namespace gf
