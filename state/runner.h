// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program registry and the runner that carries GameState and the
// function-key assignment (which live in the machine) across hand-overs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/program.h"

namespace gf {

using ProgramFactory = std::function<std::unique_ptr<Program>(Machine&, GameState&)>;

class ProgramRegistry {
 public:
  void Add(std::string name, ProgramFactory factory);
  // Case-insensitive, so "GFAR3.DAT" finds gfar3.dat.
  const ProgramFactory* Find(const std::string& name) const;
  bool Has(const std::string& name) const { return Find(name) != nullptr; }

 private:
  std::vector<std::pair<std::string, ProgramFactory>> programs_;
};

// Shows a notice that a hand-over named no program of the set.
using NoticeFn = std::function<void(Machine&, const std::string& text)>;

class Runner {
 public:
  Runner(Machine& machine, const ProgramRegistry& registry, NoticeFn notice);

  // Runs `first` and every program it hands over to, each a fresh object
  // over the same state, until the game ends. An unknown target gets the
  // notice and the launcher's in-game menu (InGame 1), resuming in the
  // area that tried to hand over; nothing else in the block changes.
  void Run(std::string first, GameState& state);

  // The programs started so far, in order (for tests and bug reports).
  const std::vector<std::string>& Started() const { return started_; }

 private:
  Machine& machine_;
  const ProgramRegistry& registry_;
  NoticeFn notice_;
  std::vector<std::string> started_;
};

// The notice's wording.
std::string UnknownProgramNotice(const std::string& target);

}  // namespace gf
