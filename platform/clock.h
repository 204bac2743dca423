// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real clock, once for every front end that runs on one (a scripted
// front end keeps a virtual clock instead).
namespace gf {

// Local time of day in seconds since midnight, with its fraction.
double TimeOfDaySeconds();

// Seconds on a clock that only moves forward, at an even pace: no jump at
// midnight or when the system clock is set. For deadlines and frame times.
// It is the clock std::chrono::steady_clock reads.
double SteadySeconds();

// Sleeps until the steady clock reads `when` (at once when it has passed),
// even when a signal wakes the process early. The kernel wakes the process
// at that time itself, so a deadline costs no rounding to milliseconds and
// repeated sleeps do not add up their small delays.
void SleepUntilSteady(double when);

// Sleeps the whole time, even when a signal wakes the process early.
void SleepSeconds(double seconds);

}  // namespace gf
