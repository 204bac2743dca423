#pragma once
// The monsters that roam the maze: what each one's arrival looks like and
// the figures of its fight.
#include <array>
#include <string_view>

#include "engine/engine.h"

namespace gf::area2 {

struct Opponent {
  std::array<std::string_view, 2> announcement;  // the second may be empty
  std::string_view name;
  float playerHealth, opponentHealth, effect, opening, damage, escape;

  BattleSetup Fight() const {
    return BattleSetup{std::string(name), playerHealth, opponentHealth, effect, opening, damage, escape};
  }
};

inline constexpr std::array<Opponent, 5> kOpponents = {{
    {{"Uh-oh...you disturbed a sleeping mutant walrus!", ""}, "mutant walrus", 5, 3, 0, 2, 1, 2},
    {{"Suddenly, a Vampire Penguin attacks from the shadows!", ""}, "vampire penguin", 5, 3, 0, 0, 1.25, 4},
    {{"You have wandered into the lair of a psycho chicken!", ""}, "psycho chicken", 5, 4, 0, 2, 1, 6},
    {{"A familiar-looking troll wanders into the room...", "`GAH!' he screams.  `Not you!  GET AWAY!!!'"},
     "troll", 5, 5, 0, 0, 2, 2},
    {{"Oh no...you've just encountered a giant walking spatula!", "AND IT'S MAD!"},
     "giant walking spatula", 3, 2, 0, 0, 1, 7},
}};

}  // namespace gf::area2
