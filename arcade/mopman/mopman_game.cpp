// The two levels, frame by frame, and the mopman's death.
#include "arcade/mopman/mopman_game.h"

#include <algorithm>
#include <array>

#include "arcade/pad_keys.h"

namespace gf::arcade::mopman {
namespace {

constexpr int kPadColour = 4;
constexpr int kSlabColour = 7;
// The level-2 slabs' colour as the program asks for it; the 16-colour
// screen keeps its low four bits.
constexpr int kLevel2SlabColour = 33;

constexpr std::array<int, 4> kFloors = {45, 85, 125, 165};

struct Pad {
  int x, y;
};
constexpr std::array<Pad, 3> kPads = {{{8, 100}, {137, 140}, {220, 180}}};

constexpr std::array<std::string_view, 8> kLevel1Tune = {"MLl64o3d", "o2a", "o3f", "d", "e", "o2a", "b", "o3c+"};

constexpr std::array<std::string_view, 32> kLevel2Tune = {
    "MLl50o4c", "o3d", "b",   "d",   "f+",  "d",    "g",   "d",    "o4c", "o3e",  "o4c",
    "o3e",      "o4c", "o3e", "o3b", "o3e", "MLl50o4c", "o3e", "b", "o3e", "f+",  "o3e",
    "g",        "o3e", "o4c", "o3f+", "o4c", "o3f+", "o4c", "o3f+", "o3b", "o3f+"};

int FloorIndex(int y) {
  for (int i = 0; i < 4; ++i)
    if (kFloors[static_cast<std::size_t>(i)] == y) return i;
  return -1;
}

}  // namespace

std::string LevelKey(const Key& key, int level) {
  const Key digit = PadDigit(key);
  // Level 1 has no way down: Down stands still there.
  if (level == 1 && digit == "2") return "5";
  return digit;
}

std::string_view Level1Note(int step) { return kLevel1Tune[static_cast<std::size_t>(step - 1)]; }
std::string_view Level2Note(int step) { return kLevel2Tune[static_cast<std::size_t>(step - 1)]; }

void MopmanGame::Beep(double hertz, double ticks) {
  if (s_.sound) c_.m.Sound(hertz, ticks);
}

void MopmanGame::Step(double waits, const std::function<void()>& sound) {
  pacer_.Frame(waits * SpeedWaitSeconds(c_.SpeedDelay), s_.sound ? sound : nullptr);
}

void MopmanGame::ToneStep(double waits, double hertz, double ticks) {
  Step(waits, [&] { c_.m.Sound(hertz, ticks); });
}

FrameOutcome MopmanGame::Finish(FrameOutcome outcome) {
  if (afterFrame) afterFrame(*this);
  return outcome;
}

// --- the mopman -----------------------------------------------------------

void MopmanGame::DrawFigure() {
  if (figureShown_) EraseFigure();
  Pose pose = s_.jump > 0 ? Pose::Jumping
              : s_.movement == "5" ? Pose::Standing
              : s_.walkFrame == 1  ? Pose::Walking1
                                   : Pose::Walking2;
  drawn_ = {s_.x, s_.y, pose};
  DrawMopman(c_.m.Graphics(), drawn_);
  figureShown_ = true;
}

void MopmanGame::EraseFigure() {
  if (!figureShown_) return;
  DrawMopman(c_.m.Graphics(), drawn_, 0);
  figureShown_ = false;
}

// --- level 1 --------------------------------------------------------------

void MopmanGame::DrawLevel1Floors(bool thicken) {
  GraphicsScreen& g = c_.m.Graphics();
  const auto outline = [&](std::initializer_list<std::array<int, 2>> corners) {
    const std::array<int, 2>* last = nullptr;
    for (const auto& p : corners) {
      if (last) g.Line((*last)[0], (*last)[1], p[0], p[1], kSlabColour);
      last = &p;
    }
    g.Line((*last)[0], (*last)[1], corners.begin()[0][0], corners.begin()[0][1], kSlabColour);
  };
  outline({{0, 175}, {75, 175}, {85, 185}, {10, 185}});
  outline({{120, 175}, {310, 175}, {320, 185}, {130, 185}});
  outline({{130, 134}, {215, 134}, {225, 144}, {140, 144}});
  outline({{0, 93}, {135, 93}, {146, 104}, {11, 104}});
  // The top floor's back edge stops where the exit opens.
  g.Line(0, 53, 61, 53, kSlabColour);
  g.Line(85, 53, 96, 64, kSlabColour);
  g.Line(96, 64, 11, 64, kSlabColour);
  g.Line(11, 64, 0, 53, kSlabColour);
  // The ground's right slab's left edge is thickened every frame, as the
  // mopman walks past it at the pit.
  for (int l = 175; l <= 177; ++l) g.Line(120, l, 130, l + 10, kSlabColour);
  if (!thicken) return;
  const auto edges = [&](int x0, int top, int dx, int right) {
    for (int l = top; l <= top + 2; ++l) {
      g.Line(x0, l, x0 + dx, l + dx, kSlabColour);
      g.Line(x0 + dx, l + dx, right, l + dx, kSlabColour);
    }
  };
  edges(0, 175, 10, 85);
  edges(120, 175, 10, 320);
  edges(130, 134, 10, 225);
  edges(0, 93, 11, 146);
  edges(0, 53, 11, 96);
}

void MopmanGame::DrawPads() {
  GraphicsScreen& g = c_.m.Graphics();
  for (const Pad& p : kPads)
    for (int i = p.x; i <= p.x + 5; ++i) g.Line(i - 2, p.y - 2, i + 2, p.y + 2, kPadColour);
}

void MopmanGame::DrawRope1(int colour) { c_.m.Graphics().Line(105, 140, s_.ropeEnd, 170, colour); }

void MopmanGame::DrawCreatures1(int colour) {
  DrawCreatureA(c_.m.Graphics(), s_.creatureA, colour < 0 ? 11 : colour);
  DrawCreatureB(c_.m.Graphics(), s_.creatureB, colour < 0 ? 13 : colour);
}

// A level starts from fresh values; the lives, the sound and the tune's
// place go on from the level before.
void MopmanGame::FreshLevel(int level) {
  const int lives = s_.lives;
  const bool sound = s_.sound;
  const int step = s_.musicStep;
  s_ = MopmanState{};
  s_.lives = lives;
  s_.sound = sound;
  s_.musicStep = step;
  s_.level = level;
}

void MopmanGame::StartLevel1() {
  FreshLevel(1);
  figureShown_ = false;

  GraphicsScreen& g = c_.m.Graphics();
  g.Cls();
  DrawLevel1Floors(true);
  DrawPads();
  // The exit: a dark opening in the top floor's back wall.
  for (int l = 48; l <= 51; ++l) g.FilledBox(l + 13, l, l + 33, l + 9, 8);
  g.Line(61, 48, 66, 52, 0);
  g.FilledBox(65, 52, 85, 61, 8);
  g.Line(85, 52, 65, 52, 0);
  g.Line(65, 52, 65, 61, 0);
  g.Line(90, 140, 120, 140, 15);  // the beam the rope hangs from
  DrawRope1(2);
  for (int x = 310; x <= 320; ++x) g.Line(x, 40, x, 65, 1);
  DrawFigure();
}

bool MopmanGame::Level1Deadly() const {
  const bool ropeUnderFoot = s_.x < s_.ropeEnd && s_.ropeEnd < s_.x + 7;
  if (!ropeUnderFoot) {
    if (s_.y == 165 && s_.x > 80 && s_.x < 125 && s_.jump == 0 && !s_.riding) return true;  // the pit
    if (s_.y == 125 && (s_.x > 225 || s_.x < 128)) return true;
  }
  if (s_.y == 85 && s_.x > 140) return true;
  const auto touches = [&](int creature) { return s_.x + 7 > creature && s_.x - 5 < creature; };
  if (s_.y == 45 && s_.jump == 0 && touches(s_.creatureA)) return true;
  if (s_.y == 85 && s_.jump == 0 && touches(s_.creatureB)) return true;
  return false;
}

FrameOutcome MopmanGame::Level1Frame() {
  DrawCreatures1(-1);
  // With sound the note stands in for the first of the frame's two waits.
  pacer_.Frame(2 * SpeedWaitSeconds(c_.SpeedDelay), [&] {
    if (!s_.sound) return;
    c_.m.Play(Level1Note(s_.musicStep));
    s_.musicStep = s_.musicStep % 8 + 1;
  });

  const std::string key = LevelKey(c_.m.InKeyUnshown(), 1);
  if (key == "5") EraseFigure();
  if (!key.empty() && key != " ") s_.movement = key;
  if (key == " ") {
    if (s_.jump > 0) {
      s_.jump = 0;
      Beep(50, 1);
    } else {
      s_.jump = 1;
      Beep(580, 1);
      Beep(600, 1);
    }
    if (s_.riding) {
      s_.riding = false;
      s_.movement = "6";
    }
  }

  EraseFigure();
  if (s_.movement == "5") s_.walkFrame = 1;
  else if (s_.movement == "4") s_.x -= 5;
  else if (s_.movement == "6") s_.x += 5;
  else if (s_.movement == "8") {
    // Only the red pads lift him, and only one floor up.
    const bool onPad = (s_.y == 165 && s_.x > 208 && s_.x < 227) || (s_.y == 125 && s_.x < 152) ||
                       (s_.y == 85 && s_.x > 0 && s_.x < 17);
    if (onPad) s_.y -= 40;
    s_.movement = "5";
    s_.walkFrame = 1;
  }

  DrawLevel1Floors(false);
  DrawPads();
  DrawFigure();
  if (s_.movement != "5") s_.walkFrame = 3 - s_.walkFrame;

  FrameOutcome outcome = FrameOutcome::Playing;
  if (Level1Deadly()) outcome = FrameOutcome::Died;
  else if (s_.y == 45 && s_.x > 63) outcome = FrameOutcome::Won;

  if (outcome == FrameOutcome::Playing) {
    DrawRope1(0);
    s_.ropeEnd += 2 * s_.ropeDirection;
    if (s_.ropeDirection < 0 && s_.ropeEnd < 86) s_.ropeDirection = 1;
    else if (s_.ropeDirection > 0 && s_.ropeEnd > 120) s_.ropeDirection = -1;
    DrawRope1(2);

    if (s_.jump > 0 && ++s_.jump == 3) {
      s_.jump = 0;
      EraseFigure();
    }
    if (s_.riding) {
      EraseFigure();
      s_.x = s_.ropeEnd - 3;
      DrawFigure();
      s_.movement = "5";
    }
    if (s_.x < s_.ropeEnd && s_.ropeEnd < s_.x + 7 && s_.y > 140 && s_.jump == 0) s_.riding = true;

    DrawCreatures1(0);
    s_.creatureA -= 4;
    if (s_.creatureA < 5) s_.creatureA = 52;
    s_.creatureB += 4;
    if (s_.creatureB > 130) s_.creatureB = 5;
  }
  return Finish(outcome);
}

void MopmanGame::Level1End() {
  DrawFigure();
  GraphicsScreen& g = c_.m.Graphics();
  for (int column = 65; column <= 321; ++column) {
    g.FilledBox(column, 50, column + 20, 59, 7);
    ToneStep(1, 270, 1);
    g.FilledBox(column, 50, column + 20, 59, 0);
  }
}

// --- level 2 --------------------------------------------------------------

void MopmanGame::DrawLevel2Fixtures() {
  GraphicsScreen& g = c_.m.Graphics();
  for (int slab : {60, 140, 180}) g.FilledBox(0, slab, 319, slab + 3, kLevel2SlabColour);
  g.FilledBox(0, 100, 140, 103, kLevel2SlabColour);
  g.FilledBox(180, 100, 319, 103, kLevel2SlabColour);
  g.FilledBox(150, 10, 170, 20, 7);  // the machine
}

void MopmanGame::DrawSwitchesAndWires() {
  GraphicsScreen& g = c_.m.Graphics();
  // The shaft: two green uprights with rungs.
  g.Line(15, 60, 15, 180, 2);
  g.Line(20, 60, 20, 180, 2);
  for (int rung = 64; rung < 180; rung += 8) g.Line(15, rung, 20, rung, 2);
  for (std::size_t i = 0; i < 4; ++i) {
    const int y = kFloors[i];
    g.FilledBox(295, y + 10, 300, y + 20, 5);
    if (!s_.switches[i]) g.Line(170, 20, 298, y + 10, 14);
  }
}

void MopmanGame::DrawBlocks(int colour) {
  GraphicsScreen& g = c_.m.Graphics();
  for (int top : {55, 135, 175}) g.FilledBox(s_.block, top, s_.block + 5, top + 4, colour);
}

void MopmanGame::DrawRope2(int colour) { c_.m.Graphics().Line(160, 61, s_.ropeEnd, 95, colour); }

void MopmanGame::StartLevel2() {
  FreshLevel(2);
  s_.x = 25;
  s_.block = 260;
  s_.ropeEnd = 160;
  s_.ropeDirection = -1;
  figureShown_ = false;
  c_.m.Graphics().Cls();
  DrawLevel2Fixtures();
}

FrameOutcome MopmanGame::Level2Frame() {
  DrawSwitchesAndWires();
  DrawFigure();
  DrawBlocks(1);
  DrawRope2(2);
  pacer_.Frame(SpeedWaitSeconds(c_.SpeedDelay) + kLevel2OwnSeconds, [&] {
    if (!s_.sound) return;
    c_.m.Play(Level2Note(s_.musicStep));
    s_.musicStep = s_.musicStep % 32 + 1;
  });

  std::string key = LevelKey(c_.m.InKeyUnshown(), 2);
  if (key == "5") EraseFigure();
  // The elevator: only inside the shaft, and not past the top or the ground.
  if (key == "8" || key == "2") {
    const bool inShaft = s_.x > 10 && s_.x < 20;
    if (inShaft && key == "8" && s_.y > kTopFloor) s_.y -= 40;
    if (inShaft && key == "2" && s_.y < kGroundFloor) s_.y += 40;
    key = "5";
    EraseFigure();
  }
  if (key == " ") {
    if (s_.riding) {
      s_.riding = false;
      s_.movement = s_.ropeDirection > 0 ? "6" : "4";
    } else if (s_.jump == 0) {
      s_.jump = 1;
      Beep(580, 1);
      Beep(600, 1);
    } else {
      s_.jump = 0;
      Beep(50, 1);
    }
  } else if (!key.empty()) {
    s_.movement = key;
  }

  EraseFigure();
  if (s_.movement == "6") s_.x += 5;
  else if (s_.movement == "4") s_.x -= 5;
  if (s_.movement == "5") s_.walkFrame = 1;
  else s_.walkFrame = 3 - s_.walkFrame;
  DrawFigure();

  if (s_.jump == 0) {
    const bool touchesBlock = s_.x + 5 > s_.block && s_.x - 5 < s_.block + 5;
    if (s_.y != 85 && touchesBlock) return Finish(FrameOutcome::Died);
    if (s_.y == 85 && s_.x > 140 && s_.x < 180) {
      // Over the gap he hangs on the rope if it is at hand, else he falls.
      if (s_.x - 3 < s_.ropeEnd && s_.ropeEnd < s_.x + 7) s_.riding = true;
      else return Finish(FrameOutcome::Died);
    }
  }
  if (s_.riding) {
    s_.x = s_.ropeEnd - 3;
    DrawFigure();
  }
  if (s_.x > 290 && s_.x < 300) {
    const std::size_t floor = static_cast<std::size_t>(FloorIndex(s_.y));
    if (!s_.switches[floor]) {
      s_.switches[floor] = true;
      c_.m.Graphics().Line(170, 20, 298, s_.y + 10, 0);
    }
  }
  if (std::all_of(s_.switches.begin(), s_.switches.end(), [](bool on) { return on; }))
    return Finish(FrameOutcome::Won);

  DrawBlocks(0);
  DrawRope2(0);
  s_.ropeEnd += s_.ropeDirection;
  if (s_.ropeEnd < 140) s_.ropeDirection = 1;
  else if (s_.ropeEnd > 180) s_.ropeDirection = -1;
  s_.block += c_.rng.Between(0, 1) == 0 ? -2 : 2;
  if (s_.jump > 0 && ++s_.jump > 4) s_.jump = 0;
  return Finish(FrameOutcome::Playing);
}

// --- death ----------------------------------------------------------------

bool MopmanGame::Death() {
  EraseFigure();
  GraphicsScreen& g = c_.m.Graphics();
  // He drops off the bottom of the screen with a falling whistle.
  double hertz = 500;
  for (int y = s_.y; y <= 230; ++y) {
    const bool flicker = (y - s_.y) % 2 == 1;
    DrawDyingMopman(g, s_.x, y, flicker, false);
    ToneStep(2, hertz, 2);
    DrawDyingMopman(g, s_.x, y, flicker, true);
    hertz = std::max(hertz - 2.5, 37.0);
  }
  whistleHertz_ = hertz;
  --s_.lives;
  return s_.lives > 0;
}

}  // namespace gf::arcade::mopman
