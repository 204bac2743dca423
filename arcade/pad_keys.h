// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arcade's games read moves as the keypad's digits: an arrow or the
// keypad's 5 becomes the digit it shares a key with, so either key does the
// same thing in every game.
#include <array>
#include <utility>

#include "platform/keys.h"

namespace gf::arcade {

// Every other key comes back as it is.
inline Key PadDigit(const Key& key) {
  const std::array<std::pair<const Key*, const char*>, 5> pad = {
      {{&keys::kUp, "8"}, {&keys::kDown, "2"}, {&keys::kLeft, "4"}, {&keys::kRight, "6"}, {&keys::kKeypad5, "5"}}};
  for (const auto& [arrow, digit] : pad)
    if (key == *arrow) return digit;
  return key;
}

}  // namespace gf::arcade
