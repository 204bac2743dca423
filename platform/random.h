#pragma once
// A program's random source: uniform numbers in [0, 1). Seeded per program
// start; tests can script the exact values a routine will draw.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace gf {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : engine_(seed) {}

  // The next value is taken from the script while it lasts.
  void Script(std::vector<double> values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }

  double Next() {
    if (!scripted_.empty()) {
      double v = scripted_.front();
      scripted_.pop_front();
      return v;
    }
    // 24 bits, like a single-precision RND; the same on every standard library.
    return static_cast<double>(engine_() >> 8) / 16777216.0;
  }

  // INT(RND * (b - a + 1)) + a
  int Between(int a, int b) { return static_cast<int>(Next() * (b - a + 1)) + a; }

 private:
  std::mt19937 engine_;
  std::deque<double> scripted_;
};

}  // namespace gf
