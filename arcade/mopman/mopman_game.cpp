// SPDX-License-Identifier: GPL-3.0-or-later
// The two levels, frame by frame, and the mopman's death.
#include "arcade/mopman/mopman_game.h"

#include <algorithm>
#include <array>

#include "arcade/pad_keys.h"

namespace gf::arcade::mopman {
namespace {

// Runs levels 1 and 2 one frame at a time, and the fall that costs a life. StartLevel1 or
// StartLevel2 must come before that level's frames: it resets the shared state s_ and paints the
// scenery. A frame then draws, waits through the pacer, reads one key, moves the mopman, tests for
// death and success, and moves the hazards last. Moving things are rubbed out in colour 0 at their
// old place before their position changes. The outcome goes back to the caller, which has to act
// on it.
constexpr int kPadColour = 4;
constexpr int kSlabColour = 7;
// The level-2 slabs' colour as the program asks for it; the 16-colour
// screen keeps its low four bits.
constexpr int kLevel2SlabColour = 33;


// One string is played per frame, in the notation of BASIC's PLAY. Later strings such as "d" name
// no octave or length and rely on what earlier ones set, so the order matters.
constexpr std::array<std::string_view, 8> kLevel1Tune = {"MLl64o3d", "o2a", "o3f", "d", "e", "o2a", "b", "o3c+"};

constexpr std::array<std::string_view, 32> kLevel2Tune = {
    "MLl50o4c", "o3d", "b",   "d",   "f+",  "d",    "g",   "d",    "o4c", "o3e",  "o4c",
    "o3e",      "o4c", "o3e", "o3b", "o3e", "MLl50o4c", "o3e", "b", "o3e", "f+",  "o3e",
    "g",        "o3e", "o4c", "o3f+", "o4c", "o3f+", "o4c", "o3f+", "o3b", "o3f+"};

// Gives -1 unless y is exactly a floor's value. Level2Frame uses the result as an index without a
// test, so s_.y has to be on a floor there.
int FloorIndex(int y) {
  for (int i = 0; i < 4; ++i)
    if (kFloors[static_cast<std::size_t>(i)] == y) return i;
  return -1;
}

// One step of a beat: on, and back to its restart once past its end.
int Pace(const Beat& beat, int at) {
  // The end itself is still a valid place: with step 2, end 10 and restart 0, 8 goes to 10 and 10
  // goes to 0.
  at += beat.step;
  const bool past = beat.step < 0 ? at < beat.end : at > beat.end;
  return past ? beat.restart : at;
}

// A rope's free end one step on; it turns once past either end.
void Swing(int& end, int& direction, const Span& sweep, int step) {
  // The end may overshoot before it turns: with after at 10 and step 4, going left from 12 reaches
  // 8, and the next call gives 12. Testing the direction too keeps an end that is still outside
  // from turning back again.
  end += step * direction;
  if (direction < 0 && end < sweep.after) direction = 1;
  else if (direction > 0 && end > sweep.before) direction = -1;
}

}  // namespace

std::string LevelKey(const Key& key, int level) {
  const Key digit = PadDigit(key);
  // Level 1 has no way down: Down stands still there.
  if (level == 1 && digit == "2") return "5";
  return digit;
}

// Steps count from 1 and are not checked: 1 to 8 here, 1 to 32 for Level2Note.
std::string_view Level1Note(int step) { return kLevel1Tune[static_cast<std::size_t>(step - 1)]; }
std::string_view Level2Note(int step) { return kLevel2Tune[static_cast<std::size_t>(step - 1)]; }

void MopmanGame::Beep(double hertz, double ticks) {
  if (s_.sound) c_.m.Sound(hertz, ticks);
}

void MopmanGame::Step(double waits, const std::function<void()>& sound) {
  // Waits are in units of SpeedWaitSeconds, so SpeedDelay scales them all. With the sound off the
  // pacer gets an empty function and the same wait.
  pacer_.Frame(waits * SpeedWaitSeconds(c_.SpeedDelay), s_.sound ? sound : nullptr);
}

void MopmanGame::ToneStep(double waits, double hertz, double ticks) {
  // The lambda holds references to this call's arguments, so it must be run before the call
  // returns.
  Step(waits, [&] { c_.m.Sound(hertz, ticks); });
}

// Each return from a level frame passes through here, so afterFrame also sees the frame in which
// he dies or wins.
FrameOutcome MopmanGame::Finish(FrameOutcome outcome) {
  if (afterFrame) afterFrame(*this);
  return outcome;
}

// --- the mopman -----------------------------------------------------------

void MopmanGame::DrawFigure() {
  // drawn_ holds the place and pose last put on the screen. s_ may have moved on since, so the old
  // figure has to be rubbed out from drawn_.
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
  // The frames erase twice when key 5 is read; the flag makes the second call do nothing.
  if (!figureShown_) return;
  DrawMopman(c_.m.Graphics(), drawn_, 0);
  figureShown_ = false;
}

// --- level 1 --------------------------------------------------------------

void MopmanGame::DrawLevel1Floors(bool thicken) {
  GraphicsScreen& g = c_.m.Graphics();
  // Back edge, right edge, front edge, left edge; the top floor's back
  // edge stops where the exit opens.
  const auto outline = [&](const Slab& s, int backEnd) {
    // The front edge lies depth pixels below and to the right of the back edge: left 10, right 50,
    // top 20 and depth 5 put it from (15, 25) to (55, 25).
    g.Line(s.left, s.top, backEnd, s.top, kSlabColour);
    g.Line(s.right, s.top, s.right + s.depth, s.top + s.depth, kSlabColour);
    g.Line(s.right + s.depth, s.top + s.depth, s.left + s.depth, s.top + s.depth, kSlabColour);
    g.Line(s.left + s.depth, s.top + s.depth, s.left, s.top, kSlabColour);
  };
  for (const Slab& s : kLevel1Slabs) outline(s, s.right);
  outline(kTopSlab, kExitGapLeft);
  // The thickened left and front edges: three lines deep.
  const auto thickenEdges = [&](const Slab& s, bool frontToo) {
    for (int l = s.top; l < s.top + 3; ++l) {
      g.Line(s.left, l, s.left + s.depth, l + s.depth, kSlabColour);
      if (frontToo) g.Line(s.left + s.depth, l + s.depth, s.right + s.depth, l + s.depth, kSlabColour);
    }
  };
  // The ground's right slab's left edge is thickened every frame, as the
  // mopman walks past it at the pit.
  thickenEdges(kLevel1Slabs[1], false);
  if (!thicken) return;
  for (const Slab& s : kLevel1Slabs) thickenEdges(s, true);
  thickenEdges(kTopSlab, true);
}

void MopmanGame::DrawPads() {
  GraphicsScreen& g = c_.m.Graphics();
  // Six diagonals side by side make a slanted patch five rows high, from p.x - 2 to p.x + 7.
  for (const Pad& p : kPads)
    for (int i = p.x; i <= p.x + 5; ++i) g.Line(i - 2, p.y - 2, i + 2, p.y + 2, kPadColour);
}

void MopmanGame::DrawRope1(int colour) { c_.m.Graphics().Line(kRopeTopX, kRopeTopY, s_.ropeEnd, kRopeFreeY, colour); }

void MopmanGame::DrawCreatures1(int colour) {
  DrawCreatureA(c_.m.Graphics(), s_.creatureA, colour < 0 ? 11 : colour);
  DrawCreatureB(c_.m.Graphics(), s_.creatureB, colour < 0 ? 13 : colour);
}

// A level starts from fresh values; the lives, the sound and the tune's
// place go on from the level before.
void MopmanGame::FreshLevel(int level) {
  // s_ is replaced whole, so anything else meant to outlast a level has to be saved and put back
  // here.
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
  // Cls wipes the old figure too. Were it still marked as shown, DrawFigure would rub out its old
  // place and cut into the new scenery.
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
  g.Line(kRopeTopX - 15, kRopeTopY, kRopeTopX + 15, kRopeTopY, 15);  // the beam the rope hangs from
  DrawRope1(2);
  for (int x = 310; x <= 320; ++x) g.Line(x, 40, x, 65, 1);
  DrawFigure();
}

// Strict on both sides: with x at 100, a rope end from 101 to 106 counts.
bool MopmanGame::RopeUnderFoot() const { return s_.x < s_.ropeEnd && s_.ropeEnd < s_.x + 7; }

// The rope underfoot lifts only the pit and middle-floor rules. A jump clears the pit and the
// creatures, but not the edge of the middle floor or the limit at kUnderTopEnd.
bool MopmanGame::Level1Deadly() const {
  if (!RopeUnderFoot()) {
    if (s_.y == kGroundFloor && kPit.Holds(s_.x) && s_.jump == 0 && !s_.riding) return true;
    if (s_.y == kFloors[2] && !kMiddleFloor.Holds(s_.x)) return true;
  }
  if (s_.y == kFloors[1] && s_.x > kUnderTopEnd) return true;
  const auto touches = [&](int creature) {
    return s_.x + kCreatureReachRight > creature && s_.x - kCreatureReachLeft < creature;
  };
  if (s_.y == kTopFloor && s_.jump == 0 && touches(s_.creatureA)) return true;
  if (s_.y == kFloors[1] && s_.jump == 0 && touches(s_.creatureB)) return true;
  return false;
}

FrameOutcome MopmanGame::Level1Frame() {
  // The creatures stay on the screen through the wait and are rubbed out at the frame's end, just
  // before they move. A frame that ends in death or at the exit leaves them standing.
  DrawCreatures1(-1);
  // With sound the note stands in for the first of the frame's two waits.
  pacer_.Frame(2 * SpeedWaitSeconds(c_.SpeedDelay), [&] {
    if (!s_.sound) return;
    c_.m.Play(Level1Note(s_.musicStep));
    s_.musicStep = s_.musicStep % 8 + 1;
  });

  const std::string key = LevelKey(c_.m.InKeyUnshown(), 1);
  if (key == "5") EraseFigure();
  // No key leaves the movement as it was, so one press of 4 or 6 keeps him walking until something
  // else changes it.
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
    // The same press has just started a jump, since he never rides while jumping. Until it ends,
    // the rope cannot catch him again and the pit cannot take him.
    if (s_.riding) {
      s_.riding = false;
      s_.movement = "6";
    }
  }

