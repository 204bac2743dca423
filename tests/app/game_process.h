// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built game as a process, as a player's shell would: its
// arguments, a few environment variables, standard input from a file, in a
// given folder; gives back what it printed and its exit status.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/testkit/process_limits.h"

namespace gf::test {

struct GameRun {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  int signal = 0;   // the signal that ended it, if one did
  long peakKb = 0;  // the most memory it held at once
  std::string out;
  std::string err;
  std::vector<std::string> OutLines() const;
};

GameRun RunGameProcess(const std::filesystem::path& executable, const std::vector<std::string>& args,
                       const std::vector<std::string>& env, const std::filesystem::path& input,
                       const std::filesystem::path& folder, const ProcessLimits& limits = {});

// Standard input from `input` (a file, a FIFO, /dev/zero), standard output
// to `output` as given (a pipe, say); waits for the end.
GameRun RunGameProcessOn(const std::filesystem::path& executable, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, int input, int output,
                         const std::filesystem::path& folder, const ProcessLimits& limits = {});

// The built executable (set by the build).
std::filesystem::path BuiltGame();

}  // namespace gf::test
