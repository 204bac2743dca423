// SPDX-License-Identifier: GPL-3.0-or-later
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
                      Mistake{"UnknownProgram", "program gfar9.dat\n", "no program"},
                      Mistake{"InWithoutChain", "in gfar1.dat\n", "need a \"chain\" line"},
                      Mistake{"ChainedStartsThatDiffer",
                              "chain\nprogram gfar5.dat\nset CurrentRoom=\"lobby\"\n> s\nin gfar2.dat\n",
                              "programs started: gfar5.dat gfar1.dat; the script's: gfar5.dat gfar2.dat"}),
    [](const auto& info) { return std::string(info.param.label); });

// A chained script runs on through hand-overs; each start takes its own
// draws (area 2's first pass meets the troll only because its draws say so).
TEST(ChainedPlayScript, FollowsTheGameAcrossProgramsWithEachStartsDraws) {
  const PlayOutcome out = RunPlayScript(R"(chain
program gfar1.dat
set CurrentRoom="cavent" CrashCountdown=-4
> e
in gfar2.dat
rng 4 3 2 9
= A familiar-looking troll wanders into the room...
= `GAH!' he screams.  `Not you!  GET AWAY!!!'
= The troll attacks you.
= You are hit!
key Down
key Enter
= You run from the troll.
> w
in gfar1.dat
? CurrentRoom=cavent
end -
)",
                                        "gfar1.dat");
  for (const std::string& failure : out.failures) ADD_FAILURE() << failure;
}

}  // namespace
}  // namespace gf::test
