#pragma once
// The real clock, once for every front end that runs on one (a scripted
// front end keeps a virtual clock instead).
namespace gf {

// Local time of day in seconds since midnight, with its fraction.
double TimeOfDaySeconds();

// Seconds on a clock that only moves forward, at an even pace: no jump at
// midnight or when the system clock is set. For deadlines and frame times.
double SteadySeconds();

// Sleeps the whole time, even when a signal wakes the process early.
void SleepSeconds(double seconds);

}  // namespace gf
