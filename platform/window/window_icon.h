// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's icon (what the task bar and Alt+Tab show): the desktop
// entry's picture, drawn small in the PC's colours.
#include <cstdint>
#include <vector>

namespace gf::window {

inline constexpr int kIconSize = 32;

// kIconSize x kIconSize pixels, 0xAARRGGBB, row by row.
std::vector<std::uint32_t> WindowIcon();

}  // namespace gf::window
