#pragma once
// Runs the built game as a process, as a player's shell would: its
// arguments, a few environment variables, standard input from a file, in a
// given folder; gives back what it printed and its exit status.
#include <filesystem>
#include <string>
#include <vector>

namespace gf::test {

struct GameRun {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
  std::vector<std::string> OutLines() const;
};

GameRun RunGameProcess(const std::filesystem::path& executable, const std::vector<std::string>& args,
                       const std::vector<std::string>& env, const std::filesystem::path& input,
                       const std::filesystem::path& folder);

// The built executable (set by the build).
std::filesystem::path BuiltGame();

}  // namespace gf::test
