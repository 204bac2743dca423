// SPDX-License-Identifier: GPL-3.0-or-later
// The shooter frame by frame on the headless machine: keys typed at the
// moment a frame reads them, random draws scripted where a test needs a can
// at a known place, the graphics screen's pixels read back.
#include "arcade/meatzapper/shooter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "arcade/meatzapper/meatzapper.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "tests/arcade/meatzapper/meatzapper_game.h"
#include "tests/testkit/screen_test.h"

namespace gf::arcade {
namespace {

using Outcome = Shooter::Outcome;

// True when the text stands at (row, col) of a graphics screen: every
// pixel of its cells lit exactly where the font's glyph is.
bool ShowsText(const GraphicsScreen& g, int row, int col, std::string_view text) {
  const Font& f = g.TextFont();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int left = (col - 1 + static_cast<int>(i)) * Font::kWidth, top = (row - 1) * f.Height();
    for (int y = 0; y < f.Height(); ++y)
      for (int x = 0; x < Font::kWidth; ++x)
        if ((g.Pixel(left + x, top + y) != 0) != f.Lit(static_cast<std::uint8_t>(text[i]), x, y)) return false;
  }
  return true;
}

struct Rig {
  HeadlessFrontEnd fe;
  Machine m{fe, MachineOptions{false, 1}};
  Random rng{7};
  ArcadeContext ctx{m, rng, 4000, {MZ2_DATA_DIR}};
  Shooter game{ctx};

