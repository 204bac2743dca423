// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program of the set (the launcher, an area, the arcade) and the ways it
// ends: handing over to another program by name, or ending the game.
#include <memory>
#include <string>

#include "state/program_table.h"

namespace gf {

class Machine;
struct GameState;

// Thrown by a program to hand over; only the runner catches it.
struct HandOver {
  std::string target;
};

// Thrown to end the whole game back to the operating system.
struct EndGame {};

class Program {
 public:
  virtual ~Program() = default;
  // Runs until the program hands over (HandOver) or the game ends
  // (EndGame, or a plain return).
  virtual void Run() = 0;
};

}  // namespace gf
