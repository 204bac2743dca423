// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Headless play for tests: a scripted keyboard, a screen to read cell by
// cell, and the message boxes the game showed, in order.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "state/game_state.h"
#include "state/program.h"
#include "state/runner.h"

namespace gf::test {

// The text of a message box on a screen, if one is showing.
std::optional<std::string> MessageBoxText(const TextScreen& screen);

struct Headless {
  HeadlessFrontEnd keys;
  Machine machine;
  GameState state;
  ProgramRegistry registry;  // the programs RunProgram and RunGame find by name

  explicit Headless(std::uint32_t seed = 1, bool pacing = false)
      : machine(keys, MachineOptions{pacing, seed}) {}

  // Runs one program until it hands over, ends or the script runs out.
  // Returns the hand-over target, "" when the script ran out, or "(end)".
  std::string RunProgram(Program& program);
  std::string RunProgram(const std::string& name);
  // Runs the whole chain of programs through the runner from `first`
  // until the script runs out, the game ends or a stub program is reached.
  // Returns the programs started.
  std::vector<std::string> RunGame(const std::string& first);

  // The message boxes shown so far (each time a new box waited for a key).
  std::vector<std::string> Messages() const;

  const TextScreen& Screen() const { return machine.Screen(); }
  std::string Text(int row, int col, int len) const { return Screen().TextAt(row, col, len); }
  std::string Row(int row) const { return Screen().RowText(row); }
  const Cell& At(int row, int col) const { return Screen().At(row, col); }
  // Row text with code page 437 box characters as ASCII look-alikes.
  std::string RowAscii(int row) const;
};

// A test's name from its case: letters and digits, every other run of
// characters one "_" ("look at crowbar" -> "look_at_crowbar").
std::string Label(std::string_view text);

// Every program of the game by name: the given real ones, and for the rest
// a stub that ends the run as soon as it starts, so a test that hands over
// means the same whichever programs have been built.
ProgramRegistry TestRegistry(std::initializer_list<std::pair<std::string, ProgramFactory>> real);

}  // namespace gf::test
