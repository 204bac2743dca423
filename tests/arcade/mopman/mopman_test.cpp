// SPDX-License-Identifier: GPL-3.0-or-later
// The platform game run headless: single frames with the keys a player
// would press, whole games with scripted keys, and the tunes as tones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arcade/mopman/mopman.h"
#include "arcade/mopman/mopman_game.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "tests/testkit/screen_test.h"

namespace gf::arcade::mopman {
namespace {

using Arrival = HeadlessFrontEnd::Arrival;

// A level-1 frame at a speed, as long as the pacer makes it.
double Level1Frame(double speed) { return FrameSeconds(kLevel1Pace, speed); }
// A timer tick in seconds. The expected tone lengths are counted in ticks, so a tone of 24 lasts
// 24 / 18.2, about 1.32 s.
constexpr double kTick = 1 / 18.2;

// Thrown by the afterFrame hook to unwind out of Run. Having its own type lets EXPECT_THROW tell a
// planned stop from a script that ran out of keys (ScriptEnded).
struct Stopped {};

// A game on the headless front end with everything it needs. The order of the members matters: the
// machine is built on front, the context on m and rng, and the game on c, so each must exist
// before the next. Tests change c.SpeedDelay after construction and expect the game to follow it.
struct Rig {
  HeadlessFrontEnd front;
  Machine m{front, MachineOptions{false, 1}};
  Random rng{7};
  ArcadeContext c{m, rng, 1000, {}};
  MopmanGame game{c};

