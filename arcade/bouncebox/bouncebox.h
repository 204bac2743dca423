// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bouncebox, the jump game: a yellow square near the top of the screen,
// blue walls with a gap scrolling up at it, red bars to jump over. One
// touch and it is over.
#include <array>
#include <string>

#include "arcade/arcade_context.h"
#include "arcade/frame_pacer.h"
#include "platform/keys.h"

namespace gf::arcade {

void PlayBouncebox(ArcadeContext& c);

namespace bouncebox {

// A frame lasts this long whatever the machine: the original polled the
// keyboard 800 times per frame, about a thirtieth of a second on its PCs.
inline constexpr double kFrameSeconds = 1.0 / 30.0;

inline constexpr int kSquareY = 10;
inline constexpr int kWallY = 290;
inline constexpr int kGapWidth = 40;
inline constexpr int kWallRight = 600;
inline constexpr int kRightmostX = 597;

struct State {
  int x = 300;           // the square's left edge
  int gap = 0;           // the gap's left edge, 0 to 560
  int interval = 50;     // frames between walls; stays at 0 once it gets there
  int countdown = 30;    // frames until the next wall
  double jump = 0;       // 0 on the ground, 0.5 to 3.5 in the air
  int jumpStep = 1;      // +1 rising, -1 falling
  Key direction = "5";   // "4" left, "6" right, anything else stands
  int frames = 0;        // frames played
  int walls = 0;         // walls drawn
};

// The game itself, a frame at a time, on the 640 x 350 screen that is on.
class Game {
 public:
  explicit Game(ArcadeContext& c);
  // Clears the screen, sets the start values and picks where the gap starts.
  void Begin();
  // One frame; false when the square touched a wall (or a red bar on the
  // ground).
  bool Frame();
  const State& Now() const { return s_; }

 private:
  void DrawWall();
  void DrawSquare(int colour);
  void Steer(const Key& k);
  bool Touched() const;

  ArcadeContext& c_;
  FramePacer pacer_;
  State s_;
};

// The instructions screen, up to the key that starts the game.
void ShowInstructions(Machine& m);
// "Death 'o' You", the type-ahead dropped, and a key to go back.
void ShowTheEnd(Machine& m);
// The paragraph at the top of the instructions, a line per row from row 8.
inline constexpr std::array<const char*, 3> kIntroduction = {
    "     This is Bouncebox, the silliest game ever, slapped together one afternoon",
    "when we were bored out of our skulls.  Keep your dumb square off the blue walls",
    "and jump over the red things.  Touch anything and you're toast.  That's it.",
};

}  // namespace bouncebox
}  // namespace gf::arcade
