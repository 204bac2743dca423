#include "areas/area2/area2.h"

#include "engine/area_program.h"

namespace gf {
namespace {
class Area2 : public AreaProgram {
 public:
  Area2(Machine& m, GameState& s) : AreaProgram(m, s, "gfar2") {}
};
}  // namespace

std::unique_ptr<Program> MakeArea2(Machine& m, GameState& s) { return std::make_unique<Area2>(m, s); }
}  // namespace gf
