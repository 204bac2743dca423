// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform game as an object: its story screens, its two levels frame
// by frame and the mopman's fate. Tests drive single frames through it.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "arcade/arcade_context.h"
#include "arcade/frame_pacer.h"
#include "arcade/mopman/mopman_art.h"
#include "arcade/mopman/mopman_layout.h"

namespace gf::arcade::mopman {

struct MopmanState {
  int x = kLevel1StartX;
  int y = kGroundFloor;
  std::string movement = "5";  // "4" left, "6" right, "5" stand, "8" up; other keys walk on the spot
  int jump = 0;                // 0 on the ground, counting up while a jump lasts
  int walkFrame = 1;
  bool riding = false;         // hanging on the rope
  int ropeEnd = kRopeTopX;     // the swinging rope's free end
  int ropeDirection = -1;      // -1 heading left, +1 heading right
  int creatureA = kCreatureA.start;  // level 1, the top floor
  int creatureB = kCreatureB.start;  // level 1, floor 85
  int block = kBlockStart;           // level 2's block creature
  std::array<bool, 4> switches{};  // level 2, floors 45, 85, 125, 165
  int lives = 3;
  bool sound = false;
  int musicStep = 1;
  int level = 1;
};

enum class FrameOutcome { Playing, Died, Won };

// A level-1 frame is two waits of the speed setting; every other step of
// the game's animation lasts a number of those waits.
inline constexpr FramePace kLevel1Pace = {60, 25, 10};
// Level 2 waits once at the speed setting and then this long whatever the
// speed (500 counts of the loop), so it runs nearly twice as fast.
inline constexpr double kLevel2OwnSeconds = 500 * kSecondsPerLoopUnit;
// How long one wait of the speed setting lasts.
inline double SpeedWaitSeconds(double speedDelay) { return FrameSeconds(kLevel1Pace, speedDelay) / 2; }

// A key as the levels read it: keypad and arrows become the digits.
std::string LevelKey(const Key& key, int level);

// The tunes, a note string per frame.
std::string_view Level1Note(int step);  // step 1-8
std::string_view Level2Note(int step);  // step 1-32

class MopmanGame {
 public:
  explicit MopmanGame(ArcadeContext& c) : c_(c), pacer_(c.m, c.frameTrace, "mopman") {}

  // The whole game, as the arcade menu starts it.
  void Run();

  // --- the parts, in the order Run plays them ---------------------------
  void Introduction();
  void TitleLogo();
  void StorySequence();
  void Background();
  void LevelStartScreen();
  void StartLevel1();  // the level's start values and its drawing
  FrameOutcome Level1Frame();
  void Level1End();
  void StartLevel2();
  FrameOutcome Level2Frame();
  // The fall off the screen and a life less; false when none is left.
  bool Death();
  void GameOver();
  void Ending();

  MopmanState& State() { return s_; }
  const MopmanState& State() const { return s_; }

  // Called after every frame of either level (tests look and may stop there).
  std::function<void(const MopmanGame&)> afterFrame;

 private:
  // A pause to read the screen by, in counts of the loop.
  void Pause(double units) { WaitLoopUnits(c_, units); }
  // A tone with sound, else nothing.
  void Beep(double hertz, double ticks);
  // One step of an animation between the frames, shown and lasting `waits` waits of the speed setting; with sound, `sound` plays
  // in it (and sets the pace when it is the longer).
  void Step(double waits, const std::function<void()>& sound);
  // A step whose sound is one tone.
  void ToneStep(double waits, double hertz, double ticks);
  void FreshLevel(int level);
  void DrawStars();
  void DrawFigure();
  void EraseFigure();
  void DrawLevel1Floors(bool thicken);
  void DrawPads();
  void DrawRope1(int colour);
  void DrawCreatures1(int colour);
  void DrawLevel2Fixtures();
  void DrawSwitchesAndWires();
  void DrawBlocks(int colour);
  void DrawRope2(int colour);
  bool RopeUnderFoot() const;
  bool Level1Deadly() const;
  FrameOutcome Finish(FrameOutcome outcome);  // tells afterFrame

  ArcadeContext& c_;
  FramePacer pacer_;
  MopmanState s_;
  Figure drawn_;          // where and how the mopman was last drawn
  bool figureShown_ = false;
  double whistleHertz_ = 500;  // where the last death's whistle ended
};

}  // namespace gf::arcade::mopman
