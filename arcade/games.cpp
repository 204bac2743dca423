#include "arcade/games.h"

#include "arcade/bouncebox/bouncebox.h"

namespace gf::arcade {

namespace {
constexpr ArcadeGameEntry kGames[] = {
    {2, PlayBouncebox},
};
}  // namespace

std::span<const ArcadeGameEntry> ArcadeGames() { return kGames; }

}  // namespace gf::arcade