  EraseFigure();
  if (s_.movement == "5") s_.walkFrame = 1;
  else if (s_.movement == "4") s_.x -= kWalkStep;
  else if (s_.movement == "6") s_.x += kWalkStep;
  else if (s_.movement == "8") {
    // Only the red pads lift him, and only one floor up.
    const bool onPad = std::any_of(kPads.begin(), kPads.end(),
                                   [&](const Pad& p) { return s_.y == p.floor && p.lift.Holds(s_.x); });
    if (onPad) s_.y -= kFloorSpacing;
    // Up is spent at once, on a pad or not; left in place it would lift him again on a later frame
    // that found him on a pad.
    s_.movement = "5";
    s_.walkFrame = 1;
  }

  // Rubbing out the figure also takes the scenery under it, so floors and pads are drawn again,
  // and before him so that he stays in front.
  DrawLevel1Floors(false);
  DrawPads();
  DrawFigure();
  // 3 minus the frame swaps 1 and 2; the new pose shows at the next drawing.
  if (s_.movement != "5") s_.walkFrame = 3 - s_.walkFrame;

  FrameOutcome outcome = FrameOutcome::Playing;
  // Death is tested first and wins if both hold. The creatures have not moved yet, so the test
  // uses the places shown during the wait.
  if (Level1Deadly()) outcome = FrameOutcome::Died;
  else if (s_.y == kTopFloor && s_.x > kExitX) outcome = FrameOutcome::Won;

