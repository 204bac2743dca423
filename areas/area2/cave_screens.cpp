// What the caves look like: the two with screens of their own, and the
// ordinary cave with its line and tunnels.
#include "areas/area2/cave_program.h"
#include "areas/area2/exit_sentence.h"

namespace gf::area2 {

Description CaveProgram::EntranceScreen() const {
  return {"Cave", 10, {
      "     You're in the cave maze.  Hundreds of small lights line the",
      "ceiling and floor here and in every passageway beyond.  How tacky.",
      "",
      "     There is an exit to the west.  Passageways wind off to the north,",
      "east and south, like in every other lousy cave maze you've been in.",
  }, 7};
}

Description CaveProgram::FanClubScreen() const {
  return {"Lance Sparkwood Fan Club-Temporary Headquarters", 9, {
      "     You're in a very disturbing room.  A sign on the wall reads:",
      "`Lance Sparkwood Fan Club - Temporary Headquarters.'",
      s.PicturesShredded == 0 ? "Several taped-together pictures of Lance Sparkwood hang on the walls."
                              : "A bunch of re-shredded pictures are scattered all over the floor.",
      s.Banner == 0 ? "A `We Love You Lance' banner hangs above, just within your reach." : "",
      "",
      "     The exit is to the west.",
  }, 7};
}

// An ordinary cave: its line lined up with the paragraph starts, then the
// tunnels it has.
Description CaveProgram::CellScreen() const {
  return {"Cave", 11, {"     " + std::string(CellLine), "", ExitSentence(CellExits)}, 7};
}

}  // namespace gf::area2
