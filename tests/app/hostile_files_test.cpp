// Every file the game reads, made as hostile as a file can be, under a
// memory limit: the game says what is wrong in the reader's own words,
// holds no more memory than its biggest file may take, and plays on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/game_process.h"
#include "tests/testkit/temp_folder.h"

namespace gf::test {
namespace {

enum class Hostile { Empty, HugeSparse, Binary, Nul, NoLineFeed, Folder, Fifo, DanglingLink, Unreadable };

constexpr std::pair<Hostile, const char*> kHostiles[] = {
    {Hostile::Empty, "empty"},         {Hostile::HugeSparse, "huge_sparse"},
    {Hostile::Binary, "binary"},       {Hostile::Nul, "nul"},
    {Hostile::NoLineFeed, "no_line_feed"}, {Hostile::Folder, "folder"},
    {Hostile::Fifo, "fifo"},           {Hostile::DanglingLink, "dangling_link"},
    {Hostile::Unreadable, "unreadable"},
};

void Make(const TempFolder& folder, const std::string& name, Hostile kind) {
  const std::filesystem::path path = folder / name;
  switch (kind) {
    case Hostile::Empty: folder.Put(name, ""); break;
    case Hostile::HugeSparse:
      folder.Put(name, "");
      std::filesystem::resize_file(path, 4ull << 30);  // 4 GB of nothing, no disk
      break;
    case Hostile::Binary: {
      std::string bytes(4096, '\0');
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 256);
      folder.Put(name, bytes);
      break;
    }
    case Hostile::Nul: folder.Put(name, std::string("\0 8000 \0look\r\n\0\0\0\r\n", 19)); break;
    case Hostile::NoLineFeed: folder.Put(name, std::string(100 * 1024, 'z')); break;
    case Hostile::Folder: std::filesystem::create_directory(path); break;
    case Hostile::Fifo: ::mkfifo(path.c_str(), 0644); break;
    case Hostile::DanglingLink: std::filesystem::create_symlink("nowhere", path); break;
    case Hostile::Unreadable:
      folder.Put(name, " 8000 \r\n");
      std::filesystem::permissions(path, std::filesystem::perms::none);
      break;
  }
}

std::string Reason(Hostile kind) {
  switch (kind) {
    case Hostile::Folder: return "Is a directory";
    case Hostile::Fifo: return "Not a regular file";
    case Hostile::Unreadable: return "Permission denied";
    default: return "";
  }
}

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
  if (Reason(kind).empty()) return "";
  return "Can't read fkeys.gf2: " + Reason(kind) + ". Stuck with the boring old F-keys.";
}
std::optional<std::string> SaveFileSays(Hostile kind) {
  switch (kind) {
    case Hostile::Empty:
    case Hostile::DanglingLink: return "You're a MORON.";  // slot 1 is empty
    case Hostile::HugeSparse:
    case Hostile::NoLineFeed: return "That saved game is garbled junk. Can't make heads or tails of it.";
    case Hostile::Binary:
    case Hostile::Nul: return "That slot has a name but no game in it. Somebody's been fiddling.";
    default: return "Can't read the save file: " + Reason(kind) + ". Computer's being a jerk.";
  }
}
std::optional<std::string> InstructionsSay(Hostile kind) {
  if (kind == Hostile::DanglingLink) return std::nullopt;
  if (kind == Hostile::HugeSparse) return "[The rest of gfhike2.doc was left out. Over a megabyte of help? Get a life.]";
  if (Reason(kind).empty()) return "";
  return "Can't read gfhike2.doc: " + Reason(kind) + ". Wing it, genius.";
}
std::optional<std::string> SpeedFileSays(Hostile kind) {
  const std::string rest = ": middle speed until you set one.";
  switch (kind) {
    case Hostile::Empty: return "speed.gf2 is empty" + rest;
    case Hostile::DanglingLink: return "No speed.gf2 here" + rest;
    case Hostile::Folder:
    case Hostile::Fifo:
    case Hostile::Unreadable: return "speed.gf2: " + Reason(kind) + rest;
    default: return "speed.gf2 is garbage" + rest;
  }
}

const Reader kReaders[] = {
    {"fkeys", "fkeys.gf2", "gfhike2", "1\n", "[Introduction]", MacroFileSays},
    {"save", "gfhike2.sgf", "gfhike2", "2\n1\n1\n", "[Introduction]", SaveFileSays},
    {"instructions", "gfhike2.doc", "gfhike2", "4\n1\n", "[Introduction]", InstructionsSay},
    {"speed", "speed.gf2", "gfar6.dat", "4\n", "[Select Game Speed]", SpeedFileSays},
};

#if defined(__SANITIZE_ADDRESS__)
constexpr long kMemoryLimit = 0;  // the sanitizer maps terabytes it never uses
#else
constexpr long kMemoryLimit = 1l << 30;
#endif
// The biggest file read is the instructions' megabyte; a reader that took
// the whole 4 GB would be far past this.
constexpr long kPeakKbBound = 400 * 1024;

struct HostileFile : ::testing::TestWithParam<std::tuple<Reader, std::pair<Hostile, const char*>>> {};

TEST_P(HostileFile, SaysWhatIsWrongStaysSmallAndPlaysOn) {
  const auto& [reader, hostile] = GetParam();
  TempFolder home, here;
  // Root reads any file: the game runs as nobody, so unreadable is unreadable.
  for (const TempFolder* f : {&home, &here}) std::filesystem::permissions(f->Path(), std::filesystem::perms::all);
  Make(here, reader.file, hostile.first);
  const std::filesystem::path program = home / reader.program;
  std::filesystem::create_symlink(BuiltGame(), program);
  home.Put("input", reader.lines);

  const GameRun run = RunGameProcess(program, {"--plain"},
                                     {"HOME=" + home.Path().string(), "GFHIKE_DIR=" + here.Path().string(), "GFHIKE_SEED=1"},
                                     home / "input", here.Path(), {.memoryBytes = kMemoryLimit, .asNobody = true});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_LT(run.peakKb, kPeakKbBound);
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

}  // namespace
}  // namespace gf::test
