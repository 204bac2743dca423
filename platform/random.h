// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's random source: uniform numbers in [0, 1). Seeded per program
// start; tests can script the exact values a routine will draw.
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace gf {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : engine_(seed) {}

  // The next values are taken from the script while it lasts: raw values
  // in [0, 1), or the results of whole-number draws (Between), which a
  // test can write without knowing the range the game draws from.
  void Script(std::vector<double> values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }
  void ScriptDraws(std::vector<int> results) { scripted_.insert(scripted_.end(), results.begin(), results.end()); }

  double Next() {
    if (!scripted_.empty()) {
      if (const int* whole = std::get_if<int>(&scripted_.front()))
        throw std::logic_error("a scripted draw of " + std::to_string(*whole) + " met a plain random value");
      const double v = std::get<double>(scripted_.front());
      scripted_.pop_front();
      return v;
    }
    // 24 bits, like a single-precision RND; the same on every standard library.
    return static_cast<double>(engine_() >> 8) / 16777216.0;
  }

  // INT(RND * (b - a + 1)) + a
  int Between(int a, int b) {
    if (!scripted_.empty()) {
      if (const int* whole = std::get_if<int>(&scripted_.front())) {
        const int v = *whole;
        if (v < a || v > b)
          throw std::logic_error("a scripted draw of " + std::to_string(v) + " met a draw from " + std::to_string(a) +
                                 " to " + std::to_string(b));
        scripted_.pop_front();
        return v;
      }
    }
    return static_cast<int>(Next() * (b - a + 1)) + a;
  }

  std::size_t ScriptLeft() const { return scripted_.size(); }

 private:
  std::mt19937 engine_;
  std::deque<std::variant<double, int>> scripted_;
};

}  // namespace gf
