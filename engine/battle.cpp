#include "engine/engine.h"

namespace gf {

// Filled in with the battle system.
void Engine::RunBattle(const BattleSetup&) { BattleOutcome = 0; }

}  // namespace gf
