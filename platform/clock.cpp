#include "platform/clock.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>

namespace gf {

double TimeOfDaySeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) {
  if (!(seconds > 0)) return;
  const double whole = std::floor(seconds);
  timespec want{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
  timespec left{};
  while (nanosleep(&want, &left) != 0 && errno == EINTR) want = left;
}

}  // namespace gf
