// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the damaged-file corpus, and thousands of mutations of
// them, through the launcher's readers: nothing crashes, nothing the game
// cannot hold gets in, and what gets in saves and restores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/fkey_macros.h"
#include "launcher/save_codec.h"
#include "launcher/save_file.h"
#include "tests/launcher/launcher_test_support.h"
#include "tests/launcher/reader_checks.h"

namespace gf {
namespace {

using test::LauncherRig;

// The list is sorted because directory order is unspecified: ReaderMutations runs one random
// stream across the files, so another order would give them other mutations. Subfolders are not
// searched, and a missing folder throws.
std::vector<std::filesystem::path> CorpusFiles(const std::string& kind) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GFHIKE_CORPUS_DIR) / kind))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Binary mode keeps CR, LF and zero bytes as they stand. A file that cannot be opened reads as an
// empty string, not as an error.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// gtest takes only letters, digits and underscores in a parameter name, and no name twice. The
// stem drops the extension, so "a-b.x" and "a_b.y" would both become "a_b" and clash.
std::string LabelOf(const testing::TestParamInfo<std::filesystem::path>& info) {
  std::string label;
  for (char c : info.param.stem().string()) label += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return label;
}

class SaveCorpus : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(SaveCorpus, PassesTheReaderChecks) { EXPECT_EQ(test::SaveFileProblem(Bytes(GetParam())), ""); }

// Restoring each slot either restores a game that then saves and restores
// unchanged, or says why not and leaves the game alone.
TEST_P(SaveCorpus, EverySlotRestoresOrSaysWhyNot) {
  const std::string bytes = Bytes(GetParam());
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    LauncherRig r;
    r.folder.Put(kSaveFileName, bytes);
    r.h.state.Score = 12;
    const GameState before = r.h.state;
    // Down and Enter open the restore screen on slot 1, so slot n needs n - 1 more Downs. The two
    // blanks further on are enough for the two messages a caught edit shows.
    r.Keys().Press(keys::kDown).Press(keys::kEnter);
    for (int i = 1; i < slot; ++i) r.Keys().Press(keys::kDown);
    r.Keys().Press(keys::kEnter).Type("  ");
    const std::string ended = r.Run();
    if (ended == "(end)") continue;  // an edited record: the cheat's goodbye
    if (!r.h.Messages().empty()) {
      EXPECT_EQ(r.h.state, before) << "slot " << slot;
      continue;
    }
    ASSERT_EQ(r.h.state.InGame, 1) << "slot " << slot;
    const auto record = EncodeRecord(r.h.state);
    ASSERT_TRUE(record) << "slot " << slot << " restored a game that cannot be saved";
    // The restored state is also the base, since the record carries neither InGame nor SaveName
    // and the comparison below covers both.
    const DecodedRecord back = DecodeRecord(*record, r.h.state);
    ASSERT_TRUE(back.Ok()) << "slot " << slot;
    EXPECT_EQ(back.state, r.h.state) << "slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SaveCorpus, testing::ValuesIn(CorpusFiles("save")), LabelOf);

class MacroCorpus : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(MacroCorpus, PassesTheReaderChecks) { EXPECT_EQ(test::MacroFileProblem(Bytes(GetParam())), ""); }

TEST_P(MacroCorpus, TheEditorsListStaysInItsFrame) {
  LauncherRig r;
  r.folder.Put(kMacroFileName, Bytes(GetParam()));
  r.Keys().Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter);
  r.Run();
  // Character 179 is the frame's vertical line. Column 63, the last one inside, must stay blank,
  // so text that runs too far shows even where the border was drawn over it.
  for (int row = 4; row <= 18; ++row) {
    EXPECT_EQ(r.h.At(row, 16).ch, 179) << row;
    EXPECT_EQ(r.h.At(row, 64).ch, 179) << row;
    EXPECT_EQ(r.h.At(row, 63).ch, ' ') << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, MacroCorpus, testing::ValuesIn(CorpusFiles("fkeys")), LabelOf);

// The mutations a fuzzer starts with, from a fixed seed so a failure
// repeats: flipped, inserted, deleted and repeated bytes, and the texts that
// broke readers before.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}

  // Works on its own copy, so the caller's seed text stays whole. One to four steps follow each
  // other, each on the result of the last.
  std::string Mutate(std::string s) {
    const int steps = 1 + Below(4);
    for (int i = 0; i < steps; ++i) Step(s);
    return s;
  }

 private:
  // The zero byte needs its length spelled out, or the view would end before it. "\x0e\x15 1" is
  // slot 1's marker line, which can make a record start in an odd place.
  static constexpr std::string_view kTexts[] = {" 1e300 ", "nan", "-inf", "\r", "\n", "\r\n", {"\0", 1},
                                                "\x0e\x15 1", ",", "\x01", " 99999999 ", "-", ".", "E+38", "  "};

  // Gives 0 to n - 1; n must be above 0. Plain modulo fixes how a draw becomes a number, which
  // uniform_int_distribution leaves to the library.
  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
  // An offset from 0 to the size itself, so an insertion can also land after the last byte.
  std::size_t At(const std::string& s) { return s.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(s.size()) + 1)); }

  void Step(std::string& s) {
    switch (Below(6)) {
      case 0:
        // At may return the size, which the modulo folds back to index 0; the test for empty keeps
        // it from dividing by zero.
        if (!s.empty()) s[At(s) % s.size()] ^= static_cast<char>(1 << Below(8));
        break;
      case 1: s.insert(At(s), 1, static_cast<char>(Below(256))); break;
      case 2: {
        const std::size_t from = At(s);
        // The offset never passes the end, so erase cannot throw, and a count that reaches too far
        // is cut at the end. The substr below relies on the same.
        s.erase(from, static_cast<std::size_t>(Below(16)));
        break;
      }
      case 3: {
        const std::size_t from = At(s);
        const std::string piece = s.substr(from, static_cast<std::size_t>(Below(64)));
        s.insert(At(s), piece);
        break;
      }
      case 4: {
        const int t = Below(static_cast<int>(std::size(kTexts)));
        s.insert(At(s), kTexts[t]);
        break;
      }
      default: s.resize(At(s)); break;  // cut short
    }
  }

  std::mt19937 rng_;
};

struct MutationRun {
  const char* kind;
  std::string (*check)(std::string_view);
  int rounds;
};

// Without this gtest would print the struct's raw bytes, which are mostly pointers.
void PrintTo(const MutationRun& run, std::ostream* os) { *os << run.kind << " reader"; }

class ReaderMutations : public testing::TestWithParam<MutationRun> {};

TEST_P(ReaderMutations, FindNothing) {
  const MutationRun& run = GetParam();
  Mutator mutate(20261224);
  int tried = 0;
  for (const auto& path : CorpusFiles(run.kind)) {
    const std::string seed = Bytes(path);
    if (seed.size() > 65536) continue;  // the megabyte line has a test of its own
    for (int i = 0; i < run.rounds; ++i, ++tried) {
      const std::string input = mutate.Mutate(seed);
      const std::string problem = run.check(input);
      ASSERT_EQ(problem, "") << path.filename() << " mutation " << i;
    }
  }
  // Guards against a corpus that has shrunk or gone missing: at 400 rounds a file, it takes three
  // files under the size cap (1200 inputs) to pass.
  EXPECT_GT(tried, 1000);
  RecordProperty("inputs", tried);
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderMutations,
                         testing::Values(MutationRun{"save", test::SaveFileProblem, 400},
                                         MutationRun{"fkeys", test::MacroFileProblem, 400}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace gf
