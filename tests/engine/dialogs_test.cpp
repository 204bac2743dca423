// SPDX-License-Identifier: GPL-3.0-or-later
// Engine commands that open windows, hand over or end the game: the quit
// dialog, the menu, the third swear word, the inventory, the seat's gas,
// and the test mode's word echo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/keys.h"
#include "state/program.h"
#include "tests/testkit/screen_test.h"

namespace gf {
namespace {

using Lines = std::vector<std::string>;

// Feeds one typed line or more to ReadCommand and looks at what it left behind: the return or
// hand-over, the boxes, the words and the state. Read does not catch ScriptEnded, so a read that
// is short of keys throws out of it.
struct DialogTest : ::testing::Test {
  test::Headless h;
  Engine e{h.machine, h.state, "gfar3", Random(1)};

  // The hand-over target, or "" when ReadCommand returned.
  std::string Read() {
    try {
      e.ReadCommand();
    } catch (const HandOver& over) {
      return over.target;
    }
    return "";
  }
  // Searches the screens kept at the waits for a key, one row at a time: text split over two rows
  // is not found.
  bool SawOnScreen(const std::string& text) const {
    for (const TextScreen& s : h.keys.WaitScreens())
      for (int r = 1; r <= 25; ++r)
        if (s.RowText(r).find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(DialogTest, DecliningToQuitGivesAFreshCommandWindowForTheNextCommand) {
  // A single Read covers it all: N returns to a new command window within the same call, "why" is
  // typed there, and the last blank closes its answer.
  h.keys.Line("quit now").Type("xqN").Line("why").Type(" ");  // other keys are ignored
  EXPECT_EQ(Read(), "");
  EXPECT_TRUE(SawOnScreen("Are you sure you want to quit? (Y/N)"));
  EXPECT_EQ(h.Messages(), Lines{"Don't ask."});
  EXPECT_TRUE(e.words.Handled());
  EXPECT_TRUE(h.keys.ScriptDone());
}

TEST_F(DialogTest, NoWordOfTheDeclinedLineReachesTheRoom) {
  // The second line has just one word, so a "banner" left over from the declined line would show
  // up as word 2.
  h.keys.Line("q banner").Type("n").Line("get");
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(e.words(1), "get");
  EXPECT_EQ(e.words(2), "");
}

TEST_F(DialogTest, QuittingHandsOverToTheLauncherWithTheStateUntouched) {
  for (const char* word : {"q", "quit", "BYE"}) {
    test::Headless fresh;
    Engine engine{fresh.machine, fresh.state, "gfar3", Random(1)};
    fresh.keys.Line(word).Type("Y");
    // Copied just before the command is read, to be compared with the state after the hand-over.
    const GameState before = fresh.state;
    EXPECT_THROW(engine.ReadCommand(), HandOver) << word;
    EXPECT_EQ(fresh.state, before);
  }
  h.keys.Line("q").Type("y");
  EXPECT_EQ(Read(), kLauncherName);
  // the dialog's window and question
  const TextScreen& dialog = h.keys.WaitScreens().back();
  EXPECT_EQ(dialog.TextAt(10, 35, 11), "[Quit Game]");
  EXPECT_EQ(dialog.TextAt(12, 22, 36), "Are you sure you want to quit? (Y/N)");
  EXPECT_EQ(dialog.At(12, 22).bg, 1);
}

TEST_F(DialogTest, MenuRecordsTheAreaAndHandsOverToTheLauncher) {
  h.keys.Line("menu");
  EXPECT_EQ(Read(), kLauncherName);
  // The name given to the engine's constructor; quitting, by contrast, leaves the state as it was.
  EXPECT_EQ(h.state.CurrentArea, "gfar3");
  EXPECT_EQ(h.state.InGame, 1);
}

TEST_F(DialogTest, TheThirdSwearWordStartsAFightThatEndsInDeath) {
  h.state.SwearCount = 2;
  // Flee twice: the flight always fails and both strikes land (guard 0).
  h.keys.Line("fuck").Type(" ");
  h.keys.Press(keys::kDown).Press(keys::kEnter).Type("   ");
  h.keys.Press(keys::kDown).Press(keys::kEnter).Type("   ");
  h.keys.Type(" ");  // the death line
  // Two draws a round, the throw and the strike. 0.99 throws INT(9.9) + 1 = 10, the highest there
  // is, and the flight still fails; 0.0 strikes high at no guard. The second hit kills.
  e.rng.Script({0.99, 0.0, 0.99, 0.0});
  EXPECT_EQ(Read(), kLauncherName);
  EXPECT_EQ(h.state.SwearCount, 3);
  const Lines rounds = {"your mom blocks your attempt to escape.", "your mom attacks you.", "You are hit!"};
  Lines expected = {"Well, I warned you..."};
  expected.insert(expected.end(), rounds.begin(), rounds.end());
  expected.insert(expected.end(), rounds.begin(), rounds.end());
  EXPECT_EQ(h.Messages(), expected);
  EXPECT_TRUE(SawOnScreen("[You Suck At This]"));
}

TEST_F(DialogTest, FromTheFourthSwearWordTheRoomAnswers) {
  // Starting at 3, the word makes 4: past the fight, so no box appears and the word is left for
  // the room to answer.
  h.state.SwearCount = 3;
  h.keys.Line("fuck");
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(h.state.SwearCount, 4);
  EXPECT_EQ(e.words(1), "fuck");
  EXPECT_TRUE(h.Messages().empty());
}

TEST_F(DialogTest, TestModeEchoesEveryWordTheEngineDidNotAnswer) {
  h.keys.Line("zomp on").Type(" ");
  Read();
  h.keys.Line("jump").Type(" ");
  Read();
  h.state.Crowbar = 1;
  h.keys.Line("look crowbar").Type(" ");
  Read();
  // The two blanks enclose an empty word, echoed with length 0, so this line needs three keys for
  // its boxes. "look crowbar" above is answered by the engine and brings no echo.
  h.keys.Line("climb  tree").Type("   ");
  Read();
  EXPECT_EQ(h.Messages(), (Lines{" Test mode ON.", "jump  4", "Damn fine crowbar.  A one-handed weapon.", "climb  5",
                                 "  0", "tree  4"}));
  EXPECT_TRUE(h.keys.ScriptDone());
}

TEST_F(DialogTest, TheTeleportWorksWithTheTestModeOffAndEchoesNothing) {
  h.state.TestMode = 1;
  h.keys.Line("shazam mall3");
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(h.state.CurrentRoom, "mall3");
  EXPECT_TRUE(h.Messages().empty());
}

TEST_F(DialogTest, ALongCommandScrollsInsideTheCommandWindow) {
  const std::string typed = "look " + std::string(70, 'o');
  // 75 characters are typed but the line keeps 70: "look " and 65 of the o's. Without scrolling,
  // columns 10 to 14 would still show "look ".
  h.keys.Type(typed).Then([&] {
    EXPECT_EQ(h.At(12, 73).ch, 179) << "the frame's border";
    EXPECT_EQ(h.Text(12, 9, 1), ">");
    EXPECT_EQ(h.Text(12, 10, 62), std::string(62, 'o'));
  });
  h.keys.Press(keys::kEnter);
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(e.words(1), "look");
  EXPECT_EQ(e.words(2), std::string(65, 'o')) << "the line holds 70 characters, as before";
}

struct InventoryCase {
  float itemCount;
  int top, bottom;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InventoryCase; otherwise a failure would print the raw bytes.
void PrintTo(const InventoryCase& c, std::ostream* os) { *os << c.itemCount << " items"; }

class InventoryWindow : public DialogTest, public ::testing::WithParamInterface<InventoryCase> {};

TEST_P(InventoryWindow, IsAsTallAsTheItemCountSays) {
  const InventoryCase& c = GetParam();
  h.state.ItemCount = c.itemCount;
  h.keys.Line("inventory");
  EXPECT_THROW(Read(), ScriptEnded);  // the window waits for a key
  EXPECT_EQ(h.At(c.top, 28).ch, 213);
  EXPECT_EQ(h.At(c.bottom, 52).ch, 190);
  EXPECT_EQ(h.At(c.top + 1, 30).bg, 5);
  EXPECT_EQ(h.Text(c.top, 35, 11), "[Inventory]");
  EXPECT_EQ(h.Text(c.top + 2, 32, 17), "You are carrying:");
}

INSTANTIATE_TEST_SUITE_P(Heights, InventoryWindow,
                         ::testing::Values(InventoryCase{0, 10, 15}, InventoryCase{1, 10, 15}, InventoryCase{4, 8, 17},
                                           InventoryCase{9, 6, 19},
                                           // counts no game reaches: the window stays on the screen
                                           InventoryCase{1000, 1, 24}, InventoryCase{1e30f, 1, 24},
                                           InventoryCase{-100, 12, 13}),
                         [](const auto& info) {
                           // The large count is sorted out before the cast, since converting 1e30
                           // to int is undefined. The negative one gets a word because a test name
                           // cannot hold a minus sign.
                           const float n = info.param.itemCount;
                           return n < 0 ? std::string("LessThanNone") : n > 1e6f ? std::string("Countless")
                                        : "Items" + std::to_string(static_cast<int>(n));
                         });

TEST_F(DialogTest, TheInventoryListsCarriedItemsInOrderAtTheirColumns) {
  // The height follows this count, not the fields below, so it is set to match the four items that
  // will be listed.
  h.state.ItemCount = 4;
  h.state.Key = 1;
  h.state.Umbrella = 2;
  h.state.CreamSoda = 2;
  h.state.Gerbil = 2;  // given away: not listed
  h.state.DirtyHand = 1;
  h.keys.Line("inv").Type(" ");
  EXPECT_EQ(Read(), "");
  EXPECT_TRUE(e.words.Handled());
  const TextScreen& s = h.keys.WaitScreens().back();
  EXPECT_EQ(s.TextAt(10, 32, 17), "You are carrying:");
  EXPECT_EQ(s.TextAt(12, 34, 12), "A Dirty Hand");
  EXPECT_EQ(s.TextAt(13, 32, 16), "A lousy umbrella");
  EXPECT_EQ(s.TextAt(14, 30, 19), "A Can of Cream Soda");
  EXPECT_EQ(s.TextAt(15, 38, 5), "A Key");
  // Index 28 is column 29, so this is the inside of the row up to column 51. A fifth item, such as
  // the gerbil, would land here.
  EXPECT_EQ(s.RowText(16).substr(28, 23), std::string(23, ' '));
}

TEST_F(DialogTest, OpeningTheCarriedSeatIsDeathByGas) {
  h.state.Seat = 1;
  h.keys.Line("open seat").Type(" ");
  EXPECT_EQ(Read(), kLauncherName);
  const TextScreen& s = h.keys.WaitScreens().back();
  EXPECT_EQ(s.TextAt(9, 37, 8), "[GAG!!!]");
  EXPECT_EQ(s.TextAt(11, 6, 68), "     Okay, you rip open the seat.  Toxic gas fills your lungs.  Bye!");
  EXPECT_EQ(s.TextAt(13, 26, 27), "YOU'RE LIKE DEAD AND STUFF.");
  EXPECT_EQ(s.At(11, 10).bg, 0);
}

TEST_F(DialogTest, SmashingTheSeatAsTheThirdWordGassesToo) {
  h.state.Seat = 1;
  h.keys.Line("break the plane seat").Type(" ");
  EXPECT_EQ(Read(), kLauncherName);
}

// Play scripts keep the parrot quiet (or make him talk) with whole-number
// draws: one in twenty for a remark, then one in ten for which.
TEST_F(DialogTest, TheParrotsChatterFollowsScriptedDraws) {
  h.state.Parrot = 1;
  // 0 keeps him quiet and ends the first call after one draw; 2 makes him talk in the second, and
  // 7 picks the remark. ScriptLeft at 0 confirms that the script was used up exactly.
  e.rng.ScriptDraws({0, 2, 7});
  h.keys.Press(" ");
  EXPECT_FALSE(e.ParrotChatter());
  EXPECT_TRUE(e.ParrotChatter());
  EXPECT_EQ(e.rng.ScriptLeft(), 0u);
  EXPECT_EQ(h.Messages(), Lines{"`I'm Spiffy the parrot!  I'm Spiffy the parrot!  You suck!' says Spiffy."});
}

}  // namespace
}  // namespace gf
