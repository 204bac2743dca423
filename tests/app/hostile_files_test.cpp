// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game reads, made as hostile as a file can be, under a
// memory limit: the game says what is wrong in the reader's own words,
// holds no more memory than its biggest file may take, and plays on (a
// transcript to replay is refused in one line instead). Meatzapper's
// pictures, which plain play never shows, have their table beside the
// shooter's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/game_process.h"
#include "tests/testkit/hostile_files.h"
#include "tests/testkit/temp_folder.h"

namespace gf::test {
namespace {

// A reader: its file, the program that reads it, the lines that make it
// read the file and then show the game going on, and what it says.
struct Reader {
  const char* label;
  const char* file;
  const char* program;
  const char* lines;
  const char* goesOn;  // a line printed after the file was read
  std::optional<std::string> (*says)(Hostile);
};

// nullopt: nothing certain to say (a dangling link falls back to a copy
// the install may have).
std::optional<std::string> MacroFileSays(Hostile kind) {
  if (SystemReason(kind).empty()) return "";
  return "Can't read fkeys.gf2: " + SystemReason(kind) + ". Stuck with the boring old F-keys.";
}
std::optional<std::string> SaveFileSays(Hostile kind) {
  switch (kind) {
    case Hostile::Empty:
    case Hostile::DanglingLink: return "You're a MORON.";  // slot 1 is empty
    case Hostile::HugeSparse:
    case Hostile::NoLineFeed: return "That saved game is garbled junk. Can't make heads or tails of it.";
    case Hostile::Binary:
    case Hostile::Nul: return "That slot has a name but no game in it. Somebody's been fiddling.";
    default: return "Can't read the save file: " + SystemReason(kind) + ". Computer's being a jerk.";
  }
}
std::optional<std::string> InstructionsSay(Hostile kind) {
  if (kind == Hostile::DanglingLink) return std::nullopt;
  if (kind == Hostile::HugeSparse) return "[The rest of gfhike2.doc was left out. Over a megabyte of help? Get a life.]";
  if (SystemReason(kind).empty()) return "";
  return "Can't read gfhike2.doc: " + SystemReason(kind) + ". Wing it, genius.";
}
std::optional<std::string> SpeedFileSays(Hostile kind) {
  const std::string rest = ": middle speed until you set one.";
  switch (kind) {
    case Hostile::Empty: return "speed.gf2 is empty" + rest;
    case Hostile::DanglingLink: return "No speed.gf2 here" + rest;
    case Hostile::Folder:
    case Hostile::Fifo:
    case Hostile::Unreadable: return "speed.gf2: " + SystemReason(kind) + rest;
    default: return "speed.gf2 is garbage" + rest;
  }
}

const Reader kReaders[] = {
    {"fkeys", "fkeys.gf2", "gfhike2", "1\n", "[Introduction]", MacroFileSays},
    {"save", "gfhike2.sgf", "gfhike2", "2\n1\n1\n", "[Introduction]", SaveFileSays},
    {"instructions", "gfhike2.doc", "gfhike2", "4\n1\n", "[Introduction]", InstructionsSay},
    {"speed", "speed.gf2", "gfar6.dat", "4\n", "[Select Game Speed]", SpeedFileSays},
};

struct HostileFile : ::testing::TestWithParam<std::tuple<Reader, std::pair<Hostile, const char*>>> {};

TEST_P(HostileFile, SaysWhatIsWrongStaysSmallAndPlaysOn) {
  const auto& [reader, hostile] = GetParam();
  TempFolder home, here;
  // Root reads any file: the game runs as nobody, so unreadable is unreadable.
  for (const TempFolder* f : {&home, &here}) std::filesystem::permissions(f->Path(), std::filesystem::perms::all);
  MakeHostile(here, reader.file, hostile.first);
  const std::filesystem::path program = home / reader.program;
  std::filesystem::create_symlink(BuiltGame(), program);
  home.Put("input", reader.lines);

  const GameRun run = RunGameProcess(program, {"--plain"},
                                     {"HOME=" + home.Path().string(), "GFHIKE_DIR=" + here.Path().string(), "GFHIKE_SEED=1"},
                                     home / "input", here.Path(), {.memoryBytes = kHostileMemoryLimit, .asNobody = true});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_LT(run.peakKb, kHostilePeakKb);
  const std::vector<std::string> lines = run.OutLines();
  const auto goesOn = std::find(lines.begin(), lines.end(), reader.goesOn);
  EXPECT_NE(goesOn, lines.end()) << "it did not play on to " << reader.goesOn;
  const std::optional<std::string> says = reader.says(hostile.first);
  if (!says) return;
  if (says->empty()) {
    for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("Can't read")) << line;
    return;
  }
  const auto said = std::find(lines.begin(), lines.end(), *says);
  EXPECT_NE(said, lines.end()) << "never said: " << *says;
  EXPECT_LT(said, goesOn) << "said after it went on";
}

INSTANTIATE_TEST_SUITE_P(EveryReader, HostileFile, ::testing::Combine(::testing::ValuesIn(kReaders), ::testing::ValuesIn(kHostiles)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).second;
                         });

