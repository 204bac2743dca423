// Every scripted path through area 2 in this folder is one test.
#include <gtest/gtest.h>

#include "tests/testkit/play_script.h"

namespace gf::test {
namespace {

// Without a seed line a script gets one that sends no monster for a hundred
// passes, so only the scripts about monsters meet them.
constexpr std::uint32_t kDefaultSeed = 13620;

class Area2Play : public ::testing::TestWithParam<std::string> {};

TEST_P(Area2Play, Passes) {
  const std::string script = ReadPlayFile(std::string(AREA2_PLAY_DIR) + "/" + GetParam());
  ASSERT_FALSE(script.empty());
  const PlayOutcome out = RunPlayScript(script, "gfar2.dat", kDefaultSeed);
  for (const std::string& failure : out.failures) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(area2, Area2Play, ::testing::ValuesIn(PlayFiles(AREA2_PLAY_DIR)),
                         [](const auto& info) { return PlayTestName(info.param); });

}  // namespace
}  // namespace gf::test
