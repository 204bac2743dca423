#include "engine/engine.h"

namespace gf {

// Filled in with the first-word commands.
bool Engine::FirstWordCommands() { return false; }

}  // namespace gf