  if (outcome == FrameOutcome::Playing) {
    DrawRope1(0);
    Swing(s_.ropeEnd, s_.ropeDirection, kRopeSweep, kRopeStep);
    DrawRope1(2);

    // The count starts at 1 on the frame of the key press, so a limit of 5 would give five frames
    // of jump, that one included.
    if (s_.jump > 0 && ++s_.jump > kLevel1JumpFrames) {
      s_.jump = 0;
      EraseFigure();
    }
    if (s_.riding) {
      EraseFigure();
      // The rope's end sits over column 3, his spine, which keeps RopeUnderFoot true and the pit
      // harmless while he rides. Movement 5 stops him from walking off it.
      s_.x = s_.ropeEnd - 3;
      DrawFigure();
      s_.movement = "5";
    }
    // Tested after the carrying above, so a rope that catches him now first moves him in the next
    // frame.
    if (RopeUnderFoot() && s_.y > kRopeReachY && s_.jump == 0) s_.riding = true;

    DrawCreatures1(0);
    s_.creatureA = Pace(kCreatureA, s_.creatureA);
    s_.creatureB = Pace(kCreatureB, s_.creatureB);
  }
  return Finish(outcome);
}

void MopmanGame::Level1End() {
  DrawFigure();
  GraphicsScreen& g = c_.m.Graphics();
  // A box 21 columns wide slides right one column per wait, clearing rows 50 to 59 from column 65
  // to 341 as it goes.
  for (int column = 65; column <= 321; ++column) {
    g.FilledBox(column, 50, column + 20, 59, 7);
    ToneStep(1, 270, 1);
    g.FilledBox(column, 50, column + 20, 59, 0);
  }
}

