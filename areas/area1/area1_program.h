// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Area 1: the plane, the fall and the woods below the mountain. One program
// object holds the area's own data; each room file adds its rooms to it.
#include <string>
#include <string_view>

#include "engine/area_program.h"

namespace gf {

class Area1 : public AreaProgram {
 public:
  Area1(Machine& m, GameState& s);

  // Module data: zero at every start of the program.
  float GerbilAlongside = 0;  // 1: the gerbil from the umbrella falls (or lies dead) beside the player
  float MountainWarning = 0;  // 1: the warning about the mountains is due
  float WorkerCount = 0;      // staff waves at the cliff since the player last came north from the mattress

 protected:
  void EventsBeforeChatter() override;

 private:
  // The rooms, file by file: plane_rooms.cpp (aboard), fall_rooms.cpp (the
  // fall and the mattress), woods_rooms.cpp (south and west of the mattress,
  // and the cave), across_rooms.cpp (north of the cliff).
  std::vector<Room> PlaneRooms();
  std::vector<Room> FallRooms();
  std::vector<Room> WoodsRooms();
  std::vector<Room> AcrossRooms();
  Description MattressWindow() const;
  bool LandIfDue();
  // fights.cpp
  void SodaMachineFight();
  void NinjaFight();
  void GodFight();
};

// The area's four death screens (deaths.cpp).
DeathScreen CrashDeath();
DeathScreen SplatDeath();
DeathScreen CliffDeath();
DeathScreen ParkingDeath();

}  // namespace gf
