// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/runner.h"

#include <algorithm>
#include <cctype>

namespace gf {

namespace {
// Carries one GameState through a chain of programs: Run finds a name in the registry, builds that
// program and runs it; a caught HandOver supplies the next name, while EndGame or a plain return
// leaves the loop. Names are lowered both in Add and in Find, so a match ignores case.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
}  // namespace

void ProgramRegistry::Add(std::string name, ProgramFactory factory) {
  programs_.emplace_back(Lower(std::move(name)), std::move(factory));
}

// The pointer goes into programs_, so a later Add may leave it dangling.
const ProgramFactory* ProgramRegistry::Find(const std::string& name) const {
  const std::string key = Lower(name);
  for (const auto& [n, f] : programs_)
    if (n == key) return &f;
  return nullptr;
}

std::string UnknownProgramNotice(const std::string& target) {
  std::string shown = target.size() > 30 ? target.substr(0, 30) : target;
  return "No program \"" + shown + "\" here!  Back to the menu.";
}

Runner::Runner(Machine& machine, const ProgramRegistry& registry, NoticeFn notice)
    : machine_(machine), registry_(registry), notice_(std::move(notice)) {}

void Runner::Run(std::string target, GameState& state) {
  for (;;) {
    const ProgramFactory* factory = registry_.Find(target);
    if (!factory) {
      if (notice_) notice_(machine_, UnknownProgramNotice(target));
      // The game goes on in the in-game menu, so it can still be saved or
      // resumed: an area that tried to hand over is where it resumes.
      if (!started_.empty()) {
        state.InGame = 1;
        // The last entry is the program that handed over, pushed before it ran; the launcher, with
        // digit 0, leaves CurrentArea alone.
        const ProgramRow* tried = ProgramFiled(started_.back());
        if (tried && tried->areaDigit != 0) state.CurrentArea = tried->name;
      }
      factory = registry_.Find(kLauncherName);
      if (!factory) return;
      // Replaces the unknown name, so that started_ records the launcher.
      target = kLauncherName;
    }
    started_.push_back(Lower(target));
    std::unique_ptr<Program> program = (*factory)(machine_, state);
    try {
      program->Run();
      return;
    } catch (const HandOver& h) {
      target = h.target;
    } catch (const EndGame&) {
      return;
    }
  }
}

}  // namespace gf
