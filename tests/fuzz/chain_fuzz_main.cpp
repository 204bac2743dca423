// SPDX-License-Identifier: GPL-3.0-or-later
// chain_fuzz: random key scripts through the whole headless game.
//
//   chain_fuzz [--seed N] [--runs N | --minutes M] [--spare huge-numbers,long-macros]
//              [--max-keys N] [--timeout SECONDS] [--in-process]
//
// Run r uses seed N + r, so `--seed <a run's seed> --runs 1 --in-process`
// replays a finding (in-process, an exception is left uncaught for the debugger). Each run plays in a child process of its own, so a
// crash, a sanitizer report or a hang is told apart from the others and
// the tally goes on; the exit status is 1 when anything was found.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/fuzz/chain_fuzz.h"

namespace {

namespace fs = std::filesystem;
using gf::fuzz::FuzzOptions;
using gf::fuzz::RunPlan;
using gf::fuzz::RunResult;

struct Settings {
  std::uint32_t seed = 0;
  bool seedGiven = false;
  long runs = -1;
  double minutes = 0;
  bool inProcess = false;
  unsigned timeoutSeconds = 300;
  int shownPerKind = 3;  // findings of one kind printed in full
  FuzzOptions options;
};

[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr,
               "chain_fuzz: %s\nusage: chain_fuzz [--seed N] [--runs N | --minutes M] "
               "[--spare huge-numbers,long-macros] [--max-keys N] [--timeout SECONDS] [--in-process]\n",
               why);
  std::exit(2);
}

Settings ReadArguments(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(("no value after " + arg).c_str());
      return argv[++i];
    };
    try {
      if (arg == "--seed") {
        s.seed = static_cast<std::uint32_t>(std::stoul(value()));
        s.seedGiven = true;
      } else if (arg == "--runs") {
        s.runs = std::stol(value());
      } else if (arg == "--minutes") {
        s.minutes = std::stod(value());
      } else if (arg == "--max-keys") {
        s.options.maxKeys = std::max(1, std::stoi(value()));
      } else if (arg == "--timeout") {
        s.timeoutSeconds = static_cast<unsigned>(std::stoul(value()));
      } else if (arg == "--in-process") {
        s.inProcess = true;
      } else if (arg == "--spare") {
        std::stringstream list(value());
        for (std::string item; std::getline(list, item, ',');) {
          if (item == "huge-numbers") s.options.spareHugeNumbers = true;
          else if (item == "long-macros") s.options.spareLongMacros = true;
          else Usage(("nothing to spare called " + item).c_str());
        }
      } else {
        Usage(("unknown argument " + arg).c_str());
      }
    } catch (const std::logic_error&) {
      Usage(("a bad number after " + arg).c_str());
    }
  }
  if (s.runs < 0 && s.minutes <= 0) s.runs = 100;
  if (!s.seedGiven)
    s.seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return s;
}

// What a run sends back from its child process, one item a line.
std::string Encode(const RunResult& r) {
  std::ostringstream out;
  out << r.ended << '\n'
      << r.keysTyped << ' ' << r.programsStarted << ' ' << r.savesWritten << ' ' << r.macroFilesWritten << ' '
      << r.slotsRestored << '\n';
  for (const std::string& f : r.failures) out << f << '\n';
  return out.str();
}

RunResult Decode(const std::string& text) {
  RunResult r;
  std::istringstream in(text);
  std::getline(in, r.ended);
  std::string counts;
  std::getline(in, counts);
  std::istringstream(counts) >> r.keysTyped >> r.programsStarted >> r.savesWritten >> r.macroFilesWritten >>
      r.slotsRestored;
  for (std::string line; std::getline(in, line);) r.failures.push_back(line);
  return r;
}

