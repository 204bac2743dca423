#include "arcade/games.h"

#include "arcade/bouncebox/bouncebox.h"
#include "arcade/meatzapper/meatzapper.h"
#include "arcade/mopman/mopman.h"

namespace gf::arcade {

namespace {
constexpr ArcadeGameEntry kGames[] = {
    {1, PlayMopman},
    {2, PlayBouncebox},
    {3, PlayMeatzapper},
};
}  // namespace

std::span<const ArcadeGameEntry> ArcadeGames() { return kGames; }

}  // namespace gf::arcade
