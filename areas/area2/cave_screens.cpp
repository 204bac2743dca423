// SPDX-License-Identifier: GPL-3.0-or-later
// What the caves look like: the cells with rooms of their own, and the
// ordinary cave with its line and tunnels.
#include "areas/area2/cave_program.h"

namespace gf::area2 {

namespace {
constexpr ExitWording kTunnels = {"     There are tunnels to the ", "     The only exit is to the ", " and "};
constexpr int kGrey = 7;
}  // namespace

Description CaveProgram::EntranceScreen() const {
  return {"Cave", 10, {
      "     You're in the cave maze.  Hundreds of small lights line the",
      "ceiling and floor here and in every passageway beyond.  How tacky.",
      "",
      "     There is an exit to the west.  Passageways wind off to the north,",
      "east and south, like in every other lousy cave maze you've been in.",
  }, kGrey};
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
  }, kGrey};
}

// An ordinary cave: its line lined up with the paragraph starts, then the
// tunnels it has.
void CaveProgram::DrawCell() {
  DrawDescription({"Cave", 11, {"     " + Here().line, "", ExitSentence(Here().exits, kTunnels)}, kGrey});
}

std::vector<CellRoom> CaveProgram::CellRooms() {
  return {
      // Both ways out are taken at the start of the pass after the move.
      {.key = "woods",
       .everyPass =
           [this] { EnterArea("gfar1.dat", "cavent"); }},
      {.key = "way out",
       .everyPass =
           [this] { EnterArea("gfar3.dat", "cavexit"); }},
      // Their own screens stand under every answer, drawn before any handler.
      {.key = "entrance", .ownBox = [this] { return EntranceScreen(); }},
      {.key = "fan club", .ownBox = [this] { return FanClubScreen(); }, .handlers = FanClubHandlers()},
      {.key = "ferret storage",
       .handlers = {{"look ferret*", Say({"The ferrets have all left.", "What a LOUSY ferret storage room."})}}},
  };
}

}  // namespace gf::area2
