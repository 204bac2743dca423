// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/game_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace gf::test {

// Starts a program as a child process with its own arguments, environment, folder and limits,
// waits for it, and gathers its result. RunGameProcess opens the input file and a temporary output
// file, hands their descriptors to RunGameProcessOn, which forks, waits and reads back the error
// output, and then adds the standard output. The temporary files lie next to the run folder, named
// after it, so two runs over one folder must not overlap.
std::vector<std::string> GameRun::OutLines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  // A final line end adds no empty line: "a\n\nb\n" gives "a", "" and "b", and "b" without its
  // line end gives the same.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

namespace {
std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

GameRun RunGameProcess(const std::filesystem::path& executable, const std::vector<std::string>& args,
                       const std::vector<std::string>& env, const std::filesystem::path& input,
                       const std::filesystem::path& folder, const ProcessLimits& limits) {
  // Beside the folder, so the game starts in it as it is.
  const std::filesystem::path outFile = folder.string() + ".stdout";
  const int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (in < 0 || out < 0) throw std::runtime_error("cannot open the game's input or output");
  GameRun run = RunGameProcessOn(executable, args, env, in, out, folder, limits);
  ::close(in);
  ::close(out);
  // Complete by now, since RunGameProcessOn returns only after the wait for the child.
  run.out = Slurp(outFile);
  std::filesystem::remove(outFile);
  return run;
}

// The caller keeps ownership of input and output and closes them; this closes only its own error
// file.
GameRun RunGameProcessOn(const std::filesystem::path& executable, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, int input, int output,
                         const std::filesystem::path& folder, const ProcessLimits& limits) {
  const std::filesystem::path errFile = folder.string() + ".stderr";
  std::vector<std::string> argStrings = {executable.string()};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  // These hold bare pointers into argStrings and envStrings, so each list of strings must be
  // complete before its pointers are taken: a later push_back could move the text.
  std::vector<char*> argv, envp;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The child gets this list instead of the test's whole environment, so a variable set where the
  // tests run cannot sway the game unless it is kept below.
  std::vector<std::string> envStrings = env;
  // Sanitizer settings of the test run go on to the game.
  for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "PATH"})
    if (const char* v = std::getenv(keep)) envStrings.push_back(std::string(keep) + "=" + v);
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (err < 0) throw std::runtime_error("cannot open the game's error output");

  // Only async-signal-safe calls between fork and exec; a failure there
  // ends the child with 127, as a shell's would.
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot start " + executable.string());
  if (pid == 0) {
    // The copies dup2 makes at 0, 1 and 2 lack the close-on-exec flag, so they outlive the exec
    // while the originals opened with it close.
    if (::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    if (!ApplyProcessLimits(limits)) ::_exit(127);
    ::execve(executable.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(err);
  int wstatus = 0;
  rusage usage{};
  // A signal caught by the test can interrupt the wait, which is then simply taken up again.
  while (::wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
  }
  GameRun run;
  // A child killed by signal 9 gives status -1 and signal 9; one that exits with 2 gives status 2
  // and signal 0.
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  run.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
  run.peakKb = usage.ru_maxrss;
  run.err = Slurp(errFile);
  std::filesystem::remove(errFile);
  return run;
}

std::filesystem::path BuiltGame() { return GFHIKE_GAME_EXE; }

}  // namespace gf::test