// A transcript to replay is read before any game: one that cannot be is
// one line and status 1, at once, never a wait on a pipe.
std::string ReplaySays(Hostile kind, const std::string& path) {
  switch (kind) {
    case Hostile::DanglingLink: return "gfhike2: cannot read the transcript " + path + ": No such file or directory\n";
    case Hostile::Folder:
    case Hostile::Fifo:
    case Hostile::Unreadable: return "gfhike2: cannot read the transcript " + path + ": " + SystemReason(kind) + "\n";
    default: return "gfhike2: " + path + " is not a Goofhike II transcript (its first line is no header)\n";
  }
}

struct HostileReplay : ::testing::TestWithParam<std::pair<Hostile, const char*>> {};

TEST_P(HostileReplay, IsRefusedInOneLineAndStaysSmall) {
  const Hostile kind = GetParam().first;
  TempFolder home, here;
  for (const TempFolder* f : {&home, &here}) std::filesystem::permissions(f->Path(), std::filesystem::perms::all);
  MakeHostile(here, "old.txt", kind);
  home.Put("input", "");
  const std::string path = (here / "old.txt").string();
  const GameRun run = RunGameProcess(BuiltGame(), {"--plain", "--replay", path},
                                     {"HOME=" + home.Path().string(), "GFHIKE_DIR=" + here.Path().string()},
                                     home / "input", here.Path(), {.memoryBytes = kHostileMemoryLimit, .asNobody = true});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.err, ReplaySays(kind, path));
  EXPECT_EQ(run.out, "");
  EXPECT_LT(run.peakKb, kHostilePeakKb);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileReplay, ::testing::ValuesIn(kHostiles),
                         [](const auto& info) { return std::string(info.param.second); });

// Plain play's standard input from what a shell can open of them (the
// others fail in the shell): the game takes what lines there are, ends in
// order at the end of input, and never holds a line of unbounded length.
constexpr std::pair<Hostile, const char*> kOpenableHostiles[] = {
    kHostiles[0], kHostiles[1], kHostiles[2], kHostiles[3], kHostiles[4], kHostiles[5],
};
static_assert(kOpenableHostiles[5].first == Hostile::Folder);

std::string PlainInputSays(Hostile kind) {
  switch (kind) {
    case Hostile::HugeSparse: return "(Sixteen megabytes without a line end is no typing: the game stops reading here.)";
    case Hostile::NoLineFeed: return "(That line went on and on: only its first 1024 characters count.)";
    default: return "";
  }
}

struct HostileInput : ::testing::TestWithParam<std::pair<Hostile, const char*>> {};

TEST_P(HostileInput, EndsPlainPlayInOrderAndStaysSmall) {
  const Hostile kind = GetParam().first;
  TempFolder home, here;
  MakeHostile(home, "input", kind);
  const GameRun run = RunGameProcess(BuiltGame(), {"--plain"},
                                     {"HOME=" + home.Path().string(), "GFHIKE_DIR=" + here.Path().string(), "GFHIKE_SEED=1"},
                                     home / "input", here.Path(), {.memoryBytes = kHostileMemoryLimit});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_LT(run.peakKb, kHostilePeakKb);
  const std::vector<std::string> lines = run.OutLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "[Goofhike II]");
  if (const std::string says = PlainInputSays(kind); !says.empty()) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), says), lines.end()) << "never said: " << says;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryOpenableKind, HostileInput, ::testing::ValuesIn(kOpenableHostiles),
                         [](const auto& info) { return std::string(info.param.second); });

}  // namespace
}  // namespace gf::test