// --- level 2 --------------------------------------------------------------

void MopmanGame::DrawLevel2Fixtures() {
  GraphicsScreen& g = c_.m.Graphics();
  for (int floor : kFloors) {
    // A floor's value is the y of the mopman's top edge when he stands there, so the slab is drawn
    // lower down.
    const int slab = floor + kSlabBelowFloor;
    if (floor == kGapFloor) {
      // The opening comes from the same kGap that Level2Frame tests for a fall; picture and rule
      // move together.
      g.FilledBox(0, slab, kGap.after, slab + 3, kLevel2SlabColour);
      g.FilledBox(kGap.before, slab, kScreenRight, slab + 3, kLevel2SlabColour);
    } else {
      g.FilledBox(0, slab, kScreenRight, slab + 3, kLevel2SlabColour);
    }
  }
  g.FilledBox(kMachineLeft, kMachineTop, kMachineRight, kMachineBottom, 7);
}

void MopmanGame::DrawSwitchesAndWires() {
  GraphicsScreen& g = c_.m.Graphics();
  // The shaft: two green uprights with rungs, from the top slab to the ground's.
  const int left = kShaft.after + 5, right = kShaft.before;
  const int top = kTopFloor + kSlabBelowFloor, bottom = kGroundFloor + kSlabBelowFloor;
  g.Line(left, top, left, bottom, 2);
  g.Line(right, top, right, bottom, 2);
  for (int rung = top + 4; rung < bottom; rung += 8) g.Line(left, rung, right, rung, 2);
  for (std::size_t i = 0; i < kFloors.size(); ++i) {
    const int y = kFloors[i];
    g.FilledBox(kSwitches.before - 5, y + 10, kSwitches.before, y + 20, 5);
    // The wires share their end at the machine, so rubbing one out can nick the others; drawing
    // the unset ones each frame mends that. Level2Frame rubs out with these same end points, and
    // the two must stay alike.
    if (!s_.switches[i]) g.Line(kMachineRight, kMachineBottom, kSwitches.before - 2, y + 10, 14);
  }
}

void MopmanGame::DrawBlocks(int colour) {
  GraphicsScreen& g = c_.m.Graphics();
  // One s_.block places the blocks of all floors, so they move as one. The gap's floor has none,
  // and the touch test in Level2Frame leaves it out too.
  for (int floor : kFloors) {
    if (floor == kGapFloor) continue;
    const int top = floor + kBlockBelowFloor;
    g.FilledBox(s_.block, top, s_.block + kBlockWidth, top + 4, colour);
  }
}

void MopmanGame::DrawRope2(int colour) { c_.m.Graphics().Line(kRope2TopX, kRope2TopY, s_.ropeEnd, kRope2FreeY, colour); }

