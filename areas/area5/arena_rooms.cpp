// SPDX-License-Identifier: GPL-3.0-or-later
// The arena: its entrance, and the floor of electrified tiles with one safe
// path (n, e, n, e, s, s). On the tiles GridX is the tile underfoot.
#include <array>

#include "areas/area5/area5_program.h"

namespace gf {

namespace {
// What a step from a tile does.
enum class Step {
  Death,     // a charged tile
  Entrance,  // back off the floor
  Tile,      // to the tile numbered `to`
  Sink,      // tile 5: it sinks and a door opens
  Door,      // through tile 5's door to the villain
};
struct TileStep {
  Step step = Step::Death;
  int to = 0;
};
struct TileExits {
  TileStep n, s, e, w;
};
// By tile number, 1 to 5.
constexpr std::array<TileExits, 5> kTiles = {{
    {.n = {}, .s = {Step::Entrance}, .e = {Step::Tile, 2}, .w = {}},
    {.n = {Step::Tile, 3}, .s = {}, .e = {}, .w = {Step::Tile, 1}},
    {.n = {}, .s = {Step::Tile, 2}, .e = {Step::Tile, 4}, .w = {}},
    {.n = {}, .s = {Step::Sink, 5}, .e = {}, .w = {Step::Tile, 3}},
    {.n = {Step::Tile, 4}, .s = {Step::Door}, .e = {}, .w = {}},
}};
}  // namespace

std::vector<Room> Area5::ArenaRooms() {
  const std::vector<Handler> feathers = {
      {"look floor", Say({"The tiles all look the same.", "There's no way to tell which ones are charged."})},
      {"look feathers|feather", Say("They spell out the words `Die, Geek!  SQUAWK!' on the floor.")},
      {"get feather|feathers", Say("The blood has made them stick to the floor.")},
  };
  std::vector<Handler> entrance = {
      {"look sign",
       Say({"The sign reads:", "`Most of the tiles on this floor are electrically charged.'",
            "`You must follow the right path in the right order...'", "`...through the tiles in order to survive.'",
            "`Any charged tiles will cause instant lethal terminal death.'", "`Die, die, die, die, die.'"})},
  };
  entrance.insert(entrance.end(), feathers.begin(), feathers.end());
  entrance.push_back({"kill sign", Say("You punch the sign.  The sign wins.  Die, die, die, sign.")});

  std::vector<Handler> onTiles = feathers;
  for (const char* direction : {"n", "s", "e", "w"})
    onTiles.push_back({direction, [this, direction] { StepOffTile(direction); }});

  return {
      Room{
          .key = "arena",
          .describe = [] {
            return Description{"Arena", 11,
                               {"     You are in a huge, brightly lit arena with a tiled floor.  A",
                                "sign hangs on the wall.  Bloody feathers are everywhere."}};
          },
          .handlers = entrance,
          .exits = {{"w", [this] { ChargedTile(); }},
                    {"e", [this] { ChargedTile(); }},
                    {"s", Say({"There's a wall preventing you from going to the south.", "The former door cannot be seen!"})},
                    {"n",
                     [this] {
                       MoveTo("arena2");
                       s.GridX = 1;
                       Reply("You don't die.");
                     }}},
          .fallback = Say("No."),
      },
      Room{
          .key = "arena2",
          .describe = [this] {
            return Description{"Arena", 11,
                               {"     You are standing on one tile of the arena's enormous floor.",
                                std::string("Bloody feathers are everywhere.") +
                                    (s.GridX == 5 ? "  There is a door to the south." : "")}};
          },
          .handlers = onTiles,
          .fallback = Say("No."),
      },
  };
}

void Area5::ChargedTile() {
  MoveTo("arena");
  Death(TileDeath());
}

void Area5::StepOffTile(std::string_view direction) {
  const int tile = static_cast<int>(s.GridX);
  // A tile number the floor does not have (a teleport onto the tiles):
  // nowhere is safe.
  if (tile < 1 || tile > 5) ChargedTile();
  const TileExits& exits = kTiles[tile - 1];
  const TileStep move = direction == "n" ? exits.n : direction == "s" ? exits.s : direction == "e" ? exits.e : exits.w;
  switch (move.step) {
    case Step::Death:
      ChargedTile();
    case Step::Entrance:
      MoveTo("arena");
      return Reply("You don't die.");
    case Step::Tile:
      s.GridX = static_cast<float>(move.to);
      return Reply("You don't die.");
    case Step::Sink:
      Reply({"You feel the tile sink slightly as you step on it!", "A doorway opens in the wall."});
      s.GridX = static_cast<float>(move.to);
      return;
    case Step::Door:
      AddScore(10);
      Reply("The door disappears behind you as you enter it!");
      MoveTo("lancefight");
      return;
  }
}

}  // namespace gf

