// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/bouncebox/bouncebox.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arcade/pad_keys.h"
#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"

namespace gf::arcade {
namespace bouncebox {

namespace {
constexpr int kKeysDroppedAtTheEnd = 1000;

// Box corners as the screen took them: the nearest pixel, halves to even.
int Pixel(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void ShowInstructions(Machine& m) {
  m.Cls();
  m.SetScreen(ScreenMode::Graphics640x350);
  int row = 8;
  std::vector<std::string> told(std::begin(kIntroduction), std::end(kIntroduction));
  for (const char* line : kIntroduction) m.PrintAt(row++, 1, line);
  row = 12;
  for (const char* line : {"     Use the arrow keys to move right and left.  Use the space bar to jump.",
                           "Any other key will stop your stupid-looking square."}) {
    m.PrintAt(row++, 1, line);
    told.emplace_back(line);
  }
  m.PrintAt(15, 21, "Press a key to like start or something.");
  TellText(m, MeaningKind::Box, "Bouncebox", std::move(told));
  m.WaitKey();
}

void ShowTheEnd(Machine& m) {
  m.Locate(12, 34);
  m.Print("Death 'o' You");
  m.DiscardKeys(kKeysDroppedAtTheEnd);
  m.WaitKey();
}

Game::Game(ArcadeContext& c) : c_(c), pacer_(c.m, c.frameTrace, "bouncebox") {}

void Game::Begin() {
  // No seeding here: the arcade seeded its generator when it started (from
  // the clock, or the run's fixed seed, which a second seeding would break).
  c_.m.Cls();
  s_ = State{};
  s_.gap = c_.rng.Between(0, 559);
}

void Game::DrawWall() {
  GraphicsScreen& g = c_.m.Graphics();
  s_.gap = std::clamp(s_.gap + c_.rng.Between(-200, 199), 0, kWallRight - kGapWidth);
  const int right = s_.gap + kGapWidth;
  g.Box(0, kWallY, s_.gap, kWallY + 4, 1);
  g.Box(right, kWallY, kWallRight, kWallY + 4, 1);
  g.FilledBox(0, kWallY + 4, s_.gap, kWallY + 20, 1);
  g.FilledBox(right, kWallY + 4, kWallRight, kWallY + 20, 1);
  if (c_.rng.Between(0, 2) == 1) g.Line(s_.gap, kWallY + 15, right, kWallY + 15, 12);
  ++s_.walls;
}

void Game::DrawSquare(int colour) {
  const double j = s_.jump;
  c_.m.Graphics().FilledBox(Pixel(s_.x - j), Pixel(kSquareY - j), Pixel(s_.x + j + 10), Pixel(kSquareY + j + 10), colour);
}

void Game::Steer(const Key& k) {
  if (k == " " && s_.jump == 0) {
    s_.jump = 0.5;
    s_.jumpStep = 1;
  }
  if (s_.jump != 0) return;  // no steering in the air
  s_.direction = PadDigit(k);
}

bool Game::Touched() const {
  const GraphicsScreen& g = c_.m.Graphics();
  for (int k = 0; k <= 9; ++k)
    for (int x : {s_.x, s_.x + 10}) {
      const int colour = g.Pixel(x, kSquareY + k);
      if (colour == 1) return true;
      if (colour == 12 && s_.jump == 0) return true;
    }
  return false;
}

bool Game::Frame() {
  ++s_.frames;
  if (s_.countdown == 0) DrawWall();
  DrawSquare(14);
  // Every key of the frame's wait steers, as it comes.
  pacer_.FrameReadingKeys(kFrameSeconds, [this](const Key& k) { Steer(k); });
  DrawSquare(0);

  if (s_.jump > 0) {
    s_.jump += s_.jumpStep * 0.5;
    if (s_.jump > 3) s_.jumpStep = -1;
  }

  if (s_.direction == "6") {
    s_.x += 10;
    if (s_.x + 3 > kWallRight) s_.x = kRightmostX;
  } else if (s_.direction == "4") {
    s_.x -= 10;
    if (s_.x < 0) s_.x = 0;
  }

  if (s_.countdown % 2 == 0) {
    // An empty line on the bottom text row scrolls the picture up a row.
    c_.m.Locate(24, 1);
    c_.m.Print("", true);
  }

  if (--s_.countdown < 0) {
    s_.countdown = s_.interval;
    // The walls come ever faster; at the shortest interval they keep coming,
    // so no game goes on for ever.
    if (s_.interval > 0) --s_.interval;
  }
  return !Touched();
}

}  // namespace bouncebox

void PlayBouncebox(ArcadeContext& c) {
  Machine& m = c.m;
  if (!CanShowPictures(c, "Bouncebox")) return;
  bouncebox::ShowInstructions(m);
  bouncebox::Game game(c);
  game.Begin();
  while (game.Frame()) {
  }
  bouncebox::ShowTheEnd(m);
}

}  // namespace gf::arcade
