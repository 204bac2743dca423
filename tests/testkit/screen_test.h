#pragma once
// Headless play for tests: a scripted keyboard, a screen to read cell by
// cell, and the message boxes the game showed, in order.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/programs.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "state/game_state.h"
#include "state/program.h"

namespace gf::test {

// The text of a message box on a screen, if one is showing.
std::optional<std::string> MessageBoxText(const TextScreen& screen);

struct Headless {
  HeadlessFrontEnd keys;
  Machine machine;
  GameState state;

  explicit Headless(std::uint32_t seed = 1, bool pacing = false)
      : machine(keys, MachineOptions{pacing, seed}) {}

  // Runs one program until it hands over, ends or the script runs out.
  // Returns the hand-over target, "" when the script ran out, or "(end)".
  std::string RunProgram(Program& program);
  std::string RunProgram(const std::string& name);
  // Runs the whole chain of programs through the runner from `first`
  // until the script runs out or the game ends. Returns the programs started.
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

}  // namespace gf::test
