#include "arcade/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arcade/speed_range.h"
#include "platform/machine.h"

namespace gf::arcade {

namespace {
// Keys a game can have typed ahead before its end screen: more than the
// buffer held.
constexpr int kKeysTypedAhead = 1000;
}  // namespace

double FrameSeconds(const FramePace& pace, double speedDelay) {
  const double speed = std::clamp(speedDelay, double{kFastestSpeed}, double{kSlowestSpeed});
  const bool slowHalf = speed > kMiddleSpeed;
  const double from = slowHalf ? pace.middle : pace.fastest;
  const double to = slowHalf ? pace.slowest : pace.middle;
  const double share = (slowHalf ? speed - kMiddleSpeed : speed) / kMiddleSpeed;
  const double rate = from * std::pow(to / from, share);
  return std::max(1 / rate, kShortestFrameSeconds);
}

FramePacer::FramePacer(Machine& m, std::ostream* trace, std::string game)
    : m_(m), trace_(trace), game_(std::move(game)) {}

void FramePacer::Frame(double seconds, const std::function<void()>& during) {
  seconds = std::max(seconds, kShortestFrameSeconds);
  const double now = m_.SteadyTime();
  const double due = due_ && now - *due_ < seconds ? *due_ : now;
  m_.Present();
  if (trace_) {
    char line[96];
    std::snprintf(line, sizeof line, " %.6f %.6f\n", m_.SteadyTime(), due);
    *trace_ << game_ << line << std::flush;
  }
  if (during) during();
  // A note longer than the frame sets the pace: the next frame follows it
  // at once instead of hurrying to catch up.
  const double deadline = std::max(due + seconds, m_.SteadyTime());
  for (;;) {
    const double left = deadline - m_.SteadyTime();
    if (left <= 0) break;
    const std::optional<Key> k = m_.WaitKeyFor(left);
    if (k && keys_.size() < kKeysKept) keys_.push_back(*k);
  }
  due_ = deadline;
}

Key FramePacer::TakeKey() {
  if (keys_.empty()) return m_.InKeyUnshown();
  Key k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

void FramePacer::DropKeys() {
  keys_.clear();
  m_.DiscardKeys(kKeysTypedAhead);
}

}  // namespace gf::arcade
