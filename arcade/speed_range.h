// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game speed's range: the delay of an animation step in counts of an
// empty loop, 0 the fastest, 16000 the slowest; the speed bar moves it in
// steps of 500.
namespace gf::arcade {

inline constexpr int kFastestSpeed = 0;
inline constexpr int kSlowestSpeed = 16000;
inline constexpr int kSpeedStep = 500;
inline constexpr int kMiddleSpeed = 8000;

}  // namespace gf::arcade
