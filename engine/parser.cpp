#include "engine/engine.h"

namespace gf {

// Filled in with the noise and word passes.
void Engine::NoisePass() {}
bool Engine::WordPass() { return false; }

}  // namespace gf