void MopmanGame::StartLevel2() {
  // Has to come first, as it would wipe the values set below.
  FreshLevel(2);
  s_.x = kLevel2StartX;
  s_.block = kBlockStart;
  s_.ropeEnd = kRope2TopX;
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
    const bool inShaft = kShaft.Holds(s_.x);
    if (inShaft && key == "8" && s_.y > kTopFloor) s_.y -= kFloorSpacing;
    if (inShaft && key == "2" && s_.y < kGroundFloor) s_.y += kFloorSpacing;
    // Up and down turn into 5 even outside the shaft, so either key also stops a walk.
    key = "5";
    EraseFigure();
  }
  if (key == " ") {
    if (s_.riding) {
      s_.riding = false;
      // He leaves the way the rope is swinging. Unlike level 1 no jump starts, so the gap test
      // further down applies in this same frame: over the gap he is caught again or falls.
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
  if (s_.movement == "6") s_.x += kWalkStep;
  else if (s_.movement == "4") s_.x -= kWalkStep;
  if (s_.movement == "5") s_.walkFrame = 1;
  else s_.walkFrame = 3 - s_.walkFrame;
  DrawFigure();

  if (s_.jump == 0) {
    // With the block at 100, he is touched at x 96 but not at 95.
    const bool touchesBlock = s_.x + 5 > s_.block && s_.x - 5 < s_.block + kBlockWidth;
    if (s_.y != kGapFloor && touchesBlock) return Finish(FrameOutcome::Died);
    // The rope's reach is wider here than in RopeUnderFoot: with x at 100, an end from 98 to 106
    // will hold him.
    if (s_.y == kGapFloor && kGap.Holds(s_.x)) {
      // Over the gap he hangs on the rope if it is at hand, else he falls.
      if (s_.x - 3 < s_.ropeEnd && s_.ropeEnd < s_.x + 7) s_.riding = true;
      else return Finish(FrameOutcome::Died);
    }
  }
  if (s_.riding) {
    // Riding overrides any walking step made above, and as x changes after the figure was drawn,
    // it is drawn again.
    s_.x = s_.ropeEnd - 3;
    DrawFigure();
  }
  if (kSwitches.Holds(s_.x)) {
    const std::size_t floor = static_cast<std::size_t>(FloorIndex(s_.y));
    if (!s_.switches[floor]) {
      s_.switches[floor] = true;
      c_.m.Graphics().Line(kMachineRight, kMachineBottom, kSwitches.before - 2, s_.y + 10, 0);
    }
  }
  if (std::all_of(s_.switches.begin(), s_.switches.end(), [](bool on) { return on; }))
    return Finish(FrameOutcome::Won);

  // Both must be rubbed out before ropeEnd and block change, since they are drawn from those
  // values.
  DrawBlocks(0);
  DrawRope2(0);
  Swing(s_.ropeEnd, s_.ropeDirection, kRope2Sweep, 1);
  s_.block += c_.rng.Between(0, 1) == 0 ? -kBlockStep : kBlockStep;
  if (s_.jump > 0 && ++s_.jump > kLevel2JumpFrames) s_.jump = 0;
  return Finish(FrameOutcome::Playing);
}

// --- death ----------------------------------------------------------------

bool MopmanGame::Death() {
  EraseFigure();
  GraphicsScreen& g = c_.m.Graphics();
  // He drops off the bottom of the screen with a falling whistle.
  double hertz = 500;
  // Each row lowers the tone by 2.5, never below 37: a fall from y 130 covers 101 rows and leaves
  // hertz at 247.5. s_.y itself does not change.
  for (int y = s_.y; y <= 230; ++y) {
    const bool flicker = (y - s_.y) % 2 == 1;
    DrawDyingMopman(g, s_.x, y, flicker, false);
    ToneStep(2, hertz, 2);
    DrawDyingMopman(g, s_.x, y, flicker, true);
    hertz = std::max(hertz - 2.5, 37.0);
  }
  whistleHertz_ = hertz;
  // Only the life is taken here; his place and the hazards stay as they were until a level is
  // started again.
  --s_.lives;
  return s_.lives > 0;
}

}  // namespace gf::arcade::mopman
