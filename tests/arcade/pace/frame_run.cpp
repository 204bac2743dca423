// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/arcade/pace/frame_run.h"

#include <stdexcept>

#include "arcade/bouncebox/bouncebox.h"
#include "arcade/meatzapper/shooter.h"
#include "arcade/mopman/mopman_game.h"
#include "platform/machine.h"

namespace gf::arcade::pace {

// Turns a game's name into a choice and plays that game until a clock deadline. PlayFramesFor
// fixes the deadline and hands it to one loop per game, which starts the game over whenever a
// round or life ends.
std::optional<TracedGame> TracedGameNamed(std::string_view name) {
  if (name == "mopman") return TracedGame::Mopman;
  if (name == "bouncebox") return TracedGame::Bouncebox;
  if (name == "meatzapper") return TracedGame::Meatzapper;
  return std::nullopt;
}

namespace {

void Mopman(ArcadeContext& c, double end) {
  c.m.SetScreen(ScreenMode::Graphics320x200);
  mopman::MopmanGame game(c);
  game.StartLevel1();
  while (c.m.SteadyTime() < end)
    if (game.Level1Frame() != mopman::FrameOutcome::Playing) game.StartLevel1();
}

void Bouncebox(ArcadeContext& c, double end) {
  c.m.SetScreen(ScreenMode::Graphics640x350);
  bouncebox::Game game(c);
  game.Begin();
  while (c.m.SteadyTime() < end)
    if (!game.Frame()) game.Begin();
}

void Meatzapper(ArcadeContext& c, double end) {
  while (c.m.SteadyTime() < end) {
    Shooter game(c);
    if (!game.LoadPictures()) throw std::runtime_error("no mz2.spr in the data folders");
    game.StartLife();
    // The first pass only checks the clock, since no frame has run yet. A hit ship starts a new
    // life in the same Shooter; the other two endings leave for the outer loop, which builds a new
    // one and loads its pictures again.
    for (Shooter::Outcome o = Shooter::Outcome::Playing; c.m.SteadyTime() < end; o = game.Frame()) {
      if (o == Shooter::Outcome::ShipHit) game.StartLife();
      if (o == Shooter::Outcome::PreviewOver || o == Shooter::Outcome::Quit) break;
    }
  }
}

}  // namespace

void PlayFramesFor(TracedGame game, ArcadeContext& c, double seconds) {
  // Taken before any setup, so loading time counts: from clock 3, 10 seconds end at 13.
  const double end = c.m.SteadyTime() + seconds;
  switch (game) {
    case TracedGame::Mopman: return Mopman(c, end);
    case TracedGame::Bouncebox: return Bouncebox(c, end);
    case TracedGame::Meatzapper: return Meatzapper(c, end);
  }
}

}  // namespace gf::arcade::pace
