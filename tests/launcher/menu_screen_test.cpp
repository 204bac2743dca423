// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen, its menu, the quit dialog and "Return to Game".
#include <gtest/gtest.h>

#include <string>

#include "engine/screen/screen_helpers.h"
#include "launcher/fkey_macros.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf {
namespace {

using test::LauncherRig;
// Checks the title menu, the quit dialog and the return to a running game by what the headless
// screen shows and what Run gives back. Run gives an empty string while the launcher still waits
// for a key, "(end)" once the player has quit, and a program's name at a hand-over. The selected
// item carries kMark in column 29, and the items start on row 10, so the mark's row tells which
// one is selected. InGame must be set before Run, as it decides between five and seven items and
// so how many steps reach each one.
constexpr unsigned char kMark = 175;

// Compares the colours cell by cell, so one wrongly coloured character in the middle of a text is
// reported with its column.
void ExpectText(const LauncherRig& r, int row, int col, const std::string& text, int fg, int bg) {
  EXPECT_EQ(r.h.Text(row, col, static_cast<int>(text.size())), text) << "row " << row;
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    EXPECT_EQ(r.h.At(row, col + i).fg, fg) << text << " at row " << row << " col " << col + i;
    EXPECT_EQ(r.h.At(row, col + i).bg, bg) << text << " at row " << row << " col " << col + i;
  }
}

// Gives 0 when there is no mark and -1 when there are two or more, so an old mark left behind
// after a move fails the test too.
int MarkRow(const LauncherRig& r) {
  int found = 0;
  for (int row = 1; row <= 24; ++row)
    if (r.h.At(row, 29).ch == kMark) found = found ? -1 : row;
  return found;
}

TEST(TitleMenu, FreshStartShowsFiveItemsAndTheMakerLines) {
  LauncherRig r;
  EXPECT_EQ(r.Run(), "");  // waiting on the menu
  EXPECT_EQ(r.h.Text(1, 9, 11), "Goofhike II");
  EXPECT_EQ(r.h.At(7, 20).ch, 213);
  EXPECT_EQ(r.h.At(18, 60).ch, 190);
  ExpectText(r, 7, 34, "[Goofhike II]", 15, 7);
  ExpectText(r, 8, 30, "Beyond Hamletopolis!", 4, 7);
  const char* items[] = {"Start New Game", "Restore Previous Game", "Set Up F-Keys", "View Instructions", "Quit"};
  for (int i = 0; i < 5; ++i) ExpectText(r, 10 + i, 31, items[i], 1, 7);
  ExpectText(r, 16, 35, "Nitwitware", 6, 7);
  ExpectText(r, 17, 25, "The World's Cheapest Freeware", 8, 7);
  EXPECT_EQ(r.h.At(10, 29).ch, kMark);
  EXPECT_EQ(r.h.At(10, 29).fg, 1);
  EXPECT_EQ(r.h.At(24, 64).ch, 176) << "no score bar on the launcher's backdrop";
  EXPECT_EQ(r.h.Row(25), std::string(80, ' ')) << "the key line is hidden";
}

TEST(TitleMenu, StartUpLoadsTheMacros) {
  LauncherRig r;
  r.folder.Put(kMacroFileName, "hop\x01\r\n");
  r.Run();
  EXPECT_EQ(r.h.machine.FunctionKey(1), "hop\r");
  EXPECT_EQ(r.h.machine.FunctionKey(2), DefaultMacros()[1]);
}

TEST(TitleMenu, InGameShowsSevenItemsAndNoMakerLines) {
  LauncherRig r;
  r.h.state.InGame = 1;
  r.Run();
  const char* items[] = {"Return to Game", "Save Game", "Start New Game", "Restore Previous Game",
                         "Set Up F-Keys", "View Instructions", "Quit"};
  // The seven items fill rows 10 to 16, and row 16 is where the title version has its first maker
  // line.
  for (int i = 0; i < 7; ++i) ExpectText(r, 10 + i, 31, items[i], 1, 7);
  EXPECT_NE(r.h.Text(17, 25, 29), "The World's Cheapest Freeware");
}

// The expected row is 10 plus the steps taken, held within the list. Eight steps down stop at 14
// on the title menu, and nine stop at 16 in a game.
struct SelectorCase {
  const char* keys;  // u/d: arrows; 8/2: the keypad digits
  bool inGame;
  int row;
};

class MenuSelector : public testing::TestWithParam<SelectorCase> {};

