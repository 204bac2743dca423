#include "areas/area1/area1.h"

#include "engine/area_program.h"

namespace gf {
namespace {
class Area1 : public AreaProgram {
 public:
  Area1(Machine& m, GameState& s) : AreaProgram(m, s, "gfar1") {}
};
}  // namespace

std::unique_ptr<Program> MakeArea1(Machine& m, GameState& s) { return std::make_unique<Area1>(m, s); }
}  // namespace gf
