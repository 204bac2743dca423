// A play script's own mistakes are failures, never guesses.
#include "tests/testkit/play_script.h"

#include <gtest/gtest.h>

namespace gf::test {
namespace {

struct Mistake {
  const char* label;
  const char* script;
  const char* says;  // part of the failure it must report
};

class PlayScriptMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(PlayScriptMistake, IsReported) {
  const PlayOutcome out = RunPlayScript(GetParam().script, "gfar2.dat", 13620);
  ASSERT_FALSE(out.failures.empty());
  EXPECT_NE(out.failures.front().find(GetParam().says), std::string::npos) << out.failures.front();
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PlayScriptMistake,
    ::testing::Values(Mistake{"UnknownKeyName", "set GridX=6 GridY=1\nkey Enterr\n", "no key named \"Enterr\""},
                      Mistake{"UnknownField", "set Gridx=6\n", "no field Gridx"},
                      Mistake{"DrawOutsideItsRange", "set GridX=6 GridY=1\nrng 12\n", "scripted draw of 12"},
                      Mistake{"DrawThatIsNotANumber", "rng four\n", "whole number"},
                      Mistake{"UnknownProgram", "program gfar9.dat\n", "no program"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gf::test
