// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>

namespace gf {
namespace {

double Seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9; }

timespec Timespec(double seconds) {
  const double whole = std::floor(seconds);
  timespec t{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
  if (t.tv_nsec >= 1000000000L) {  // rounding at the top of a second
    ++t.tv_sec;
    t.tv_nsec -= 1000000000L;
  }
  return t;
}

}  // namespace

double TimeOfDaySeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

// CLOCK_MONOTONIC, which steady_clock reads on Linux too: the deadlines the
// front ends keep with steady_clock and the ones slept to here are one.
double SteadySeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return Seconds(now);
}

void SleepUntilSteady(double when) {
  if (!(when > 0)) return;
  const timespec until = Timespec(when);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

void SleepSeconds(double seconds) {
  if (!(seconds > 0)) return;
  SleepUntilSteady(SteadySeconds() + seconds);
}

}  // namespace gf
