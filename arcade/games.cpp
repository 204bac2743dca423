// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/games.h"

#include "arcade/bouncebox/bouncebox.h"
#include "arcade/meatzapper/meatzapper.h"
#include "arcade/mopman/mopman.h"

namespace gf::arcade {

namespace {
// Holds the built-in games as a constant table, so the span handed out stays valid for the whole
// run and needs no owner.
constexpr ArcadeGameEntry kGames[] = {
    {"Mopman - The Lost Levels", PlayMopman},
    {"Bouncebox", PlayBouncebox},
    {"Meatzapper II Preview", PlayMeatzapper},
};
}  // namespace

std::span<const ArcadeGameEntry> ArcadeGames() { return kGames; }

}  // namespace gf::arcade
