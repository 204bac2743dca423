// Every scripted path through area 1 in this folder is one test.
#include <gtest/gtest.h>

#include "tests/testkit/play_script.h"

namespace gf::test {
namespace {

// Makes one test per play file in the area 1 folder: the file names are the parameters, and each
// script is played from gfar1.dat with this seed.
constexpr std::uint32_t kDefaultSeed = 1;

class Area1Play : public ::testing::TestWithParam<std::string> {};

TEST_P(Area1Play, Passes) {
  const std::string script = ReadPlayFile(std::string(AREA1_PLAY_DIR) + "/" + GetParam());
  ASSERT_FALSE(script.empty());
  const PlayOutcome out = RunPlayScript(script, "gfar1.dat", kDefaultSeed);
  // Reports each failure without stopping, so one run lists them all.
  for (const std::string& failure : out.failures) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(area1, Area1Play, ::testing::ValuesIn(PlayFiles(AREA1_PLAY_DIR)),
                         [](const auto& info) { return PlayTestName(info.param); });

}  // namespace
}  // namespace gf::test
