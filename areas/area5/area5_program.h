// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Area 5: the airline's complaints building, the villain and the ending.
// One program object holds the area's own data; each room file adds its
// rooms to it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/area_program.h"

namespace gf {

// The door code the player learns in the condemned mall.
inline constexpr std::string_view kAccessCode = "581946";

class Area5 : public AreaProgram {
 public:
  Area5(Machine& m, GameState& s);

  // Module data: the keypad's digits so far (empty at every start).
  std::string KeypadDigits;

  // The ending: epilogue, final score, the cast list. Ends the game.
  [[noreturn]] void Ending();

 private:
  // The rooms, file by file: front_rooms.cpp (lobby and the keypad
  // hallway), couch_room.cpp (the giraffe's room), key_door.cpp (the west
  // hallway and the ambush behind its door), arena_rooms.cpp (the tile
  // floor), villain_room.cpp (the last room and the final fight).
  std::vector<Room> FrontRooms();
  std::vector<Room> CouchRooms();
  std::vector<Room> KeyDoorRooms();
  std::vector<Room> ArenaRooms();
  std::vector<Room> VillainRooms();

  void KeypadDialog();  // keypad.cpp
  void ArenaAmbush();   // key_door.cpp
  void FinalFight();    // villain_room.cpp
  // arena_rooms.cpp
  void StepOffTile(std::string_view direction);
  [[noreturn]] void ChargedTile();
  // ending.cpp
  void FadeInLine(std::string_view text);
  void FadeOutLine(std::string_view text);
  void CreditPause();
};

// The answers the villain's room shares with the giraffe's (couch_room.cpp).
namespace couch {
inline constexpr std::string_view kLookCouch = "What a great couch!  Those cushions look comfy enough to die on.";
inline constexpr std::string_view kLookCushion = "They're couch cushions.  Wow.  Stop the presses.";
inline constexpr std::string_view kLookDoor = "It's a door!  How cool is THAT?";
inline constexpr std::string_view kLookNail = "It's sticking out of the wall.  Like I said.";
inline constexpr std::string_view kGetNail = "You can't get the nail out of the wall.";
inline constexpr std::string_view kSitCouch = "It looks comfy...but there's no time for that.";
}  // namespace couch

// The area's two death screens outside a fight (deaths.cpp).
DeathScreen VoiceCheckDeath();
DeathScreen TileDeath();

// The cast list and credits, in order (ending.cpp).
std::vector<std::string> CreditLines();

}  // namespace gf
