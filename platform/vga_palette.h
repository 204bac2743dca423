// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VGA's 16 colours, the ones every front end shows the game in.
#include <array>
#include <cstdint>

namespace gf {

// 0xRRGGBB, in DOS numbering (0 black, 1 blue, ... 6 brown, ... 15 white).
inline constexpr std::array<std::uint32_t, 16> kVgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

inline constexpr std::uint8_t VgaRed(int dos) { return static_cast<std::uint8_t>(kVgaPalette[dos & 15] >> 16); }
inline constexpr std::uint8_t VgaGreen(int dos) { return static_cast<std::uint8_t>(kVgaPalette[dos & 15] >> 8); }
inline constexpr std::uint8_t VgaBlue(int dos) { return static_cast<std::uint8_t>(kVgaPalette[dos & 15]); }

}  // namespace gf
