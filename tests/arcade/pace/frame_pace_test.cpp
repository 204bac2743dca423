// SPDX-License-Identifier: GPL-3.0-or-later
// The arcade's frame pace, read from the frame trace of ten seconds of each
// game on the headless front end's virtual clock: every frame shown on its
// deadline, one picture a frame, and the speeds in their order with at most
// sixty frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "arcade/frame_pacer.h"
#include "arcade/meatzapper/shooter.h"
#include "arcade/mopman/mopman_game.h"
#include "arcade/speed_range.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "tests/arcade/pace/frame_run.h"

namespace gf::arcade::pace {
namespace {

constexpr double kTracedSeconds = 10;

struct TracedFrame {
  std::string game;
  double shown, due;
};

struct Trace {
  std::vector<TracedFrame> frames;
  int presents = 0;  // pictures the front end was given
};

Trace PlayTraced(TracedGame game, double speed) {
  HeadlessFrontEnd front;
  Machine m(front, MachineOptions{false, 1});
  Random rng(5);
  std::ostringstream out;
  ArcadeContext c{m, rng, static_cast<float>(speed), {MZ2_DATA_DIR}, &out};
  PlayFramesFor(game, c, kTracedSeconds);
  Trace t;
  t.presents = front.Presents();
  std::istringstream in(out.str());
  for (TracedFrame f; in >> f.game >> f.shown >> f.due;) t.frames.push_back(f);
  return t;
}

double FramesASecond(const Trace& t) {
  if (t.frames.size() < 2) return 0;
  return (t.frames.size() - 1) / (t.frames.back().shown - t.frames.front().shown);
}

struct PaceCase {
  const char* name;
  TracedGame game;
  const char* traced;  // the game's name in the trace
  double speed;
  double frameSeconds;
};

class arcadePace : public testing::TestWithParam<PaceCase> {};

TEST_P(arcadePace, EveryFrameIsShownOnItsDeadline) {
  const PaceCase& p = GetParam();
  const Trace t = PlayTraced(p.game, p.speed);
  // Less the shooter's loading (its pictures flash up for 0.6 s).
  ASSERT_GE(t.frames.size(), static_cast<std::size_t>((kTracedSeconds - 1) / p.frameSeconds));
  // Besides the frames, only the shooter's loader shows pictures (each once).
  EXPECT_LE(t.presents, static_cast<int>(t.frames.size()) + kSpriteCount + 1) << "one picture a frame, not two";
  for (std::size_t i = 0; i < t.frames.size(); ++i) {
    const TracedFrame& f = t.frames[i];
    ASSERT_EQ(f.game, p.traced);
    // Six decimals in the trace: a microsecond either way.
    ASSERT_NEAR(f.shown, f.due, 2e-6) << "frame " << i;
    if (i > 0) {
      ASSERT_NEAR(f.due - t.frames[i - 1].due, p.frameSeconds, 2e-6) << "frame " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Games, arcadePace,
    testing::Values(PaceCase{"mopman_fastest", TracedGame::Mopman, "mopman", 0, 1.0 / 60},
                    PaceCase{"mopman_middle", TracedGame::Mopman, "mopman", 8000, 1.0 / 25},
                    PaceCase{"mopman_slowest", TracedGame::Mopman, "mopman", 16000, 1.0 / 10},
                    PaceCase{"bouncebox", TracedGame::Bouncebox, "bouncebox", 8000, 1.0 / 30},
                    PaceCase{"meatzapper_fastest", TracedGame::Meatzapper, "meatzapper", 0, 1.0 / 60},
                    PaceCase{"meatzapper_middle", TracedGame::Meatzapper, "meatzapper", 8000, 1.0 / 30},
                    PaceCase{"meatzapper_slowest", TracedGame::Meatzapper, "meatzapper", 16000, 1.0 / 15}),
    [](const auto& info) { return std::string(info.param.name); });

// The traced rates: a larger delay is always slower, and even speed 0
// stays at or below what a display shows.
TEST(arcadePace, TheRatesFollowTheSpeedAndStopAtSixty) {
  for (TracedGame game : {TracedGame::Mopman, TracedGame::Meatzapper}) {
    const double fastest = FramesASecond(PlayTraced(game, 0));
    const double middle = FramesASecond(PlayTraced(game, 8000));
    const double slowest = FramesASecond(PlayTraced(game, 16000));
    EXPECT_GT(fastest, middle);
    EXPECT_GT(middle, slowest);
    EXPECT_LE(fastest, 60.001) << "the trace's microseconds give a little";
    EXPECT_GE(slowest, 5) << "slow, but still playable";
  }
}

// Every step of the speed bar, for each game's pace: slower than the one
// before, never above sixty frames a second.
TEST(arcadePace, EveryStepOfTheBarIsSlowerThanTheOneBefore) {
  for (const FramePace& pace : {mopman::kLevel1Pace, kShooterPace}) {
    double before = 0;
    for (int speed = kFastestSpeed; speed <= kSlowestSpeed; speed += kSpeedStep) {
      const double seconds = FrameSeconds(pace, speed);
      EXPECT_GE(seconds, kShortestFrameSeconds);
      if (speed > kFastestSpeed) {
        EXPECT_GT(seconds, before) << "speed " << speed;
      }
      before = seconds;
    }
  }
}

}  // namespace
}  // namespace gf::arcade::pace
