// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/runner.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"

namespace gf {
namespace {

// A program that remembers one fact in its own module data and one in the
// block, then hands over as its script says.
struct Tracer : Program {
  Tracer(GameState& s, std::vector<std::string>& log, std::vector<std::string>& plan, std::string name)
      : s(s), log(log), plan(plan), name(std::move(name)) {}
  void Run() override {
    // A new Tracer starts with sawBefore false, so "remembers" in the log would mean the runner
    // had used an old object again.
    log.push_back(name + (sawBefore ? " remembers" : " fresh"));
    sawBefore = true;
    s.Score += 1;
    // An empty plan ends the run. Otherwise the next name is taken off before the throw, since
    // nothing after the throw runs and the next program reads the same plan.
    if (plan.empty()) throw EndGame{};
    std::string next = plan.front();
    plan.erase(plan.begin());
    throw HandOver{next};
  }
  // References to the fixture's members, which outlive each Tracer and so carry score, log and
  // plan across hand-overs.
  GameState& s;
  std::vector<std::string>& log;
  std::vector<std::string>& plan;
  std::string name;
  bool sawBefore = false;  // module data: gone at every hand-over
};

struct RunnerTest : ::testing::Test {
  HeadlessFrontEnd keys;
  Machine m{keys, MachineOptions{false, 1}};
  GameState state;
  std::vector<std::string> log, plan, notices;
  ProgramRegistry registry;

  void SetUp() override {
    // The name is captured by value, so the log shows the registered spelling, whatever spelling
    // was asked for.
    for (const char* name : {"gfhike2", "gfar1.dat", "gfar3.dat"})
      registry.Add(name, [this, name](Machine&, GameState& s) { return std::make_unique<Tracer>(s, log, plan, name); });
  }
  void Run(const std::string& first) {
    Runner r(m, registry, [this](Machine&, const std::string& text) { notices.push_back(text); });
    r.Run(first, state);
  }
};

TEST_F(RunnerTest, EveryStartHasFreshModuleDataWhileTheBlockPassesOn) {
  // Three hand-overs after the first start make four runs, each adding 1 to the score.
  plan = {"gfar1.dat", "gfhike2", "gfar1.dat"};
  Run("gfhike2");
  EXPECT_EQ(log, (std::vector<std::string>{"gfhike2 fresh", "gfar1.dat fresh", "gfhike2 fresh", "gfar1.dat fresh"}));
  EXPECT_EQ(state.Score, 4);
}

TEST_F(RunnerTest, NamesAreFoundWithoutRegardToCase) {
  plan = {"GFAR3.DAT"};
  Run("GfHike2");
  EXPECT_EQ(log, (std::vector<std::string>{"gfhike2 fresh", "gfar3.dat fresh"}));
  EXPECT_TRUE(notices.empty());
}

TEST_F(RunnerTest, AnUnknownTargetGetsANoticeAndTheInGameMenuResumingTheAreaThatTried) {
  // No program is registered under this name. Taking it empties the plan, so the menu that starts
  // instead ends the run.
  plan = {"gfar7.dat"};
  state.CurrentRoom = "lobby";
  // Differs from the running gfar1.dat on purpose: the "gfar1" expected below can then only come
  // from the program that handed over.
  state.CurrentArea = "gfar5";
  Run("gfar1.dat");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("gfar7.dat"), std::string::npos);
  EXPECT_LE(notices[0].size(), 74u);  // fits a message box
  EXPECT_EQ(log, (std::vector<std::string>{"gfar1.dat fresh", "gfhike2 fresh"}));
  EXPECT_EQ(state.InGame, 1);
  EXPECT_EQ(state.CurrentArea, "gfar1");  // "Return to Game" goes back where the player was
  EXPECT_EQ(state.CurrentRoom, "lobby");
  EXPECT_EQ(state.Score, 2);  // only the programs' own changes
}

TEST_F(RunnerTest, AnUnknownAreaNamedByTheLauncherStaysNamedSoTheGameCanStillBeSaved) {
  // Here the launcher hands over, and it is no area to go back to, so the area it had named must
  // stay.
  plan = {"gfar7.dat"};
  state.CurrentArea = "gfar7";
  Run("gfhike2");
  EXPECT_EQ(log, (std::vector<std::string>{"gfhike2 fresh", "gfhike2 fresh"}));
  EXPECT_EQ(state.InGame, 1);
  EXPECT_EQ(state.CurrentArea, "gfar7");
}

TEST(RunnerNotice, ALongNameStillFitsAMessageBox) {
  // The name alone is longer than the 74 characters allowed, so the notice has to shorten it.
  EXPECT_LE(UnknownProgramNotice(std::string(200, 'x')).size(), 74u);
}

}  // namespace
}  // namespace gf
