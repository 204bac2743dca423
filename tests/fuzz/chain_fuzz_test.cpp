// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz driver's own checks: they must see a save that does not
// restore, or a quiet fuzz run proves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>

#include "launcher/save_codec.h"
#include "launcher/save_file.h"
#include "platform/keys.h"
#include "tests/fuzz/chain_fuzz.h"

namespace gf::fuzz {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own under the temp directory. The process id and the
// test's name are both in the path, so test programs running side by side do not share save files.
class ChainFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("gfhike-chain-fuzz-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    // A parameterized test's name holds a slash, as in SeesASlotThatDoesNotRestore/restores, so
    // the path is two levels deep and needs create_directories.
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Slots count from 1, while names is indexed from 0: slot 2 has its name in names[1]. The state
  // must be one EncodeRecord accepts, since its result is dereferenced straight away.
  void WriteSave(int slot, const std::string& name, const GameState& s) {
    SaveFile file;
    file.names[slot - 1] = name;
    PutRecord(file, slot, *EncodeRecord(s));
    std::ofstream(folder_ / kSaveFileName, std::ios::binary) << FormatSaveFile(file);
  }

  static GameState InTheWoods() {
    GameState s;
    s.CurrentArea = "gfar1";
    s.CurrentRoom = "mattress";
    s.CrashCountdown = -4;
    s.FallTurns = 11;
    s.Staff = s.Umbrella = 1;
    s.ItemCount = 2;
    s.Score = 15;
    return s;
  }

  fs::path folder_;
};

TEST_F(ChainFuzz, VocabularyComesFromTheTables) {
  const std::vector<std::string_view> words = Vocabulary();
  // First-word commands, handler patterns of both areas, a prefix test.
  for (std::string_view w : {"menu", "zomp", "get", "look", "umbrella", "banner", "aspar"})
    EXPECT_NE(std::find(words.begin(), words.end(), w), words.end()) << w;
  // A floor on the total notices a harvest that still finds these few words but has lost most of
  // the tables.
  EXPECT_GT(words.size(), 200u);
}

TEST_F(ChainFuzz, SameSeedSamePlan) {
  const RunPlan a = MakePlan(77, {}), b = MakePlan(77, {});
  ASSERT_EQ(a.keys.size(), b.keys.size());
  for (std::size_t i = 0; i < a.keys.size(); ++i) EXPECT_EQ(a.keys[i].key, b.keys[i].key);
  EXPECT_EQ(a.first, b.first);
  EXPECT_EQ(Describe(a), Describe(b));
}

TEST_F(ChainFuzz, ASavedSlotIsRestoredAfterTheRun) {
  RunPlan plan;
  plan.first = "gfar1.dat";
  plan.state = InTheWoods();
  // The menu from the game, "Save Game", slot 3, a name.
  for (char c : std::string("menu\r")) plan.keys.push_back({Key(1, c)});
  // Down and Enter take Save Game; the two Downs after that go from slot 1 to slot 3.
  for (const Key& k : {keys::kDown, keys::kEnter, keys::kDown, keys::kDown, keys::kEnter}) plan.keys.push_back({k});
  for (char c : std::string("woods\r")) plan.keys.push_back({Key(1, c)});
  const RunResult r = PlayRun(plan, folder_, {});
  EXPECT_EQ(r.ended, "script");
  EXPECT_EQ(r.savesWritten, 1);
  EXPECT_EQ(r.slotsRestored, 1);
  EXPECT_TRUE(r.failures.empty()) << r.failures.front();
  // All 16 keys must be consumed: 5 for the menu command, 5 for the moves and 6 for the name,
  // Enter included.
  EXPECT_EQ(r.keysTyped, plan.keys.size());
}

struct SlotCase {
  const char* label;
  bool fileHasSlot;
  bool sameState;
  const char* fault;  // what the check must say, "" for nothing
};

// Test lists show a case by its label.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.label; }

class SlotCheck : public ChainFuzz, public ::testing::WithParamInterface<SlotCase> {};

// The check is told that slot 2 got the saved state, and the cases differ only in what the file
// holds: that same state, a score of 40 where 15 was saved, or the state in slot 5 with nothing in
// slot 2.
TEST_P(SlotCheck, SeesASlotThatDoesNotRestore) {
  const SlotCase& c = GetParam();
  GameState saved = InTheWoods();
  GameState other = saved;
  other.Score = 40;
  WriteSave(c.fileHasSlot ? 2 : 5, "mine", c.sameState ? saved : other);
  const std::vector<std::string> faults = CheckSavedSlots(folder_, {{2, saved}});
  if (*c.fault == '\0') {
    EXPECT_TRUE(faults.empty()) << faults.front();
  } else {
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
  }
}

// Labels become part of the test names, so each must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SlotCheck,
                         ::testing::Values(SlotCase{"restores", true, true, ""},
                                           SlotCase{"holds_another_state", true, false, "Score 40"},
                                           SlotCase{"is_not_in_the_file", false, true, "slot 2: saved without a name"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gf::fuzz
