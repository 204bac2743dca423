// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game, headless, under random keys: a run plants (possibly
// damaged) files in a fresh folder, starts the chain of programs from the
// launcher or an area, types a random script and then checks that every
// save slot the run wrote restores to the state it was saved from.
//
// A run ends when its script is used up, the game ends, or the programs
// hand over more often than any game would. Nothing else is caught: a
// crash, a sanitizer report or an exception is the finding.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "state/game_state.h"

namespace gf::fuzz {

struct FuzzOptions {
  int maxKeys = 400;            // keys per script, at most (a line counts each key)
  int handOverLimit = 200;      // program starts per run
  // Calls into the front end between two keys of the script: a game that
  // draws or sleeps this long without asking for a key has hung.
  long stallLimit = 200000;
  // Damage left out of the files, for faults a run should not depend on
  // yet: numbers beyond any field's range, macro lines far beyond the editor's.
  bool spareHugeNumbers = false;
  bool spareLongMacros = false;
};

struct ScriptKey {
  Key key;
  bool typeAhead = false;  // arrives straight after the previous key
};

struct PlantedFile {
  std::string name;    // in the run's folder
  std::string bytes;
  std::string damage;  // how it was damaged, for the report ("" = sound)
  bool asFolder = false;  // a folder of that name instead of a file
};

struct RunPlan {
  std::uint32_t seed = 0;
  std::string first;  // the program the chain starts with
  GameState state;
  std::vector<PlantedFile> files;
  std::vector<ScriptKey> keys;
};

struct RunResult {
  std::string ended;  // "script", "game", "hand-overs" or "stalled"
  std::size_t keysTyped = 0;
  std::size_t programsStarted = 0;
  int savesWritten = 0;
  int macroFilesWritten = 0;
  int slotsRestored = 0;
  std::vector<std::string> failures;  // broken invariants; empty when the run held
};

// The words the game's tables know, harvested from engine/ and areas/.
std::vector<std::string_view> Vocabulary();

// The same seed gives the same plan, so a finding replays from its seed.
RunPlan MakePlan(std::uint32_t seed, const FuzzOptions& options);

// Plays the plan in `folder` (emptied first) and checks the files after.
RunResult PlayRun(const RunPlan& plan, const std::filesystem::path& folder, const FuzzOptions& options);

// The state each written slot last got, by slot number.
using SavedSlots = std::map<int, GameState>;

// Every slot in `saved` must decode from the save file in `folder` to its
// state and restore through the launcher's menu; one line per fault.
std::vector<std::string> CheckSavedSlots(const std::filesystem::path& folder, const SavedSlots& saved);

// A sound fkeys.gf2 reads back to what it says.
std::vector<std::string> CheckMacroFile(const std::filesystem::path& folder);

// One line about the plan, for a report: start, files, key count.
std::string Describe(const RunPlan& plan);

}  // namespace gf::fuzz