  // Straight into a life, past the instructions and "ATTACK!!!".
  Rig& Ready() {
    EXPECT_TRUE(game.LoadPictures());
    game.StartLife();
    return *this;
  }
  const ShooterState& S() const { return game.State(); }
  // One frame; the key (if any) is there when the frame reads the keyboard.
  Outcome Step(const Key& key = "") {
    if (!key.empty()) fe.Press(key, HeadlessFrontEnd::Arrival::AtTime, fe.VirtualTime());
    return game.Frame();
  }
  // Frames until the frame counter reaches `frame`; none of them may end the life.
  void StepTo(int frame) {
    while (S().frame < frame) ASSERT_EQ(Step(), Outcome::Playing) << "at frame " << S().frame;
  }
  // The frame that spawns the next can puts it at x (first wave).
  void NextCanAt(int x) { rng.ScriptDraws({x}); }
};

TEST(Shooter, NothingSpawnsInALifesFirstFiftyFrames) {
  Rig r;
  r.Ready();
  r.StepTo(50);
  EXPECT_TRUE(r.S().cans.empty());
  r.NextCanAt(300);
  r.Step();
  ASSERT_EQ(r.S().cans.size(), 1u);
  EXPECT_EQ(r.S().cans[0].x, 300);
  EXPECT_EQ(r.S().cans[0].y, 264);  // spawned at 269, risen once
  EXPECT_EQ(r.rng.ScriptLeft(), 0u);
}

// A can spawned right below the ship at x 80 reaches it in frame 100 and
// is gone after frame 103. A shield switched on in frame F protects frames
// F to F + 51: the ship is lost in the first unprotected frame the can
// still touches it, or not at all.
TEST(Shooter, AFreshShieldProtectsForFiftyTwoFrames) {
  const struct {
    int shieldAt;  // 0: no shield
    int lostAt;    // 0: survives
  } cases[] = {{0, 100}, {40, 100}, {48, 100}, {49, 101}, {51, 103}, {52, 0}, {60, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("shield at frame " + std::to_string(c.shieldAt));
    Rig r;
    r.Ready();
    int lostAt = 0;
    while (r.S().frame < 110 && lostAt == 0) {
      if (r.S().frame == 50) r.NextCanAt(80);
      const bool press = r.S().frame + 1 == c.shieldAt;
      if (r.Step(press ? "x" : "") == Outcome::ShipHit) lostAt = r.S().frame;
    }
    EXPECT_EQ(lostAt, c.lostAt);
  }
}

TEST(Shooter, XDoesNothingWhileTheShieldRuns) {
  Rig r;
  r.Ready();
  r.Step("x");
  EXPECT_EQ(r.S().shield, 250);
  for (int i = 0; i < 20; ++i) r.Step();
  EXPECT_EQ(r.S().shield, 230);
  r.Step("x");
  EXPECT_EQ(r.S().shield, 229);  // counted down like any frame, not renewed
}

TEST(Shooter, TheShieldPictureShowsWhileTheShieldIsFresh) {
  Rig r;
  r.Ready();
  r.Step("x");
  r.Step();
  const GraphicsScreen& g = r.m.Graphics();
  const Picture& shield1 = r.game.PictureOf(Sprite::Shield1);
  const Picture& shield2 = r.game.PictureOf(Sprite::Shield2);
  const Picture shown = g.Capture(80, 0, 119, 39);
  EXPECT_TRUE(shown.pixels == shield1.pixels || shown.pixels == shield2.pixels);
}

// The shield counts down only in frames that handled no movement, weapon
// or beam key.
TEST(Shooter, ShieldCountsOnlyInFramesWithoutAMovementWeaponOrBeamKey) {
  const struct {
    const char* label;
    Key key;
    bool pellets;
    int after;
  } cases[] = {
      {"no key", "", false, 249},          {"right", keys::kRight, false, 250}, {"6", "6", false, 250},
      {"up", keys::kUp, false, 250},        {"2", "2", false, 250},              {"left", keys::kLeft, false, 250},
      {"0", "0", false, 250},               {"Ins", keys::kIns, false, 250},     {"space with beam", " ", false, 250},
      {"space with pellets", " ", true, 249}, {"5", "5", false, 249},          {"x", "x", false, 249},
      {"other letter", "k", false, 249},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Rig r;
    r.Ready();
    if (c.pellets) r.Step("0");
    r.Step("x");
    ASSERT_EQ(r.S().shield, 250);
    r.Step(c.key);
    EXPECT_EQ(r.S().shield, c.after);
  }
}

// The timer stands at 250 to 200 for 51 counted frames, and the frame that
// handled the down key is not counted: the ship first moves in frame 53.
TEST(Shooter, AFreshShieldBlocksUpAndDownForFiftyOneCountedFrames) {
  Rig r;
  r.Ready();
  r.Step("x");
  r.Step("2");
  while (r.S().frame < 52) r.Step();
  EXPECT_EQ(r.S().shield, 200);
  EXPECT_EQ(r.S().shipY, 0);
  r.Step();
  EXPECT_EQ(r.S().shipY, 7);
  // Sideways is never blocked.
  Rig side;
  side.Ready();
  side.Step("x");
  side.Step("6");
  EXPECT_EQ(side.S().shipX, 87);
}

TEST(Shooter, AtMostTenPelletsAreOut) {
  Rig r;
  r.Ready();
  r.Step("0");
  ASSERT_EQ(r.S().weapon, -1);
  for (int i = 0; i < 10; ++i) r.Step(" ");
  EXPECT_EQ(r.S().pellets.size(), 10u);
  // The newest one left from under the ship and has fallen once.
  EXPECT_EQ(r.S().pellets.back().x, 98);
  EXPECT_EQ(r.S().pellets.back().y, 45);
  r.Step(" ");
  EXPECT_EQ(r.S().pellets.size(), 10u);
  // Pellets fall off the bottom and make room again.
  while (!r.S().pellets.empty()) r.Step();
  r.Step(" ");
  EXPECT_EQ(r.S().pellets.size(), 1u);
}

TEST(Shooter, ASecondSpaceRestartsTheBeamFromTheShip) {
  Rig r;
  r.Ready();
  r.Step(" ");
  EXPECT_EQ(r.S().beamX, 100);
  EXPECT_EQ(r.S().beamTail, 30);
  EXPECT_EQ(r.S().beamHead, 45);  // started at 30, one step on
  r.Step("6");
  r.Step("5");
  r.Step();
  EXPECT_EQ(r.S().beamHead, 90);
  r.Step(" ");
  EXPECT_EQ(r.S().beamX, 107);
  EXPECT_EQ(r.S().beamTail, 30);
  EXPECT_EQ(r.S().beamHead, 45);
  // The new beam is drawn from the ship's nose down.
  for (int y = 30; y <= 50; ++y) EXPECT_EQ(r.m.Graphics().Pixel(107, y), 14) << y;
  // A beam runs out below row 299 of its head and then leaves nothing.
  while (r.S().beamHead != 0) r.Step();
  for (int y = 31; y < 350; ++y) EXPECT_EQ(r.m.Graphics().Pixel(107, y), 0) << y;
}

// A can from below at x 90 meets the beam or a pellet from the ship at x 80.
TEST(Shooter, ACanScoresFiftyWhateverTheWeapon) {
  for (const bool pellets : {false, true}) {
    SCOPED_TRACE(pellets ? "pellets" : "beam");
    Rig r;
    r.Ready();
    if (pellets) r.Step("0");
    r.StepTo(50);
    r.NextCanAt(90);
    r.Step(" ");
    ASSERT_EQ(r.S().cans.size(), 1u);
    int frames = 0;
    while (!r.S().cans.empty() && frames++ < 40) ASSERT_EQ(r.Step(), Outcome::Playing);
    EXPECT_TRUE(r.S().cans.empty());
    EXPECT_EQ(r.S().score, 50);
    ASSERT_EQ(r.S().explosions.size(), 1u);
    // The explosion shows for seven frames and rises.
    const int y = r.S().explosions[0].y;
    for (int i = 0; i < 6; ++i) {
      r.Step();
      ASSERT_EQ(r.S().explosions.size(), 1u) << i;
    }
    EXPECT_EQ(r.S().explosions[0].y, y - 30);
    r.Step();
    EXPECT_TRUE(r.S().explosions.empty());
  }
}

TEST(Shooter, FiveAndKeysThatAreNoCommandStopTheShip) {
  const struct {
    const char* label;
    Key key;
    bool pellets;
    bool stops;
  } cases[] = {
      {"5", "5", false, true},           {"keypad 5", keys::kKeypad5, false, true}, {"letter", "k", false, true},
      {"x", "x", false, true},           {"Enter", keys::kEnter, false, true},      {"no key", "", false, false},
      {"space with beam", " ", false, false}, {"space with pellets", " ", true, false}, {"0", "0", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Rig r;
    r.Ready();
    if (c.pellets) r.Step("0");
    r.Step("6");
    EXPECT_EQ(r.S().shipX, 87);
    r.Step(c.key);
    EXPECT_EQ(r.S().shipX, c.stops ? 87 : 94);
  }
}

TEST(Shooter, ShipStaysOnTheScreen) {
  const struct {
    Key key;
    int x, y;
  } cases[] = {{"4", 0, 0}, {"8", 80, 0}, {"6", 600, 0}, {"2", 80, 249}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Rig r;
    r.Ready();
    r.Step(c.key);
    for (int i = 0; i < 90; ++i) r.Step();
    EXPECT_EQ(r.S().shipX, c.x);
    EXPECT_EQ(r.S().shipY, c.y);
  }
}

TEST(Shooter, CansCycleThroughTheirSevenPictures) {
  Rig r;
  r.Ready();
  std::string seen;
  for (int i = 0; i < 26; ++i) {
    seen += std::to_string(static_cast<int>(r.game.CanSprite()) - static_cast<int>(Sprite::Meat1) + 1);
    r.Step();
  }
  EXPECT_EQ(seen, "2" "1111" "3333" "4444" "5555" "4444" "3333" "2");
}

// Cans far from the ship: wave 1 grows to 8 cans at once, wave 2 to 5, and
// then the preview ends.
TEST(Shooter, WavesGrowToEightAndFiveThenThePreviewEnds) {
  Rig r;
  r.Ready();
  int mostInWave[3] = {0, 0, 0};
  int spawns[3] = {0, 0, 0};
  Outcome last = Outcome::Playing;
  for (int frame = 0; frame < 20000 && last == Outcome::Playing; ++frame) {
    const ShooterState& s = r.S();
    if (s.frame >= 50 && static_cast<int>(s.cans.size()) < s.waveSize) {
      ++spawns[s.wave];
      if (s.wave == 1) r.rng.ScriptDraws({600});
      else r.rng.ScriptDraws({1, 278, 11});  // from the right, low, fast
    }
    last = r.Step();
    mostInWave[r.S().wave] = std::max(mostInWave[r.S().wave], static_cast<int>(r.S().cans.size()));
    if (last == Outcome::Playing && r.S().wave == 2) {
      EXPECT_LE(r.S().waveSize, 5);
    }
    for (const Can& can : r.S().cans) ASSERT_TRUE(can.y >= 0 && can.y <= 330) << can.y;
  }
  ASSERT_EQ(last, Outcome::PreviewOver);
  EXPECT_EQ(mostInWave[1], 8);
  EXPECT_EQ(mostInWave[2], 5);
  EXPECT_EQ(spawns[1], 8 * 31);
  EXPECT_EQ(spawns[2], 5 * 16);
  EXPECT_EQ(r.S().shipsLeft, 9);

  r.fe.Press("k");
  r.game.EndOfPreview();
  EXPECT_TRUE(ShowsText(r.fe.LastGraphics(), 13, 32, "End Of Preview!"));
  EXPECT_TRUE(r.fe.ScriptDone());
}

// Wave 2 cans wander up and down; the screen's edges hold them.
TEST(Shooter, SecondWaveCansStayInsideTheScreen) {
  for (const int startY : {10, 278}) {
    SCOPED_TRACE(startY);
    Rig r;
    r.Ready();
    // Straight into the second wave: 8 x 31 first-wave spawns.
    while (r.S().wave == 1) {
      if (r.S().frame >= 50 && static_cast<int>(r.S().cans.size()) < r.S().waveSize) r.rng.ScriptDraws({600});
      ASSERT_EQ(r.Step(), Outcome::Playing);
    }
    const int walk = startY == 10 ? -5 : 4;  // always towards the edge
    int lowest = 1000, highest = -1000;
    for (int i = 0; i < 80; ++i) {
      // This frame's draws in order: a new can (from the right, slow), then
      // each can's step up or down; the stars take unscripted ones.
      const bool spawning = static_cast<int>(r.S().cans.size()) < r.S().waveSize;
      if (spawning) r.rng.ScriptDraws({1, startY, 2});
      for (std::size_t c = 0; c < r.S().cans.size() + (spawning ? 1u : 0u); ++c) r.rng.ScriptDraws({walk});
      ASSERT_EQ(r.Step(), Outcome::Playing);
      ASSERT_EQ(r.rng.ScriptLeft(), 0u);
      for (const Can& can : r.S().cans) lowest = std::min(lowest, can.y), highest = std::max(highest, can.y);
    }
    if (startY == 10) EXPECT_EQ(lowest, 0);
    else EXPECT_EQ(highest, 330);
  }
}

TEST(Shooter, ALostShipDrawsFiftyGreenLinesAndTheShipsThatRemain) {
  Rig r;
  r.Ready();
  r.StepTo(50);
  r.NextCanAt(80);
  Outcome o = Outcome::Playing;
  while (o == Outcome::Playing) o = r.Step();
  ASSERT_EQ(o, Outcome::ShipHit);
  EXPECT_EQ(r.S().frame, 100);
  const int scoreBefore = r.S().score;
  ASSERT_TRUE(r.game.LoseShip());
  const GraphicsScreen& shown = r.fe.LastGraphics();
  EXPECT_TRUE(ShowsText(shown, 12, 32, " 8 ships remain!"));
  int green = 0;
  for (int y = 0; y < 199; ++y)
    for (int x = 0; x < 319; ++x) green += shown.Pixel(x, y) == 2;
  EXPECT_GT(green, 1000);
  // A new life: the ship home, nothing on the screen, the wave carried on.
  const ShooterState& s = r.S();
  EXPECT_EQ(s.shipsLeft, 8);
  EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(s.shipX, 80);
  EXPECT_TRUE(s.cans.empty());
  EXPECT_EQ(s.beamHead, 0);
  EXPECT_EQ(s.score, scoreBefore);
  EXPECT_EQ(s.spawnCounter, 1);
  EXPECT_EQ(r.m.Graphics().Pixel(300, 200), 0);
}

TEST(Shooter, TheNinthLostShipEndsTheGame) {
  Rig r;
  r.Ready();
  for (int ship = 1; ship <= 9; ++ship) {
    SCOPED_TRACE(ship);
    r.StepTo(50);
    r.NextCanAt(80);
    Outcome o = Outcome::Playing;
    while (o == Outcome::Playing) o = r.Step();
    ASSERT_EQ(o, Outcome::ShipHit);
    EXPECT_EQ(r.game.LoseShip(), ship < 9);
  }
  EXPECT_EQ(r.S().shipsLeft, 0);
  r.game.GameOver();
  EXPECT_TRUE(ShowsText(r.fe.LastGraphics(), 10, 36, "GAME OVER"));
  EXPECT_TRUE(ShowsText(r.fe.LastGraphics(), 11, 35, "SCORE: 0 "));
}

// Fire held as the last ship goes: the keys typed in the fight are dropped,
// so the score stays its three seconds; a key pressed while it shows still
// ends it at once.
TEST(Shooter, TheScoreIgnoresKeysTypedBeforeIt) {
  struct Case {
    const char* what;
    bool pressedDuringScore;
    double shown;
  };
  for (const Case& c : {Case{"fire held", false, 3.0}, Case{"a key during the score", true, 1.0}}) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.Ready();
    r.fe.TypeAhead(std::string(20, ' '));
    const double start = r.fe.VirtualTime();
    if (c.pressedDuringScore) r.fe.Press("k", HeadlessFrontEnd::Arrival::AtTime, start + 1.0);
    r.game.GameOver();
    EXPECT_TRUE(ShowsText(r.fe.LastGraphics(), 10, 36, "GAME OVER"));
    EXPECT_NEAR(r.fe.VirtualTime() - start, c.shown, 1e-9);
    EXPECT_TRUE(r.fe.ScriptDone());
  }
}

TEST(Shooter, AfterTheFirstStarThePictureScrollsEveryFrame) {
  Rig r;
  r.Ready();
  const auto scrolls = [&] { return r.m.Graphics().Scrolls(); };
  r.rng.ScriptDraws({0});
  r.Step();
  EXPECT_EQ(scrolls(), 0u);
  r.rng.ScriptDraws({2, 1, 78});
  r.Step();
  EXPECT_EQ(scrolls(), 1u);
  for (int i = 0; i < 3; ++i) {
    r.rng.ScriptDraws({0});
    r.Step();
  }
  EXPECT_EQ(scrolls(), 4u);
  // A star printed on row 23 has moved up a row by the end of its frame.
  r.rng.ScriptDraws({1, 40});
  r.Step();
  EXPECT_TRUE(ShowsText(r.m.Graphics(), 22, 40, "."));
}

// Each frame waits a quarter of the game speed, in counting-loop units.
// Sixty frames a second at the fastest speed, thirty at the middle one,
// fifteen at the slowest.
TEST(Shooter, EachFrameLastsTheGameSpeedsFrame) {
  const auto frameSeconds = [](float speed) {
    Rig r;
    r.ctx.SpeedDelay = speed;
    r.Ready();
    r.Step();
    const double start = r.fe.VirtualTime();
    r.Step();
    return r.fe.VirtualTime() - start;
  };
  EXPECT_NEAR(frameSeconds(0), 1.0 / 60, 1e-9);
  EXPECT_NEAR(frameSeconds(8000), 1.0 / 30, 1e-9);
  EXPECT_NEAR(frameSeconds(16000), 1.0 / 15, 1e-9);
}

// --- the whole game through PlayMeatzapper ---------------------------------

struct Game : MeatzapperGame {
  void Play() {
    if (!PlayToTheEnd()) ADD_FAILURE() << "the shooter waited for a key the script does not have";
  }
};

TEST(MeatzapperGame, InstructionsAttackAndQLeavesAtOnce) {
  Game g;
  bool sawAttack = false;
  g.fe.Press("k");  // the instructions
  g.fe.Then([&] {
    sawAttack = ShowsText(g.fe.LastGraphics(), 11, 36, "ATTACK!!!") && ShowsText(g.fe.LastGraphics(), 13, 37, "Stage 1");
  });
  g.fe.Press("k");
  g.fe.Press("q", HeadlessFrontEnd::Arrival::AtTime, g.fe.VirtualTime() + 5);
  g.Play();
  EXPECT_TRUE(g.fe.ScriptDone());
  EXPECT_TRUE(sawAttack);

  const TextScreen& intro = g.fe.WaitScreens().at(0);
  EXPECT_EQ(intro.TextAt(5, 29, 21), "Meatzapper II Preview");
  EXPECT_EQ(intro.At(5, 29).fg, 13);
  EXPECT_EQ(intro.RowText(7).substr(0, 10), "     This ");
  EXPECT_EQ(intro.RowText(13).substr(0, 47), "     CONTROL PAD: Move Ship (Press 5 to stop)  ");
  EXPECT_EQ(intro.At(13, 6).fg, 14);
  EXPECT_EQ(intro.RowText(17).substr(0, 16), "     Q: Quit gam");
  EXPECT_EQ(intro.TextAt(19, 1, 16), "Press any key...");
  EXPECT_EQ(intro.At(19, 1).fg, 2);
  for (std::string_view line : kInstructionsParagraph) EXPECT_LT(line.size(), 80u) << line;
  // "q" went through no GAME OVER.
  EXPECT_FALSE(ShowsText(g.m.Graphics(), 10, 36, "GAME OVER"));
}

TEST(MeatzapperGame, LoadingFlashesEveryPictureOnTheScreen) {
  Game g;
  g.fe.Press("k");
  // The loader shows each picture before it clears the screen again; the
  // last one it showed is the pellet.
  Shooter game(g.ctx);
  game.ShowInstructions();
  const int before = g.fe.Presents();
  ASSERT_TRUE(game.LoadPictures());
  EXPECT_GE(g.fe.Presents() - before, kSpriteCount);
  const GraphicsScreen& last = g.fe.LastGraphics();
  const Picture& pellet = game.PictureOf(Sprite::Pellet);
  EXPECT_EQ(last.Capture(1, 1, 10, 10).pixels, pellet.pixels);
  for (const SpriteLayout& layout : kSprites) {
    const Picture& p = game.PictureOf(layout.sprite);
    EXPECT_EQ(p.width, layout.right - layout.left + 1) << layout.name;
    EXPECT_EQ(p.height, layout.bottom - layout.top + 1) << layout.name;
  }
}

TEST(MeatzapperGame, PlayedWithoutKeysItEndsInGameOverWithTheScore) {
  Game g;
  g.fe.Press("k").Press("k");
  g.Play();
  const GraphicsScreen& shown = g.fe.LastGraphics();
  EXPECT_TRUE(ShowsText(shown, 10, 36, "GAME OVER"));
  EXPECT_TRUE(ShowsText(shown, 11, 35, "SCORE: 0 "));
}

struct BadFileCase {
  const char* label;
  std::function<void(const std::filesystem::path&)> make;
  const char* message;
};

TEST(MeatzapperGame, AMissingOrDamagedSpriteFileGetsAMessageAndTheMenu) {
  std::ifstream in(std::filesystem::path(MZ2_DATA_DIR) / "mz2.spr", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto write = [](const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p / "mz2.spr", std::ios::binary) << text;
  };
  const BadFileCase cases[] = {
      {"missing", [](const std::filesystem::path&) {}, "mz2.spr is missing: the shooter has no pictures without it."},
      {"no BOOM3", [&](const auto& p) {
         std::string t = good;
         t.replace(t.find("BOOM3"), 5, "BOOMX");
         write(p, t);
       }, "mz2.spr has no picture \"BOOM3\"."},
      {"cut short", [&](const auto& p) { write(p, good.substr(0, good.find("MEAT3") + 50)); },
       "mz2.spr ends in the middle of the picture \"MEAT3\"."},
      {"garbled", [&](const auto& p) {
         std::string t = good;
         t[t.find("SHIP2") + 20] = '#';
         write(p, t);
       }, "mz2.spr: the picture \"SHIP2\" has a bad colour \"#\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto dir = std::filesystem::path(::testing::TempDir()) / "mz2_game" / c.label;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    c.make(dir);
    Game g;
    g.ctx.dataFolders = {dir};
    g.fe.Press("k").Press("k");
    g.Play();
    EXPECT_TRUE(g.fe.ScriptDone());
    EXPECT_EQ(test::MessageBoxText(g.fe.LastScreen()).value_or("(no box)"), c.message);
    EXPECT_EQ(g.m.ActiveScreen(), ScreenMode::Text);
  }
}

TEST(MeatzapperGame, WithoutPixelsItSaysSoInOneMessage) {
  Game g;
  g.fe.WithAbilities({false, false});
  g.fe.Press("k");
  g.Play();
  EXPECT_TRUE(g.fe.ScriptDone());
  EXPECT_EQ(test::MessageBoxText(g.fe.LastScreen()).value_or("(no box)"),
            "Meatzapper II needs the window or a terminal that shows pictures.");
}

}  // namespace
}  // namespace gf::arcade
