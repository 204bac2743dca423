// SPDX-License-Identifier: GPL-3.0-or-later
// Bouncebox frame by frame: the walls' timing and shape, the gap's limits,
// steering and its stop keys, the jump, what kills and what does not, and
// the end once the walls come as fast as they can.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/bouncebox/bouncebox.h"
#include "platform/machine.h"
#include "tests/arcade/graphics_text.h"
#include "tests/testkit/screen_test.h"

namespace gf::arcade {
namespace {

using bouncebox::kFrameSeconds;
using test::CountColour;
using test::GraphicsText;

constexpr int kBlue = 1, kRed = 12, kYellow = 14;

// The game on the graphics screen, one frame at a time, with keys pressed
// in the middle of the frame that should read them.
struct BounceRig {
  test::Headless h;
  Random rng;
  ArcadeContext c{h.machine, rng, 8000, {}};
  bouncebox::Game game{c};

  BounceRig() { h.machine.SetScreen(ScreenMode::Graphics640x350); }

  void Begin(std::vector<int> draws) {
    rng.ScriptDraws(std::move(draws));
    game.Begin();
  }
  void KeyThisFrame(const Key& k) {
    h.keys.Press(k, HeadlessFrontEnd::Arrival::AtTime, h.keys.VirtualTime() + kFrameSeconds / 2);
  }
  // Plays frames until `last` (counted from the start); false and the frame
  // it ended in when the square touched something first.
  bool PlayTo(int last) {
    while (game.Now().frames < last)
      if (!game.Frame()) return false;
    return true;
  }
  const GraphicsScreen& Screen() const { return h.machine.Graphics(); }
  // What the player saw while the frame waited (the square drawn).
  const GraphicsScreen& Seen() const { return h.keys.LastGraphics(); }
  const bouncebox::State& Now() const { return game.Now(); }
};

// A wall drawn in a frame is scrolled once in that frame: its bottom row,
// which reaches the right end (x 600) whatever the gap, is then at 296.
// It stays there for a frame more when the next frame does not scroll.
bool WallBottomJustScrolled(const GraphicsScreen& g) { return g.Pixel(600, 296) == kBlue && g.Pixel(600, 297) == 0; }

TEST(bouncebox, TheFirstWallComesInFrame31AndTheNextFiftyOneLater) {
  BounceRig r;
  r.Begin({280, 0, 0, 0, 0});
  std::vector<int> wallFrames;
  bool bottomRowBefore = false;
  for (int f = 1; f <= 140; ++f) {
    ASSERT_TRUE(r.game.Frame()) << "frame " << f;
    if (f == 30) {
      EXPECT_EQ(CountColour(r.Screen(), kBlue), 0) << "nothing blue before the first wall";
    }
    const bool bottomRow = WallBottomJustScrolled(r.Screen());
    if (bottomRow && !bottomRowBefore) wallFrames.push_back(f);
    bottomRowBefore = bottomRow;
    if (r.Now().frames == 31) {
      // The wall as drawn at row 290 and scrolled up 14: the gap 280..320.
      for (auto [x, colour] : std::vector<std::pair<int, int>>{{0, kBlue}, {280, kBlue}, {281, 0}, {319, 0}, {320, kBlue},
                                                               {600, kBlue}, {601, 0}})
        EXPECT_EQ(r.Screen().Pixel(x, 285), colour) << "x " << x;
      EXPECT_EQ(r.Screen().Pixel(100, 275), 0) << "above the wall";
      EXPECT_EQ(r.Screen().Pixel(100, 297), 0) << "below the wall";
    }
  }
  EXPECT_EQ(wallFrames, (std::vector<int>{31, 82, 132}));
}

struct GapCase {
  const char* name;
  int start;
  int move;
  int gap;
};

class bounceboxGap : public testing::TestWithParam<GapCase> {};

TEST_P(bounceboxGap, TheGapStaysOnTheWall) {
  const GapCase& g = GetParam();
  BounceRig r;
  r.Begin({g.start, g.move, 0});
  ASSERT_TRUE(r.PlayTo(31));
  EXPECT_EQ(r.Now().gap, g.gap);
  // The gap's own edges are blue (the boxes end on them); between them is open.
  EXPECT_EQ(r.Screen().Pixel(g.gap, 285), kBlue);
  EXPECT_EQ(r.Screen().Pixel(g.gap + 1, 285), 0);
  EXPECT_EQ(r.Screen().Pixel(g.gap + 39, 285), 0);
  EXPECT_EQ(r.Screen().Pixel(g.gap + 40, 285), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Clamp, bounceboxGap,
                         testing::Values(GapCase{"left_end", 100, -200, 0}, GapCase{"right_end", 500, 199, 560},
                                         GapCase{"inside", 300, -5, 295}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(bouncebox, NoKeyLeavesTheSquareStanding) {
  BounceRig r;
  r.Begin({280, 0, 0});
  ASSERT_TRUE(r.PlayTo(60));
  EXPECT_EQ(r.Now().x, 300);
  EXPECT_EQ(r.Seen().Pixel(300, 10), kYellow);
  EXPECT_EQ(r.Seen().Pixel(310, 20), kYellow);
  EXPECT_EQ(r.Seen().Pixel(311, 20), 0);
}

struct EdgeCase {
  const char* name;
  Key key;
  int edge;
  int beforeEdge;  // x after 29 frames
};

class bounceboxEdge : public testing::TestWithParam<EdgeCase> {};

// Ten pixels a frame; the right edge stops at 597, three short of the wall's end.
TEST_P(bounceboxEdge, TheSquareStopsAtTheEdge) {
  const EdgeCase& e = GetParam();
  BounceRig r;
  r.Begin({280, 0, 0});
  r.KeyThisFrame(e.key);
  ASSERT_TRUE(r.PlayTo(29));
  EXPECT_EQ(r.Now().x, e.beforeEdge);
  ASSERT_TRUE(r.PlayTo(30));
  EXPECT_EQ(r.Now().x, e.edge);
  ASSERT_TRUE(r.PlayTo(40));
  EXPECT_EQ(r.Now().x, e.edge);
  EXPECT_EQ(r.Seen().Pixel(e.edge, 15), kYellow);
  EXPECT_EQ(r.Seen().Pixel(e.edge + 10, 15), kYellow);
}

INSTANTIATE_TEST_SUITE_P(Steering, bounceboxEdge,
                         testing::Values(EdgeCase{"right_arrow", keys::kRight, 597, 590},
                                         EdgeCase{"six", "6", 597, 590}, EdgeCase{"left_arrow", keys::kLeft, 0, 10},
                                         EdgeCase{"four", "4", 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
  const char* name;
  Key key;
};

class bounceboxStop : public testing::TestWithParam<StopCase> {};

TEST_P(bounceboxStop, AnyOtherKeyStopsTheSquare) {
  BounceRig r;
  r.Begin({280, 0, 0});
  r.KeyThisFrame(keys::kRight);
  ASSERT_TRUE(r.PlayTo(4));
  EXPECT_EQ(r.Now().x, 340);
  r.KeyThisFrame(GetParam().key);
  ASSERT_TRUE(r.PlayTo(20));
  EXPECT_EQ(r.Now().x, 340);
  r.KeyThisFrame("4");
  ASSERT_TRUE(r.PlayTo(22));
  EXPECT_EQ(r.Now().x, 320) << "steering again after the stop";
}

INSTANTIATE_TEST_SUITE_P(Keys, bounceboxStop,
                         testing::Values(StopCase{"x", "x"}, StopCase{"five", "5"}, StopCase{"eight", "8"},
                                         StopCase{"up_arrow", keys::kUp}, StopCase{"enter", keys::kEnter},
                                         StopCase{"keypad_five", keys::kKeypad5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Space: J through 1 .. 3.5 and back to 0, the square drawn larger, and no
// steering while in the air (the run keeps its direction).
TEST(bouncebox, AJumpGrowsTheSquareAndCannotSteer) {
  BounceRig r;
  r.Begin({280, 0, 0});
  r.KeyThisFrame(keys::kRight);
  ASSERT_TRUE(r.PlayTo(1));
  r.KeyThisFrame(" ");
  std::vector<double> jumps;
  for (int f = 2; f <= 15; ++f) {
    if (f == 4) r.KeyThisFrame(keys::kLeft);
    if (f == 5) r.KeyThisFrame("x");
    ASSERT_TRUE(r.game.Frame());
    jumps.push_back(r.Now().jump);
    if (f == 8) {
      // Drawn with J 3.5 from the frame before: corners rounded half to even.
      const int x = r.Now().x - 10;  // where it was drawn, before this frame's move
      EXPECT_EQ(r.Seen().Pixel(x - 4, 6), kYellow);
      EXPECT_EQ(r.Seen().Pixel(x - 5, 6), 0);
      EXPECT_EQ(r.Seen().Pixel(x + 14, 24), kYellow);
      EXPECT_EQ(r.Seen().Pixel(x + 15, 24), 0);
      EXPECT_EQ(r.Seen().Pixel(x + 14, 25), 0);
    }
  }
  EXPECT_EQ(jumps, (std::vector<double>{1, 1.5, 2, 2.5, 3, 3.5, 3, 2.5, 2, 1.5, 1, 0.5, 0, 0}));
  EXPECT_EQ(r.Now().x, 300 + 15 * 10) << "still running right: the keys in the air did nothing";
  EXPECT_EQ(r.Now().direction, "6");
}

// The red bar lies at row 305 of the wall across the gap (280..320); it
// reaches the square's rows in frame 70 and stays there in frame 71.
TEST(bouncebox, ARedBarKillsOnTheGround) {
  BounceRig r;
  r.Begin({280, 0, 1});
  EXPECT_TRUE(r.PlayTo(69));
  EXPECT_FALSE(r.game.Frame());
  EXPECT_EQ(r.Now().frames, 70);
  EXPECT_EQ(r.Screen().Pixel(300, 11), kRed);
}

TEST(bouncebox, ARedBarIsHarmlessInTheAir) {
  BounceRig r;
  r.Begin({280, 0, 1});
  ASSERT_TRUE(r.PlayTo(64));
  r.KeyThisFrame(" ");
  ASSERT_TRUE(r.PlayTo(70));
  EXPECT_EQ(r.Screen().Pixel(300, 11), kRed);
  EXPECT_GT(r.Now().jump, 0);
  EXPECT_TRUE(r.PlayTo(80));
}

struct WallCase {
  const char* name;
  int jumpFrame;  // 0: no jump
};

class bounceboxBlueWall : public testing::TestWithParam<WallCase> {};

// The gap far to the left: the wall's top reaches the square in frame 68.
TEST_P(bounceboxBlueWall, ABlueWallKills) {
  BounceRig r;
  r.Begin({0, 0, 0});
  if (GetParam().jumpFrame) {
    ASSERT_TRUE(r.PlayTo(GetParam().jumpFrame - 1));
    r.KeyThisFrame(" ");
  }
  EXPECT_TRUE(r.PlayTo(67));
  EXPECT_FALSE(r.game.Frame());
  EXPECT_EQ(r.Now().frames, 68);
  EXPECT_EQ(r.Now().jump > 0, GetParam().jumpFrame != 0);
}

INSTANTIATE_TEST_SUITE_P(OnGroundAndInAir, bounceboxBlueWall,
                         testing::Values(WallCase{"on_the_ground", 0}, WallCase{"in_the_air", 65}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every wall's gap over the standing square until the interval has shrunk
// away: from then on a wall comes every frame, and the first one that is
// not over the square ends the game.
TEST(bouncebox, OnceTheIntervalIsGoneAWallComesEveryFrameAndTheGameEnds) {
  BounceRig r;
  r.Begin({280});
  auto keepGap = [&r] {
    if (r.rng.ScriptLeft() == 0) r.rng.ScriptDraws({0, 0});
  };
  while (!(r.Now().interval == 0 && r.Now().countdown == 0)) {
    keepGap();
    ASSERT_TRUE(r.game.Frame()) << "frame " << r.Now().frames;
    ASSERT_LT(r.Now().frames, 2000);
  }
  EXPECT_EQ(r.Now().walls, 50) << "the fiftieth wall set the interval to 0";
  for (int i = 0; i < 10; ++i) {
    keepGap();
    const int walls = r.Now().walls;
    ASSERT_TRUE(r.game.Frame());
    EXPECT_EQ(r.Now().walls, walls + 1);
    EXPECT_EQ(r.Now().interval, 0);
  }
  r.rng.ScriptDraws({199, 0});  // the gap jumps away to 479; chance does the rest
  const int from = r.Now().frames;
  bool alive = true;
  while (alive && r.Now().frames < from + 60) alive = r.game.Frame();
  EXPECT_FALSE(alive) << "the game went on";
}

// The wait of a frame sleeps through the clock: a thirtieth of a second
// each, whether or not keys come.
TEST(bouncebox, AFrameLastsAThirtiethOfASecond) {
  BounceRig r;
  r.Begin({280, 0, 0});
  const double start = r.h.keys.VirtualTime();
  r.KeyThisFrame(keys::kRight);
  ASSERT_TRUE(r.PlayTo(30));
  EXPECT_NEAR(r.h.keys.VirtualTime() - start, 30 * kFrameSeconds, 1e-6);
}

// A front end that takes a while to show each picture (a window waiting
// for the screen's refresh): the frame's time includes it, so the game
// keeps its pace.
class SlowToShow : public HeadlessFrontEnd {
 public:
  void PresentGraphics(const GraphicsScreen& screen) override {
    HeadlessFrontEnd::PresentGraphics(screen);
    Sleep(0.02);
  }
};

TEST(bouncebox, AFrameKeepsItsTimeWhenShowingItIsSlow) {
  SlowToShow front;
  Machine m(front, MachineOptions{false, 1});
  m.SetScreen(ScreenMode::Graphics640x350);
  Random rng;
  rng.ScriptDraws({280, 0, 0});
  ArcadeContext c{m, rng, 8000, {}};
  bouncebox::Game game(c);
  game.Begin();
  const double start = front.VirtualTime();
  for (int f = 0; f < 30; ++f) ASSERT_TRUE(game.Frame());
  EXPECT_NEAR(front.VirtualTime() - start, 30 * kFrameSeconds, 0.001);
}

TEST(bouncebox, TheInstructionsWaitForTheKeyThatStarts) {
  test::Headless h;
  Random rng;
  ArcadeContext c{h.machine, rng, 8000, {}};
  h.keys.Then([&h] {
    const GraphicsScreen& g = h.machine.Graphics();
    EXPECT_EQ(h.machine.ActiveScreen(), ScreenMode::Graphics640x350);
    for (int i = 0; i < 3; ++i) {
      const std::string line = bouncebox::kIntroduction[static_cast<std::size_t>(i)];
      EXPECT_LE(line.size(), 80u);
      EXPECT_EQ(GraphicsText(g, 8 + i, 1, static_cast<int>(line.size())), line);
    }
    EXPECT_EQ(GraphicsText(g, 8, 1, 5), "     ") << "the paragraph's first line is indented";
    EXPECT_EQ(GraphicsText(g, 11, 1, 80), std::string(80, ' '));
    EXPECT_EQ(GraphicsText(g, 12, 1, 75),
              "     Use the arrow keys to move right and left.  Use the space bar to jump.");
    EXPECT_EQ(GraphicsText(g, 13, 1, 51), "Any other key will stop your stupid-looking square.");
    EXPECT_EQ(GraphicsText(g, 15, 21, 39), "Press a key to like start or something.");
  });
  h.keys.Press("q");
  h.keys.Press("z");
  bouncebox::ShowInstructions(h.machine);
  for (auto& check : h.keys.TakePendingChecks()) check();
  EXPECT_EQ(h.keys.KeysLeft(), 1u) << "the starting key is consumed, and only it";
}

// The end: its line, the type-ahead emptied (1000 keys), then one key.
TEST(bouncebox, TheEndSaysSoAndDropsTheTypeAhead) {
  test::Headless h;
  h.machine.SetScreen(ScreenMode::Graphics640x350);
  h.keys.TypeAhead(std::string(1000, 'x'));
  h.keys.Press("y", HeadlessFrontEnd::Arrival::WithPrevious);
  h.keys.Press("z");
  bouncebox::ShowTheEnd(h.machine);
  EXPECT_EQ(GraphicsText(h.machine.Graphics(), 12, 34, 13), "Death 'o' You");
  EXPECT_EQ(h.keys.KeysLeft(), 1u) << "1000 dropped and one more read";
}

// A whole game with no keys: over when the first wall comes (frame 68),
// and back after the key that follows.
TEST(bouncebox, AWholeGameEndsAtTheFirstWallAndWaitsForAKey) {
  test::Headless h;
  Random rng;
  rng.ScriptDraws({0, 0, 0});  // the first wall's gap far from the square
  ArcadeContext c{h.machine, rng, 8000, {}};
  h.keys.Press(" ");  // starts
  const double start = h.keys.VirtualTime();
  h.keys.Press("y", HeadlessFrontEnd::Arrival::AtTime, start + 60);
  h.keys.Then([&h, start] {
    EXPECT_NEAR(h.keys.VirtualTime() - start, 68 * kFrameSeconds, 1e-6);
    EXPECT_EQ(GraphicsText(h.keys.LastGraphics(), 12, 34, 13), "Death 'o' You");
  });
  h.keys.Press("z");
  PlayBouncebox(c);
  for (auto& check : h.keys.TakePendingChecks()) check();
  EXPECT_EQ(h.keys.KeysLeft(), 1u);
}

TEST(bouncebox, WithoutPixelsOneMessageAndBackToTheMenu) {
  test::Headless h;
  h.keys.WithAbilities({false, false});
  Random rng;
  ArcadeContext c{h.machine, rng, 8000, {}};
  h.keys.Press(" ");
  PlayBouncebox(c);
  EXPECT_EQ(h.Messages(), (std::vector<std::string>{"Bouncebox needs the window or a terminal that shows pictures."}));
  EXPECT_EQ(h.machine.ActiveScreen(), ScreenMode::Text);
}

}  // namespace
}  // namespace gf::arcade