  // The two flags are separate: sound is the game's own setting, speaker is what the front end
  // says it can do. A test that goes through Run gets its sound setting from the answer to the
  // sound question instead.
  explicit Rig(bool sound = false, bool speaker = true) {
    front.WithAbilities({true, speaker});
    game.State().sound = sound;
  }
  MopmanState& S() { return game.State(); }
  // Puts the screen in graphics mode before the level draws on it. StartLevel1 also sets the
  // starting state (x 15, y 165, the creatures), so a test has to place its own values after this
  // call.
  void Level1() {
    m.SetScreen(ScreenMode::Graphics320x200);
    game.StartLevel1();
  }
  void Level2() {
    m.SetScreen(ScreenMode::Graphics320x200);
    game.StartLevel2();
  }
  // One frame; `key` is what the player pressed during it ("" none).
  FrameOutcome Frame1(const Key& key = "") {
    // The key is queued before the call because the call returns only when the frame is over. An
    // empty key queues nothing, and the mopman goes on with the movement he already had.
    if (!key.empty()) front.Press(key, Arrival::WithPrevious);
    return game.Level1Frame();
  }
  FrameOutcome Frame2(const Key& key = "") {
    if (!key.empty()) front.Press(key, Arrival::WithPrevious);
    return game.Level2Frame();
  }
  // Ends a whole game's run after `frames` frames of the levels (there is
  // no key to leave a running game).
  void StopAfterFrames(int frames) {
    // The counter lives inside the lambda, so it starts from zero with each hook that is set. With
    // frames = 1 the throw comes after the first frame, which is enough to get a test past the
    // story and the start screen.
    game.afterFrame = [this, frames, seen = 0](const MopmanGame&) mutable {
      if (++seen >= frames) throw Stopped{};
    };
  }
  // Returns the tones from index first on as a copy, which stays valid while later frames add
  // more. first must not exceed the number of tones; when it equals that number the result is
  // empty.
  std::vector<HeadlessFrontEnd::PlayedTone> TonesFrom(std::size_t first) const {
    const auto& all = front.Tones();
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
  }
};

// Does the 320 x 200 screen show `text` at a text row and column, as the
// screen's own font draws it in white?
bool ShowsText(const GraphicsScreen& g, int row, int col, std::string_view text) {
  // The text is drawn on a blank screen of the same mode, and the two are compared as white or not
  // white. Other colours therefore count as background, while a stray white pixel inside the
  // text's cells fails the match just as a missing one does.
  GraphicsScreen expected(ScreenMode::Graphics320x200);
  expected.Locate(row, col);
  expected.Print(text);
  const int h = expected.CellHeight();
  // Rows and columns count from 1 and cells are 8 pixels wide: ten letters at column 15 cover x
  // 112 to 191.
  for (int y = (row - 1) * h; y < row * h; ++y)
    for (int x = (col - 1) * 8; x < (col - 1 + static_cast<int>(text.size())) * 8; ++x)
      if ((g.Pixel(x, y) == 15) != (expected.Pixel(x, y) == 15)) return false;
  return true;
}

// Both corners are included, so the defaults cover the whole 320 x 200 screen.
int CountColour(const GraphicsScreen& g, int colour, int x1 = 0, int y1 = 0, int x2 = 319, int y2 = 199) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += g.Pixel(x, y) == colour;
  return n;
}

// The levels differ in how they read down: level 1 turns the arrow and "2" into the stop key "5",
// while level 2 keeps them as "2" for its elevator. Keys with no meaning pass through unchanged.
TEST(MopmanKeys, ArrowsAndKeypadBecomeDigitsAsEachLevelReadsThem) {
  struct Case {
    Key key;
    std::string level1, level2;
  };
  const std::vector<Case> cases = {
      {keys::kKeypad5, "5", "5"}, {keys::kLeft, "4", "4"}, {keys::kRight, "6", "6"}, {keys::kUp, "8", "8"},
      {keys::kDown, "5", "2"},    {"2", "5", "2"},         {"8", "8", "8"},          {" ", " ", " "},
      {"x", "x", "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelKey(c.key, 1), c.level1) << testing::PrintToString(c.key);
    EXPECT_EQ(LevelKey(c.key, 2), c.level2) << testing::PrintToString(c.key);
  }
}

// --- level 1 --------------------------------------------------------------

TEST(MopmanLevel1, TheStartDrawsSlabsPadsExitRopeAndBlock) {
  Rig r;
  r.Level1();
  const GraphicsScreen& g = r.m.Graphics();
  EXPECT_EQ(g.Pixel(40, 175), 7);   // the ground's left slab
  EXPECT_EQ(g.Pixel(5, 180), 7);    // its left edge ...
  EXPECT_EQ(g.Pixel(5, 182), 7);    // ... thickened twice, one pixel lower each time
  EXPECT_EQ(g.Pixel(5, 183), 0);
  EXPECT_EQ(g.Pixel(50, 53), 7);    // the top floor's back edge ...
  EXPECT_EQ(g.Pixel(70, 53), 8);    // ... opens on the dark-grey exit
  EXPECT_EQ(g.Pixel(75, 56), 8);
  EXPECT_EQ(g.Pixel(220, 180), 4);  // the ground floor's pad
  EXPECT_EQ(g.Pixel(8, 100), 4);    // floor 85's pad
  EXPECT_EQ(g.Pixel(105, 150), 2);  // the rope, hanging straight down
  EXPECT_EQ(g.Pixel(95, 140), 15);  // its beam
  EXPECT_EQ(g.Pixel(315, 50), 1);   // the blue block
  EXPECT_EQ(r.S().x, 15);
  EXPECT_EQ(r.S().y, 165);
  // The patrol test takes its first step from these two places: A goes from 52 to 48 and B from 15
  // to 19.
  EXPECT_EQ(r.S().creatureA, 52);
  EXPECT_EQ(r.S().creatureB, 15);
}

// One start position and the row expected after pressing "8". An expectedY equal to y means no
// lift. The name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
struct TeleportCase {
  const char* name;
  int y, x;
  int expectedY;
};

class MopmanTeleport : public testing::TestWithParam<TeleportCase> {};

TEST_P(MopmanTeleport, OnlyThePadsLiftAndOnlyUpwards) {
  const TeleportCase& tc = GetParam();
  Rig r;
  r.Level1();
  r.S().y = tc.y;
  r.S().x = tc.x;
  // Creature B starts at 15, right among the floor-85 cases at x 0 to 17. Moving it away leaves
  // the pad alone to decide the outcome.
  r.S().creatureB = 100;
  // Walking, and on the second leg position, so that the "5" and the 1 expected below can only
  // come from the key.
  r.S().movement = "6";
  r.S().walkFrame = 2;
  EXPECT_EQ(r.Frame1("8"), FrameOutcome::Playing);
  EXPECT_EQ(r.S().y, tc.expectedY);
  EXPECT_EQ(r.S().x, tc.x) << "\"8\" stops him where he is";
  EXPECT_EQ(r.S().movement, "5");
  EXPECT_EQ(r.S().walkFrame, 1);
}

// The cases sit on both sides of the pads' edges: on the ground 208 stays and 209 lifts, on floor
// 85 x 16 lifts and 17 stays. A lift takes 40 off y, as from 165 to 125. The top floor at 45 has
// nowhere higher to go.
INSTANTIATE_TEST_SUITE_P(
    Pads, MopmanTeleport,
    testing::Values(TeleportCase{"ground_pad_left_end", 165, 209, 125}, TeleportCase{"ground_pad_right_end", 165, 225, 125},
                    TeleportCase{"ground_left_of_pad", 165, 208, 165}, TeleportCase{"ground_right_of_pad", 165, 227, 165},
                    TeleportCase{"ground_far_away", 165, 15, 165}, TeleportCase{"floor125_pad", 165 - 40, 130, 85},
                    TeleportCase{"floor125_right_of_pad", 125, 152, 125}, TeleportCase{"floor85_pad_left_end", 85, 1, 45},
                    TeleportCase{"floor85_pad_right_end", 85, 16, 45}, TeleportCase{"floor85_at_0", 85, 0, 85},
                    TeleportCase{"floor85_right_of_pad", 85, 17, 85}, TeleportCase{"top_floor", 45, 10, 45}),
    [](const testing::TestParamInfo<TeleportCase>& info) { return std::string(info.param.name); });

TEST(MopmanLevel1, ArrowsWalkFivePixelsAndOtherKeysWalkOnTheSpot) {
  Rig r;
  r.Level1();
  r.S().x = 200;
  r.Frame1(keys::kRight);
  EXPECT_EQ(r.S().x, 205);
  EXPECT_EQ(r.S().walkFrame, 2);
  r.Frame1(keys::kLeft);
  EXPECT_EQ(r.S().x, 200);
  EXPECT_EQ(r.S().walkFrame, 1);
  r.Frame1("x");  // neither a move nor a stop: the legs keep going
  EXPECT_EQ(r.S().x, 200);
  EXPECT_EQ(r.S().walkFrame, 2);
  // No key this time, yet the legs step on from 2 back to 1, because the last key was not a stop.
  r.Frame1();
  EXPECT_EQ(r.S().walkFrame, 1);
  // The legs were at 1 already, so one more step would show 2. Staying at 1 through this frame and
  // the next is what proves that he stands.
  r.Frame1(keys::kKeypad5);
  EXPECT_EQ(r.S().movement, "5");
  EXPECT_EQ(r.S().walkFrame, 1);
  r.Frame1();
  EXPECT_EQ(r.S().walkFrame, 1) << "standing keeps the first frame";
}

TEST(MopmanLevel1, DownNeverTeleportsItStopsHim) {
  for (const Key& down : {keys::kDown, Key("2")}) {
    Rig r;
    r.Level1();
    // On the ground pad, where "8" would lift him to 125. An unchanged y therefore shows that down
    // does not work the pad.
    r.S().x = 215;
    r.S().movement = "6";
    EXPECT_EQ(r.Frame1(down), FrameOutcome::Playing);
    EXPECT_EQ(r.S().y, 165);
    EXPECT_EQ(r.S().x, 215);
    EXPECT_EQ(r.S().movement, "5");
  }
}

TEST(MopmanLevel1, ThePitKillsFromItsEdgeUnlessTheRopeEndIsUnderHim) {
  {
    Rig r;  // one step from x 76 lands on the pit's edge
    r.Level1();
    r.S().x = 76;
    // The rope's end is 29 pixels right of where he lands, too far away to hold him.
    r.S().ropeEnd = 110;
    EXPECT_EQ(r.Frame1("6"), FrameOutcome::Died);
    EXPECT_EQ(r.S().x, 81);
  }
  {
    Rig r;  // x 80 is still solid ground
    r.Level1();
    r.S().x = 75;
    r.S().ropeEnd = 110;
    EXPECT_EQ(r.Frame1("6"), FrameOutcome::Playing);
    EXPECT_EQ(r.S().x, 80);
  }
  {
    Rig r;  // the rope end under his feet holds him, and he grabs it
    r.Level1();
    r.S().x = 95;
    // The end moves two pixels a frame, so 98 becomes 100 and then 102, and hanging three to its
    // left puts him at 99 after the second frame.
    r.S().ropeEnd = 98;
    r.S().ropeDirection = 1;
    EXPECT_EQ(r.Frame1(), FrameOutcome::Playing);
    EXPECT_TRUE(r.S().riding);
    EXPECT_EQ(r.Frame1(), FrameOutcome::Playing);
    EXPECT_EQ(r.S().x, 99);  // hanging three pixels left of the rope's end (102 before it moved on)
  }
  {
    Rig r;  // ... but not with the rope end just past his reach
    r.Level1();
    r.S().x = 95;
    // Seven pixels to his right at the start of the frame is too far. A distance of 3 holds him in
    // the block above, and 5 does in the rope ride below.
    r.S().ropeEnd = 102;
    EXPECT_EQ(r.Frame1(), FrameOutcome::Died);
  }
}

TEST(MopmanLevel1, AJumpCarriesHimOverThePitForTwoFrames) {
  Rig r;
  r.Level1();
  r.S().x = 76;
  r.S().movement = "6";
  r.S().ropeEnd = 120;
  r.S().ropeDirection = 1;
  // The space's own frame is the first of the two: the count reads 2 after it and 0 after the
  // next. He is over the pit at 81 and 86 unharmed, and the third frame finds him at 91 with
  // nothing to hold him.
  EXPECT_EQ(r.Frame1(" "), FrameOutcome::Playing);
  EXPECT_EQ(r.S().x, 81);
  EXPECT_EQ(r.S().jump, 2);
  EXPECT_EQ(r.Frame1(), FrameOutcome::Playing);
  EXPECT_EQ(r.S().x, 86);
  EXPECT_EQ(r.S().jump, 0);
  EXPECT_EQ(r.Frame1(), FrameOutcome::Died);
  EXPECT_EQ(r.S().x, 91);
}

TEST(MopmanLevel1, ASecondSpaceEndsTheJumpAtOnce) {
  Rig r(true);
  r.Level1();
  r.S().x = 76;
  r.S().movement = "6";
  r.S().ropeEnd = 120;
  r.S().ropeDirection = 1;
  // Tones pile up over the whole run, so the count is taken before each frame to look at that
  // frame's tones alone.
  std::size_t before = r.front.Tones().size();
  EXPECT_EQ(r.Frame1(" "), FrameOutcome::Playing);
  auto tones = r.TonesFrom(before);
  ASSERT_EQ(tones.size(), 3u);  // the note, then the jump's two beeps
  EXPECT_EQ(tones[1].hertz, 580);
  EXPECT_EQ(tones[2].hertz, 600);
  before = r.front.Tones().size();
  // This frame puts him at x 86, where the jump in the test before still carried him. Here the
  // second space has already set the count to 0 when the pit is checked, so he dies.
  EXPECT_EQ(r.Frame1(" "), FrameOutcome::Died);
  EXPECT_EQ(r.S().jump, 0);
  tones = r.TonesFrom(before);
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[1].hertz, 50);
}

TEST(MopmanLevel1, AJumpProtectsAgainstBothCreaturesForItsFrames) {
  struct Case {
    int floor;
    int creature;  // where the creature stands when the jump starts
  };
  // A walks left and B right by four a frame: A passes 32, 28 and 24, B passes 32, 36 and 40. Both
  // are close to x 30 from the first frame, so it is the two jump frames that keep him alive, and
  // the third kills.
  for (const Case& tc : {Case{45, 36}, Case{85, 28}}) {
    SCOPED_TRACE(tc.floor);
    Rig r;
    r.Level1();
    r.S().y = tc.floor;
    r.S().x = 30;
    if (tc.floor == 45) r.S().creatureA = tc.creature;
    else r.S().creatureB = tc.creature;
    EXPECT_EQ(r.Frame1(" "), FrameOutcome::Playing);
    EXPECT_EQ(r.Frame1(), FrameOutcome::Playing);
    EXPECT_EQ(r.Frame1(), FrameOutcome::Died);
  }
  {
    Rig r;  // without the jump creature A gets him at once
    r.Level1();
    r.S().y = 45;
    r.S().x = 30;
    r.S().creatureA = 36;
    EXPECT_EQ(r.Frame1(), FrameOutcome::Died);
  }
}

TEST(MopmanLevel1, CreaturesPatrolAndWalkingOffTheUpperSlabsKills) {
  Rig r;
  r.Level1();
  r.S().x = 200;
  r.Frame1();
  EXPECT_EQ(r.S().creatureA, 48);
  EXPECT_EQ(r.S().creatureB, 19);
  // Each is one step from its limit. The creatures do not turn round there but start again from
  // the other end of their floor, so A at 8 reappears at 52 and B at 128 at 5.
  r.S().creatureA = 8;
  r.S().creatureB = 128;
  r.Frame1();
  EXPECT_EQ(r.S().creatureA, 52);  // back to the right of the top floor
  EXPECT_EQ(r.S().creatureB, 5);   // back to the left of floor 85
  struct Case {
    int y, x;
    FrameOutcome outcome;
  };
  // Pairs around the slabs' edges: floor 125 carries him from x 128 to 225 and drops him at 127
  // and 226; floor 85 still carries him at 140 and drops him at 141.
  for (const Case& tc : {Case{125, 226, FrameOutcome::Died}, Case{125, 127, FrameOutcome::Died},
                         Case{125, 225, FrameOutcome::Playing}, Case{125, 128, FrameOutcome::Playing},
                         Case{85, 141, FrameOutcome::Died}, Case{85, 140, FrameOutcome::Playing}}) {
    Rig q;
    q.Level1();
    q.S().y = tc.y;
    q.S().x = tc.x;
    // The creature and the rope are placed away from the edges under test, so the slab alone
    // decides between Died and Playing.
    q.S().creatureB = 60;
    q.S().ropeEnd = 86;
    q.S().ropeDirection = 1;
    EXPECT_EQ(q.Frame1(), tc.outcome) << tc.y << " " << tc.x;
  }
}

TEST(MopmanLevel1, HeRidesTheRopeAndASpaceLetsGoToTheRight) {
  Rig r;
  r.Level1();
  r.S().x = 85;
  r.S().ropeEnd = 90;  // heading left: 88 after this frame
  EXPECT_EQ(r.Frame1(), FrameOutcome::Playing);
  EXPECT_TRUE(r.S().riding);
  EXPECT_EQ(r.S().x, 85);
  // The rope's end goes from 88 to 86 and takes him to 83. The "4" neither moves him nor stays as
  // his movement, which reads "5" while he hangs.
  r.Frame1("4");  // walking does nothing on the rope
  EXPECT_TRUE(r.S().riding);
  EXPECT_EQ(r.S().x, r.S().ropeEnd - 3);
  EXPECT_EQ(r.S().movement, "5");
  const int x = r.S().x;
  // Letting go starts a jump in the same frame as the step from 83 to 88, which is still over the
  // pit. In this level he goes right although the rope is heading left; level 2 follows the rope's
  // direction instead.
  EXPECT_EQ(r.Frame1(" "), FrameOutcome::Playing);
  EXPECT_FALSE(r.S().riding);
  EXPECT_EQ(r.S().movement, "6");
  EXPECT_EQ(r.S().x, x + 5);
  EXPECT_EQ(r.S().jump, 2);
}

TEST(MopmanLevel1, TheRopeSwingsBetween85And121) {
  Rig r;
  r.Level1();
  r.S().x = 250;
  std::vector<int> ends;
  // One way across is 36 pixels, or 18 frames at two a frame. From 103 the end reaches 85 after
  // nine more frames, at ends[9], then turns and reaches 121 eighteen frames later, so 40 frames
  // show both limits.
  for (int i = 0; i < 40; ++i) {
    r.Frame1();
    ends.push_back(r.S().ropeEnd);
  }
  EXPECT_EQ(ends[0], 103);
  EXPECT_EQ(*std::min_element(ends.begin(), ends.end()), 85);
  EXPECT_EQ(*std::max_element(ends.begin(), ends.end()), 121);
  EXPECT_EQ(ends[9], 85);
  EXPECT_EQ(ends[10], 87);
}

TEST(MopmanLevel1, TheExitWinsPastX63OnTheTopFloor) {
  Rig r;
  r.Level1();
  r.S().y = 45;
  r.S().x = 58;
  // Creature A starts at 52, close to his path from 58. Behind him at 20 it cannot reach him
  // before the exit does.
  r.S().creatureA = 20;
  EXPECT_EQ(r.Frame1("6"), FrameOutcome::Playing);  // x 63
  EXPECT_EQ(r.Frame1(), FrameOutcome::Won);         // x 68
}

// A frame lasts its pace; with sound its note plays inside it, and a note
// longer than the frame (a 64th at tempo 120 is 31 ms) sets the pace.
TEST(MopmanLevel1, AFrameLastsItsPaceAndALongerNoteSetsIt) {
  struct Case {
    bool sound;
    double speed;
    double seconds;
  };
  // With sound the longer of pace and note counts. At speed 8000 the pace of 0.04 s outlasts the
  // note's 0.03125 s; at 1000 the note is the longer one. A whole note at tempo 120 lasts 2 s,
  // which makes a 64th 2.0 / 64.
  for (const Case& c : {Case{false, 1000, Level1Frame(1000)}, Case{false, 16000, 0.1}, Case{true, 8000, 0.04},
                        Case{true, 1000, 2.0 / 64}}) {
    Rig r(c.sound);
    r.c.SpeedDelay = static_cast<float>(c.speed);
    r.Level1();
    r.S().x = 250;
    const double t0 = r.front.VirtualTime();
    r.Frame1();
    EXPECT_NEAR(r.front.VirtualTime() - t0, c.seconds, 1e-9) << "speed " << c.speed << " sound " << c.sound;
    EXPECT_EQ(r.front.Tones().size(), c.sound ? 1u : 0u);
  }
}

TEST(MopmanLevel1, TheTuneIsEightNotesOverAndOver) {
  Rig r(true);
  r.Level1();
  r.S().x = 250;
  for (int i = 0; i < 9; ++i) r.Frame1();
  // The ninth entry is the first note again, which shows that the tune wraps after eight.
  const std::vector<double> expected = {293.66, 220.00, 349.23, 293.66, 329.63, 220.00, 246.94, 277.18, 293.66};
  ASSERT_EQ(r.front.Tones().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(r.front.Tones()[i].hertz, expected[i], 0.01) << "note " << i + 1;
    EXPECT_NEAR(r.front.Tones()[i].seconds, 0.03125, 1e-9);
  }
}

TEST(MopmanLevel1, TheLevelEndSweepsAGreyBoxAlongTheExitRow) {
  Rig r(true);
  r.Level1();
  r.S().y = 45;
  r.S().x = 68;
  r.game.Level1End();
  // One tone a column gives 321 - 65 + 1 = 257. Columns 320 and 321 lie beyond the screen's right
  // edge, so the sweep runs on until it has left the picture.
  ASSERT_EQ(r.front.Tones().size(), 257u);  // columns 65 to 321
  for (const auto& t : r.front.Tones()) EXPECT_EQ(t.hertz, 270);
  EXPECT_EQ(CountColour(r.m.Graphics(), 7, 65, 50, 319, 59), 0) << "the box is rubbed out behind itself";
}

// --- level 2 --------------------------------------------------------------

TEST(MopmanLevel2, TheSlabsShowColour33AsBlueWithTheGapAndTheMachine) {
  Rig r;
  r.Level2();
  r.Frame2();
  const GraphicsScreen& g = r.m.Graphics();
  // The first check ties the slab to the folding rule and the next one pins the result to 1, so a
  // change in the rule itself shows up here too.
  EXPECT_EQ(g.Pixel(100, 61), GraphicsScreen::FoldColour(33));
  EXPECT_EQ(g.Pixel(100, 61), 1);
  EXPECT_EQ(g.Pixel(160, 101), 0);  // the gap
  EXPECT_EQ(g.Pixel(200, 101), 1);
  EXPECT_EQ(g.Pixel(160, 15), 7);   // the machine
  EXPECT_EQ(g.Pixel(15, 100), 2);   // the shaft
  EXPECT_EQ(g.Pixel(297, 60), 5);   // the top floor's switch
  // The block creature and the rope, as the player saw them while the
  // frame waited (they are rubbed out before they move on).
  EXPECT_EQ(r.front.LastGraphics().Pixel(260, 57), 1);
  EXPECT_EQ(r.front.LastGraphics().Pixel(262, 137), 1);
  EXPECT_EQ(r.front.LastGraphics().Pixel(265, 179), 1);
  EXPECT_EQ(r.front.LastGraphics().Pixel(160, 62), 2);
}

// A start position, a key and the row expected after one frame. As with the pads, an expectedY
// equal to y means that the ride is refused.
struct ElevatorCase {
  const char* name;
  int x, y;
  Key key;
  int expectedY;
};

class MopmanElevator : public testing::TestWithParam<ElevatorCase> {};

TEST_P(MopmanElevator, MovesOnlyInsideTheShaftAndNotPastTheEnds) {
  const ElevatorCase& tc = GetParam();
  Rig r;
  r.Level2();
  r.S().x = tc.x;
  r.S().y = tc.y;
  r.S().movement = "6";
  EXPECT_EQ(r.Frame2(tc.key), FrameOutcome::Playing);
  EXPECT_EQ(r.S().y, tc.expectedY);
  EXPECT_EQ(r.S().x, tc.x);
  // The ride key stops him even when it is refused: x stays put and the movement turns from "6" to
  // "5", inside the shaft or out of it.
  EXPECT_EQ(r.S().movement, "5");
}

// The shaft takes him at x 11 and 19 but not at 10 or 20. One ride is one floor, 40 rows: 165 up
// to 125, or 45 down to 85. Up from 45 and down from 165 leave him where he is.
INSTANTIATE_TEST_SUITE_P(
    Shaft, MopmanElevator,
    testing::Values(ElevatorCase{"up_at_11", 11, 165, "8", 125}, ElevatorCase{"up_at_19", 19, 125, "8", 85},
                    ElevatorCase{"up_at_10", 10, 165, "8", 165}, ElevatorCase{"up_at_20", 20, 165, "8", 165},
                    ElevatorCase{"up_arrow", 15, 85, keys::kUp, 45}, ElevatorCase{"up_from_the_top", 15, 45, "8", 45},
                    ElevatorCase{"down_at_15", 15, 45, "2", 85}, ElevatorCase{"down_arrow", 15, 85, keys::kDown, 125},
                    ElevatorCase{"down_from_the_ground", 15, 165, "2", 165},
                    ElevatorCase{"down_outside", 21, 45, "2", 45}),
    [](const testing::TestParamInfo<ElevatorCase>& info) { return std::string(info.param.name); });

TEST(MopmanLevel2, TheSwitchesTurnOnInAnyOrderAndTheFourthWinsAtOnce) {
  const std::vector<std::vector<int>> orders = {{165, 45, 125, 85}, {85, 125, 45, 165}, {45, 165, 85, 125}};
  for (const auto& order : orders) {
    Rig r;
    r.Level2();
    // The block creature draws a number in each frame to choose its direction. Zeros make its walk
    // predictable, and starting it at 100 keeps it far from the switches near x 291.
    r.rng.ScriptDraws(std::vector<int>(8, 0));
    r.S().block = 100;
    // More than any count can reach, so the first switch only has to leave some pixel that is not
    // yellow; the later ones are compared with the count before them.
    int yellowBefore = 320 * 200;
    for (std::size_t i = 0; i < order.size(); ++i) {
      r.S().y = order[i];
      // One step short of the switch: walking right takes him from 286 to 291, and the switch
      // turns on in that same frame.
      r.S().x = 286;
      r.S().movement = "6";
      const FrameOutcome o = r.Frame2();
      EXPECT_EQ(r.S().x, 291);
      EXPECT_EQ(o, i == 3 ? FrameOutcome::Won : FrameOutcome::Playing) << "switch " << i + 1;
      const int yellow = CountColour(r.m.Graphics(), 14, 0, 0, 285, 199);  // left of the mopman's yellow head
      EXPECT_LT(yellow, yellowBefore) << "its wire goes";
      if (i == 3) {
        EXPECT_EQ(yellow, 0);
      }
      yellowBefore = yellow;
      // Counting all four shows that each visit turned on one switch and that those from earlier
      // rounds stayed on.
      int on = 0;
      for (bool s : r.S().switches) on += s;
      EXPECT_EQ(on, static_cast<int>(i + 1));
    }
  }
}

TEST(MopmanLevel2, TheBlockCreatureWalksAtRandomAndKillsOffFloor85UnlessJumping) {
  Rig r;
  r.Level2();
  r.S().x = 100;
  // A 0 moves the block two pixels left and a 1 two pixels right. From 260 the five draws give
  // 258, 260, 262, 264 and 262.
  r.rng.ScriptDraws({0, 1, 1, 1, 0});
  std::vector<int> walk;
  for (int i = 0; i < 5; ++i) {
    r.Frame2();
    walk.push_back(r.S().block);
  }
  EXPECT_EQ(walk, (std::vector<int>{258, 260, 262, 264, 262}));

  for (int floor : {45, 85, 125, 165}) {
    Rig q;
    q.Level2();
    q.S().y = floor;
    q.S().x = 256;  // touching the block at 260
    q.rng.ScriptDraws({0});
    EXPECT_EQ(q.Frame2(), floor == 85 ? FrameOutcome::Playing : FrameOutcome::Died) << floor;
  }
  Rig j;
  j.Level2();
  j.S().x = 256;
  // Zeros walk the block from 258 down to 250 over the five frames, close to x 256 throughout. A
  // jump in this level protects for four frames, twice as long as in level 1, and the fifth frame
  // kills.
  j.rng.ScriptDraws({0, 0, 0, 0, 0});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(j.Frame2(i == 0 ? " " : ""), FrameOutcome::Playing) << "jump frame " << i + 1;
  EXPECT_EQ(j.S().jump, 0);
  EXPECT_EQ(j.Frame2(), FrameOutcome::Died);
}

TEST(MopmanLevel2, TheGapsRopeCatchesHimOrHeFalls) {
  {
    Rig r;
    r.Level2();
    r.S().y = 85;
    r.S().x = 140;
    r.S().ropeEnd = 148;
    r.S().ropeDirection = 1;
    r.rng.ScriptDraws({0, 0, 0});
    EXPECT_EQ(r.Frame2("6"), FrameOutcome::Playing);  // x 145: the rope end at 148 is at hand
    EXPECT_TRUE(r.S().riding);
    EXPECT_EQ(r.S().x, 145);
    EXPECT_EQ(r.Frame2(), FrameOutcome::Playing);
    EXPECT_EQ(r.S().x, 146) << "hanging three left of the end (149), which then moves on";
    EXPECT_EQ(r.S().ropeEnd, 150);
    // Letting go while the rope heads right sends him right.
    EXPECT_EQ(r.Frame2(" "), FrameOutcome::Playing);
    EXPECT_EQ(r.S().movement, "6");
  }
  {
    Rig r;
    r.Level2();
    r.S().y = 85;
    r.S().x = 140;
    // With the rope's end 25 pixels right of x 145 there is nothing to catch, and the same step
    // that was held above is now a fall.
    r.S().ropeEnd = 170;
    EXPECT_EQ(r.Frame2("6"), FrameOutcome::Died);
  }
  {
    Rig r;  // letting go while it heads left sends him left, off the rope's reach
    r.Level2();
    r.S().y = 85;
    r.S().x = 140;
    // Puts him straight on the rope without the catch. An end at 143 matches his x of 140, three
    // to its left, and the step left on letting go takes him to 135.
    r.S().riding = true;
    r.S().ropeEnd = 143;
    r.S().ropeDirection = -1;
    r.rng.ScriptDraws({0});
    EXPECT_EQ(r.Frame2(" "), FrameOutcome::Playing);
    EXPECT_FALSE(r.S().riding);
    EXPECT_EQ(r.S().movement, "4");
    EXPECT_EQ(r.S().x, 135);
  }
}

TEST(MopmanLevel2, SoundOnPlaysTheTuneOfThirtyTwoStepsSoundOffWaitsTheSpeedDelay) {
  Rig r(true);
  r.Level2();
  r.S().x = 100;
  // One draw for each of the 33 frames. All zeros walk the block left from 260 to 194, which is
  // still well clear of him at x 100.
  r.rng.ScriptDraws(std::vector<int>(33, 0));
  const double t0 = r.front.VirtualTime();
  for (int i = 0; i < 33; ++i) r.Frame2();
  const double c5 = 523.25, d4 = 293.66, b4 = 493.88, fs4 = 369.99, g4 = 392.00, e4 = 329.63, fs = 369.99;
  // The tune has 32 steps; the 33rd entry is the first one again and shows the wrap.
  const std::vector<double> expected = {c5,  d4, b4, d4, fs4, d4, g4, d4, c5, e4, c5, e4, c5, e4, b4, e4, c5,
                                        e4,  b4, e4, fs, e4,  g4, e4, c5, fs, c5, fs, c5, fs, b4, fs, c5};
  ASSERT_EQ(r.front.Tones().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(r.front.Tones()[i].hertz, expected[i], 0.01) << "step " << i + 1;
    EXPECT_NEAR(r.front.Tones()[i].seconds, 0.04, 1e-9);
  }
  EXPECT_NEAR(r.front.VirtualTime() - t0, 33 * 0.04, 1e-6) << "each note longer than the frame";

  // Silent: one wait of the speed (half a level-1 frame) and the level's own.
  Rig q(false);
  q.c.SpeedDelay = 8000;
  q.Level2();
  q.S().x = 100;
  q.rng.ScriptDraws({0});
  const double t1 = q.front.VirtualTime();
  q.Frame2();
  // By the level-1 timing test a frame at speed 8000 lasts 0.04 s, so the first wait is 0.02 s and
  // kLevel2OwnSeconds comes on top.
  EXPECT_NEAR(q.front.VirtualTime() - t1, Level1Frame(8000) / 2 + kLevel2OwnSeconds, 1e-9);
}

// --- whole games ----------------------------------------------------------

// The keys from the sound question to the first level's frames, sound off.
void ThroughTheStory(HeadlessFrontEnd& f, const Key& duringStory = "") {
  // The keys are queued before Run starts, so their order has to match the order of the waits.
  // This list fits the answer "n": with sound on, the story needs one space fewer before its last
  // question, and the tests that answer yes queue their own keys.
  f.Type("n");  // no sound
  f.Type(" ");  // ends the title's wait
  f.Type(" ");  // ends "In Mopman II..."
  if (!duringStory.empty()) f.Press(duringStory, Arrival::WithPrevious);
  f.Type(" ");  // "Press any key to begin..."
}

// One life thrown into the pit: past the level's start screen, one frame
// standing, then walking right.
void IntoThePit(HeadlessFrontEnd& f) {
  // He starts at x 15 and walks five pixels a frame, so the fourteenth step takes him to 85, past
  // the pit's edge at 81. With the standing frame a life lasts about 15 frames.
  f.Type(" ");
  f.Press("5", Arrival::WithPrevious);
  f.Press("6", Arrival::WithPrevious);
}

TEST(MopmanGame, LivesCountDownToGameOverAndBackToTheMenu) {
  Rig r;
  r.c.SpeedDelay = 0;
  ThroughTheStory(r.front);
  std::vector<int> livesSeen;
  for (int life = 0; life < 3; ++life) {
    // A Then callback takes its place in the script between the keys, so it runs while the game
    // waits for the next one. Here that is the level's start screen, and the lives are read before
    // the coming death takes one.
    r.front.Then([&] { livesSeen.push_back(r.S().lives); });
    IntoThePit(r.front);
  }
  bool gameOverShown = false;
  r.front.Then([&] { gameOverShown = ShowsText(r.m.Graphics(), 12, 15, "GAME OVER!"); });
  r.front.Type(" ");
  int frames = 0;
  // A limit for a game that does not end: three lives of about 15 frames stay far below 200.
  r.game.afterFrame = [&](const MopmanGame&) { ASSERT_LT(++frames, 200); };
  r.game.Run();
  EXPECT_EQ(livesSeen, (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(gameOverShown);
  EXPECT_EQ(r.S().lives, 0);
  EXPECT_EQ(r.m.ActiveScreen(), ScreenMode::Text);
  // An empty script shows that the game asked for as many keys as were queued, so no screen was
  // skipped.
  EXPECT_TRUE(r.front.ScriptDone());
}

TEST(MopmanGame, TheStartScreenCountsTheMopmansLeft) {
  Rig r;
  r.c.SpeedDelay = 0;
  ThroughTheStory(r.front);
  bool first = false, second = false;
  r.front.Then([&] {
    first = ShowsText(r.m.Graphics(), 11, 15, "LEVEL ONE") && ShowsText(r.m.Graphics(), 13, 11, " 3  mopmans remain");
  });
  IntoThePit(r.front);
  r.front.Then([&] { second = ShowsText(r.m.Graphics(), 13, 11, " 2  mopmans remain"); });
  r.front.Type(" ");
  // The first life ends after about 15 frames. Stopping at 20 falls in the second one, after its
  // start screen has been checked.
  r.StopAfterFrames(20);
  EXPECT_THROW(r.game.Run(), Stopped);
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

TEST(MopmanGame, WinningLevelOneLeadsToLevelTwoAndWinningThatToTheEnding) {
  Rig r;
  r.c.SpeedDelay = 0;
  ThroughTheStory(r.front);
  r.front.Type(" ");  // LEVEL ONE
  bool levelTwoShown = false, endingShown = false;
  r.front.Then([&] { levelTwoShown = ShowsText(r.m.Graphics(), 11, 15, "LEVEL TWO"); });
  r.front.Type(" ");  // LEVEL TWO
  r.front.Then([&] { endingShown = ShowsText(r.m.Graphics(), 3, 1, "Congratulations or something."); });
  r.front.Type(" ");  // the ending
  std::vector<int> levels;
  // The hook runs after each frame, the winning one included, and sets up the next. Each level
  // therefore takes two frames, one as it starts and one that wins, which gives 1, 1, 2, 2.
  r.game.afterFrame = [&](const MopmanGame& g) {
    levels.push_back(g.State().level);
    ASSERT_LT(levels.size(), 10u);
    // Straight to the exit, then straight to the last switch.
    if (g.State().level == 1) {
      r.S().y = 45;
      // At 63 he has not won yet; the next step to 68 passes the exit's limit.
      r.S().x = 63;
      r.S().movement = "6";
    } else {
      // The switches are stored from the top floor down, so the one still off, index 2, belongs to
      // the floor at y 125 where he is placed.
      r.S().switches = {true, true, false, true};
      r.S().y = 125;
      r.S().x = 286;
      r.S().movement = "6";
      r.S().block = 100;
    }
  };
  r.game.Run();
  EXPECT_EQ(levels, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_TRUE(levelTwoShown);
  EXPECT_TRUE(endingShown);
  EXPECT_EQ(r.S().lives, 3);
  EXPECT_EQ(r.m.ActiveScreen(), ScreenMode::Text);
  EXPECT_TRUE(r.front.ScriptDone());
}

TEST(MopmanGame, GameOverFallsOnFromWhereTheLastWhistleEnded) {
  Rig r(true);
  r.Level1();
  r.S().lives = 1;
  r.S().y = 165;
  // With one life left Death returns false, which means no further try. It also leaves its last
  // frequency behind in the game, and GameOver starts from that, so the two have to run in this
  // order on the same game.
  EXPECT_FALSE(r.game.Death());
  const double whistleEnd = r.front.Tones().back().hertz;
  const std::size_t from = r.front.Tones().size();
  r.front.Type(" ");
  r.game.GameOver();
  const auto tones = r.TonesFrom(from);
  ASSERT_FALSE(tones.empty());
  // The first tone is already one step of 2.5 below the whistle's last, and the rest go down by
  // the same step, so there is no jump in pitch between the two.
  EXPECT_EQ(tones.front().hertz, whistleEnd - 2.5);
  for (std::size_t i = 1; i < tones.size(); ++i) EXPECT_EQ(tones[i].hertz, tones[i - 1].hertz - 2.5);
  for (const auto& t : tones) EXPECT_NEAR(t.seconds, 3 * kTick, 1e-9);
}

TEST(MopmanGame, TheHiddenKeyDuringTheStoryGives69Lives) {
  struct Case {
    Key key;
    int lives;
  };
  for (const Case& tc : {Case{"~", 69}, Case{"x", 3}, Case{"", 3}}) {
    Rig r;
    r.c.SpeedDelay = 0;
    ThroughTheStory(r.front, tc.key);
    bool shown = false;
    // The number has one blank before it and two after. 69 is a digit longer than 3 and shifts the
    // rest of the line, so the text is built for each case.
    const std::string line = " " + std::to_string(tc.lives) + "  mopmans remain";
    r.front.Then([&] { shown = ShowsText(r.m.Graphics(), 13, 11, line); });
    r.front.Type(" ");
    r.StopAfterFrames(1);
    EXPECT_THROW(r.game.Run(), Stopped);
    EXPECT_EQ(r.S().lives, tc.lives) << testing::PrintToString(tc.key);
    EXPECT_TRUE(shown) << line;
  }
}

TEST(MopmanGame, TheIntroductionAsksForSoundAndTheBackgroundTellsTheStory) {
  Rig r;
  r.c.SpeedDelay = 0;
  std::vector<std::string> intro, background;
  // Rows are read from 1 but stored from 0, so intro[4] is the screen's fifth row. The picture is
  // taken at the sound question, before any key has been answered.
  r.front.Then([&] {
    for (int row = 1; row <= 25; ++row) intro.push_back(r.m.Screen().RowText(row));
  });
  r.front.Type("q");  // neither yes nor no: asked on
  r.front.Type("Y");
  r.front.Press(" ");  // ends the title's wait (the story plays its tones)
  r.front.Then([&] {
    for (int row = 1; row <= 25; ++row) background.push_back(r.m.Screen().RowText(row));
  });
  r.front.Type(" ");
  r.StopAfterFrames(1);
  EXPECT_THROW(r.game.Run(), Stopped);
  EXPECT_TRUE(r.S().sound);
  EXPECT_NE(intro[4].find("The Incomplete Mopman III"), std::string::npos);
  EXPECT_EQ(intro[4].find("The Incomplete"), 26u);
  // Two paragraphs of whole lines (none wraps) and the question after them.
  EXPECT_EQ(intro[6].rfind("     ", 0), 0u);
  EXPECT_EQ(intro[14].rfind("Do you want sound? (Y/N)", 0), 0u);
  // On a row of blanks find_last_not_of returns npos, and adding 1 wraps it to 0, so the row
  // becomes an empty string and the checks for emptiness work.
  const auto trimmed = [](std::string row) { return row.substr(0, row.find_last_not_of(' ') + 1); };
  for (int row = 1; row <= 10; ++row) {
    EXPECT_FALSE(trimmed(background[static_cast<std::size_t>(row)]).empty()) << "story line " << row;
    // A line of at most 79 characters leaves the last of the 80 columns free, which shows that the
    // text did not run over into the next row.
    EXPECT_LE(trimmed(background[static_cast<std::size_t>(row)]).size(), 79u) << "story line " << row;
  }
  EXPECT_EQ(background[0].rfind("Background information for Mopman III", 0), 0u);
  EXPECT_EQ(background[1].rfind("     ", 0), 0u) << "the story's first line is indented";
  EXPECT_EQ(background[11], std::string(80, ' ').substr(0, background[11].size()));
  EXPECT_EQ(background[12].rfind("Use the arrow keys to move and the space bar to jump.  The red pads are", 0), 0u);
  EXPECT_EQ(background[13].rfind("teleporters which can be used by pressing up or down.  Press 5 to stop.", 0), 0u);
  EXPECT_EQ(background[14].rfind("Press any key to begin...", 0), 0u);
}

TEST(MopmanGame, TheStoryPlaysItsToneSequenceAndTheStartScreenItsFanfare) {
  Rig r;
  r.c.SpeedDelay = 0;
  r.front.Type("y");
  r.front.Type(" ");
  // A copy of the tones up to "Press any key to begin...", taken before the fanfare and the first
  // note are added. Each pair holds hertz and a length, in seconds here and in ticks in the tables
  // below.
  std::vector<std::pair<double, double>> story;
  r.front.Then([&] {
    for (const auto& t : r.front.Tones()) story.push_back({t.hertz, t.seconds});
  });
  r.front.Type(" ");  // "Press any key to begin..."
  r.StopAfterFrames(1);
  EXPECT_THROW(r.game.Run(), Stopped);
  const std::vector<std::pair<double, double>> opening = {{200, 3}, {150, 3}, {200, 3}, {220, 3}, {230, 3},
                                                          {220, 3}, {200, 3}, {230, 3}, {220, 24}};
  ASSERT_GT(story.size(), opening.size());
  for (std::size_t i = 0; i < opening.size(); ++i) {
    EXPECT_EQ(story[i].first, opening[i].first) << i;
    EXPECT_NEAR(story[i].second, opening[i].second * kTick, 1e-9) << i;
  }
  const std::vector<std::pair<double, double>> closing = {{200, 12}, {250, 9}, {200, 3}, {300, 24}, {310, 12},
                                                          {300, 9},  {270, 3}, {200, 3}, {150, 1.5}, {150, 1.5},
                                                          {160, 3},  {150, 6}, {195, 3}, {200, 6}};
  ASSERT_GE(story.size(), opening.size() + closing.size());
  // The closing part is found by counting back from the end, so the number of beeps in the middle
  // does not have to be known.
  const std::size_t from = story.size() - closing.size();
  for (std::size_t i = 0; i < closing.size(); ++i) {
    EXPECT_EQ(story[from + i].first, closing[i].first) << i;
    EXPECT_NEAR(story[from + i].second, closing[i].second * kTick, 1e-9) << i;
  }
  // Between them: the animation's beeps of one tick, then two beeps per letter.
  for (std::size_t i = opening.size(); i < from; ++i) EXPECT_NEAR(story[i].second, kTick, 1e-9);
  // The last twenty beeps before the closing are ten letters at two beeps each and lie at 100
  // hertz or above. The animation's beeps before them stay between 40 and 109.
  for (std::size_t i = from - 20; i < from; ++i) EXPECT_GE(story[i].first, 100);
  for (std::size_t i = opening.size(); i < from - 20; ++i) {
    EXPECT_GE(story[i].first, 40);
    EXPECT_LE(story[i].first, 109);
  }
  // The level start screen's fanfare follows.
  const auto& all = r.front.Tones();
  ASSERT_EQ(all.size(), story.size() + 7 + 1);  // and the first frame's note
  const std::vector<double> fanfare = {370, 300, 370, 440, 370, 440, 600};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(all[story.size() + i].hertz, fanfare[i]);
  EXPECT_NEAR(all[story.size() + 6].seconds, 18 * kTick, 1e-9);
  EXPECT_NEAR(all.back().hertz, 293.66, 0.01);
}

TEST(MopmanGame, TheTitleDrawsStarsAndRedBlockLettersWithAGreyFace) {
  Rig r;
  std::vector<int> draws;
  // Each of the 101 stars takes two draws, x and then y. With x from 0 to 100 on one row no star
  // covers another, so counting the grey pixels of row 198 counts the stars.
  for (int i = 0; i < 101; ++i) {
    draws.push_back(i);      // x
    draws.push_back(198);    // y: the bottom row of stars
  }
  r.rng.ScriptDraws(draws);
  r.front.Type("n");
  bool checked = false;
  r.front.Then([&] {
    const GraphicsScreen& g = r.m.Graphics();
    EXPECT_EQ(CountColour(g, 7, 0, 198, 319, 198), 101);
    EXPECT_EQ(g.Pixel(86, 86), 7);   // the face's top-left corner
    EXPECT_EQ(g.Pixel(75, 75), 4);   // the deepest red copy
    EXPECT_EQ(g.Pixel(80, 100), 4);  // the block's red side under the face
    checked = true;
  });
  r.front.Type(" ");
  // No key is queued after the title's, so the next wait finds the script empty and throws.
  // ScriptLeft then shows that the title used all 202 draws.
  EXPECT_THROW(r.game.Run(), ScriptEnded);
  EXPECT_TRUE(checked);
  EXPECT_EQ(r.rng.ScriptLeft(), 0u);
}

TEST(MopmanGame, TheEndingCongratulatesAndReturnsToTheTextScreen) {
  Rig r;
  // Ending is called on its own here, so the test sets the graphics mode that the levels would
  // have left behind. The callback reads the screen during the wait, since the text screen has
  // replaced it by the time Ending returns.
  r.m.SetScreen(ScreenMode::Graphics320x200);
  r.front.Then([&] {
    EXPECT_TRUE(ShowsText(r.m.Graphics(), 1, 1, "Well, that's all I got done."));
    EXPECT_TRUE(ShowsText(r.m.Graphics(), 3, 1, "Congratulations or something."));
  });
  r.front.Type(" ");
  r.game.Ending();
  EXPECT_EQ(r.m.ActiveScreen(), ScreenMode::Text);
}

TEST(MopmanGame, DeathDropsHimOffTheScreenWithAFallingWhistle) {
  Rig r(true);
  r.Level1();
  r.S().x = 90;
  r.S().y = 165;
  // True means that a life is left, here after going from 3 to 2.
  EXPECT_TRUE(r.game.Death());
  EXPECT_EQ(r.S().lives, 2);
  const auto& tones = r.front.Tones();
  // 230 - 165 + 1 = 66, so a death on a higher floor has more rows to fall and takes longer.
  ASSERT_EQ(tones.size(), 66u);  // one for each row from 165 to 230
  EXPECT_EQ(tones.front().hertz, 500);
  for (std::size_t i = 1; i < tones.size(); ++i) {
    EXPECT_LT(tones[i].hertz, tones[i - 1].hertz);
    EXPECT_NEAR(tones[i].seconds, 2 * kTick, 1e-9);
  }
  // Without sound there are no tones to set the time, so each of the 66 rows waits for a level-1
  // frame at the rig's speed of 1000.
  Rig q(false);
  q.Level1();
  const double t0 = q.front.VirtualTime();
  q.game.Death();
  EXPECT_NEAR(q.front.VirtualTime() - t0, 66 * Level1Frame(1000), 1e-6) << "each row as long as a frame";
}

TEST(MopmanGame, WithoutPixelsItSaysSoAndReturns) {
  HeadlessFrontEnd front;
  // Neither pictures nor sound. The Rig always claims pictures, so this test builds its own
  // machine and context.
  front.WithAbilities({false, false});
  Machine m(front, MachineOptions{false, 1});
  Random rng(1);
  ArcadeContext c{m, rng, 0, {}};
  // The message box waits for a key before PlayMopman returns, so one has to be queued beforehand.
  front.Type(" ");
  PlayMopman(c);
  // An ASSERT rather than an EXPECT, because back() on an empty list is undefined.
  ASSERT_FALSE(front.WaitScreens().empty());
  EXPECT_EQ(test::MessageBoxText(front.WaitScreens().back()),
            "Mopman needs the window or a terminal that shows pictures.");
  EXPECT_TRUE(front.ScriptDone());
}

}  // namespace
}  // namespace gf::arcade::mopman
