// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>

#include "platform/font.h"

namespace gf {
namespace fonts {
// Const arrays are local to their file by default; extern lets these names refer to the generated
// definitions.
extern const std::array<std::uint8_t, 256 * 8> kVga8;
extern const std::array<std::uint8_t, 256 * 14> kVga14;
extern const std::array<std::uint8_t, 256 * 16> kVga16;
}  // namespace fonts

// Built on first use; the Font only points into the array, which lives as long as the program.
const Font& Font8x8() {
  static const Font font(8, fonts::kVga8.data());
  return font;
}
const Font& Font8x14() {
  static const Font font(14, fonts::kVga14.data());
  return font;
}
const Font& Font8x16() {
  static const Font font(16, fonts::kVga16.data());
  return font;
}

}  // namespace gf