TEST_P(MenuSelector, MovesWithoutWrapping) {
  LauncherRig r;
  r.h.state.InGame = GetParam().inGame ? 1 : 0;
  // The letters u and d stand for arrows, and other characters are typed as they are. In "dxq5d"
  // only the two arrows count, which gives row 12.
  for (const char* k = GetParam().keys; *k; ++k) {
    if (*k == 'u') r.Keys().Press(keys::kUp);
    else if (*k == 'd') r.Keys().Press(keys::kDown);
    else r.Keys().Type(std::string(1, *k));
  }
  r.Run();
  EXPECT_EQ(MarkRow(r), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuSelector,
                         testing::Values(SelectorCase{"u", false, 10}, SelectorCase{"d", false, 11},
                                         SelectorCase{"dddddddd", false, 14}, SelectorCase{"ddddddddd", true, 16},
                                         SelectorCase{"22228", false, 13}, SelectorCase{"ddu8", true, 10},
                                         SelectorCase{"dxq5d", false, 12}),
    [](const auto& info) { return std::string(info.param.inGame ? "InGame_" : "Title_") + info.param.keys; });

// The menu throws away up to 20 waiting keys before it listens. Of 22 keys two are left, and they
// move the mark from row 10 to row 12.
TEST(TitleMenu, TwentyKeysTypedAheadAreDropped) {
  LauncherRig r;
  r.Keys().TypeAhead(std::string(20, '2'));
  r.Run();
  EXPECT_EQ(MarkRow(r), 10);

  LauncherRig r2;
  r2.Keys().TypeAhead(std::string(22, '2'));
  r2.Run();
  EXPECT_EQ(MarkRow(r2), 12);
}

TEST(QuitDialog, EscOnAnyItemAsks) {
  LauncherRig r;
  r.Keys().Press(keys::kDown).Press(keys::kDown).Press(keys::kEsc);
  r.Run();
  ExpectText(r, 10, 35, "[Quit Game]", 15, 1);
  ExpectText(r, 12, 22, "Are you sure you want to quit? (Y/N)", 15, 1);
}

TEST(QuitDialog, OtherKeysAreIgnoredAndNoGoesBackToTheMenu) {
  LauncherRig r;
  r.Keys().Press(keys::kEsc).Type("xq ").Press(keys::kEnter);
  r.Run();
  EXPECT_EQ(r.h.Text(12, 22, 36), "Are you sure you want to quit? (Y/N)");

  // A new rig is needed because the first run ends with its dialog still open.
  LauncherRig r2;
  r2.Keys().Press(keys::kEsc).Type("N");
  r2.Run();
  EXPECT_EQ(r2.h.Text(8, 30, 20), "Beyond Hamletopolis!");
  EXPECT_EQ(MarkRow(r2), 10);
}

TEST(QuitDialog, YesSaysByeAndEndsTheGame) {
  for (const char* yes : {"y", "Y"}) {
    LauncherRig r;
    r.h.state.InGame = 1;
    // Quit is the seventh item in a running game, six steps below the first.
    for (int i = 0; i < 6; ++i) r.Keys().Press(keys::kDown);
    r.Keys().Press(keys::kEnter).Type(yes);
    EXPECT_EQ(r.Run(), "(end)");
    EXPECT_EQ(r.h.Text(1, 1, 9), "Buh-bye. ");
    EXPECT_EQ(r.h.At(1, 1).fg, 15);
    EXPECT_EQ(r.h.At(1, 1).bg, 0);
    EXPECT_EQ(r.h.Text(2, 1, 80), std::string(80, ' '));
  }
}

TEST(ReturnToGame, HandsOverToTheRunningArea) {
  LauncherRig r;
  r.h.state.InGame = 1;
  r.h.state.CurrentArea = "gfar4";
  r.h.state.GridX = 3;
  // Return to Game is the first item here, so Enter alone picks it.
  r.Keys().Press(keys::kEnter);
  // The program's name is CurrentArea with ".dat" added. InGame is cleared on the way out, while
  // the position in the area stays.
  EXPECT_EQ(r.Run(), "gfar4.dat");
  EXPECT_EQ(r.h.state.InGame, 0);
  EXPECT_EQ(r.h.state.GridX, 3);
  EXPECT_EQ(r.h.Screen().Fg(), 15);
  EXPECT_EQ(r.h.Screen().Bg(), 1);
  EXPECT_TRUE(r.h.Screen().KeyLineShown());
}

}  // namespace
}  // namespace gf