// Plays the run in a child; a crash, a sanitizer exit or a hang becomes a failure.
RunResult PlayInChild(const RunPlan& plan, const fs::path& folder, const Settings& s) {
  int out[2];
  if (::pipe(out) != 0) {
    std::perror("chain_fuzz: pipe");
    std::exit(2);
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("chain_fuzz: fork");
    std::exit(2);
  }
  if (child == 0) {
    ::close(out[0]);
    ::alarm(s.timeoutSeconds);  // a hang the key count cannot see (pure computing) ends here
    RunResult r;
    try {
      r = gf::fuzz::PlayRun(plan, folder, s.options);
    } catch (const std::exception& e) {  // the finding, told with its message
      r.ended = "exception";
      r.failures.push_back(std::string("an exception left the game: ") + e.what());
    }
    const std::string text = Encode(r);
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(out[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(out[1]);
    std::exit(0);  // through the sanitizers' own exit checks (leaks)
  }
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  RunResult r = text.empty() ? RunResult{} : Decode(text);
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    r.failures.push_back(sig == SIGALRM ? "hung: still running after " + std::to_string(s.timeoutSeconds) + " s"
                                        : std::string("killed by signal ") + ::strsignal(sig));
  } else if (WEXITSTATUS(status) != 0) {
    r.failures.push_back("exited with status " + std::to_string(WEXITSTATUS(status)) +
                         " (a sanitizer report or an uncaught exception above)");
  }
  if (r.ended.empty()) r.ended = "crashed";
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const Settings s = ReadArguments(argc, argv);
  std::error_code ec;
  const fs::path base = fs::temp_directory_path() / ("gfhike-chain-fuzz-" + std::to_string(::getpid()));
  const fs::path folder = base / "game";
  std::printf("chain_fuzz: seed %u\n", s.seed);
  std::fflush(stdout);

  const auto start = std::chrono::steady_clock::now();
  auto timeLeft = [&] {
    return s.minutes <= 0 ||
           std::chrono::steady_clock::now() - start < std::chrono::duration<double, std::ratio<60>>(s.minutes);
  };
  long runs = 0;
  std::size_t keysScripted = 0, keysTyped = 0, filesPlanted = 0, filesDamaged = 0, filesWritten = 0, slots = 0,
              programs = 0;
  std::map<std::string, long> ends;
  // Findings by kind (their text without its numbers), so one fault that
  // keeps turning up neither floods the output nor ends the run.
  struct Kind {
    long count = 0;
    std::uint32_t firstSeed = 0;
    std::string example;
  };
  std::map<std::string, Kind> kinds;
  long findings = 0;
  for (; (s.runs < 0 || runs < s.runs) && timeLeft(); ++runs) {
    const std::uint32_t seed = s.seed + static_cast<std::uint32_t>(runs);
    const RunPlan plan = gf::fuzz::MakePlan(seed, s.options);
    const RunResult r = s.inProcess ? gf::fuzz::PlayRun(plan, folder, s.options) : PlayInChild(plan, folder, s);
    keysScripted += plan.keys.size();
    keysTyped += r.keysTyped;
    programs += r.programsStarted;
    filesPlanted += plan.files.size();
    for (const auto& f : plan.files) filesDamaged += f.damage.empty() ? 0 : 1;
    filesWritten += static_cast<std::size_t>(r.savesWritten + r.macroFilesWritten);
    slots += static_cast<std::size_t>(r.slotsRestored);
    ++ends[r.ended];
    for (const std::string& f : r.failures) {
      ++findings;
      std::string kind;
      for (char c : f)
        if (!std::isdigit(static_cast<unsigned char>(c))) kind.push_back(c);
      Kind& k = kinds[kind];
      if (k.count++ == 0) {
        k.firstSeed = seed;
        k.example = f;
      }
      if (k.count <= s.shownPerKind) {
        std::printf("FOUND seed %u (%s): %s\n", seed, gf::fuzz::Describe(plan).c_str(), f.c_str());
        std::fflush(stdout);
      }
    }
  }
  fs::remove_all(base, ec);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("chain_fuzz: seed %u, %ld runs in %.1f s, %zu keys typed of %zu scripted, %zu programs started\n", s.seed,
              runs, seconds, keysTyped, keysScripted, programs);
  std::printf("chain_fuzz: %zu files planted (%zu damaged), %zu files written by the game, %zu saved slots restored\n",
              filesPlanted, filesDamaged, filesWritten, slots);
  std::printf("chain_fuzz: runs ended by");
  for (const auto& [why, n] : ends) std::printf(" %s %ld,", why.c_str(), n);
  std::printf(" %ld findings of %zu kinds\n", findings, kinds.size());
  for (const auto& [kind, k] : kinds)
    std::printf("chain_fuzz: %ld x, first at seed %u: %s\n", k.count, k.firstSeed, k.example.c_str());
  if (findings > 0) std::printf("chain_fuzz: replay one with --seed <its seed> --runs 1 --in-process\n");
  return findings == 0 ? 0 : 1;
}
