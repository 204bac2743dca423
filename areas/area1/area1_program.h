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
  // plane_rooms.cpp
  Room Plane();
  Room BackPlane();
  Room Bathroom();
  Room FrontPlane();
  // fall_rooms.cpp
  Room Falling();
  Room Mattress();
  Description MattressWindow() const;
  void LandingCheck();
  // woods_rooms.cpp: south and west of the mattress, and the cave
  Room OldBridge();
  Room Parking();
  Room Parking2();
  Room RoadToBox();
  Room Box();
  Room CaveEntrance();
  // across_rooms.cpp: north of the cliff
  Room OtherSide();
  Room NinjaRoom();
  Room NunPath();
  Room Complaints();
  // fights.cpp
  void SodaMachineFight();
  void NinjaFight();
  void GodFight();

  // Word k begins with `prefix` (the rooms' few prefix comparisons).
  bool Starts(int k, std::string_view prefix) const { return W(k).starts_with(prefix); }
};

// The area's four death screens (deaths.cpp).
DeathScreen CrashDeath();
DeathScreen SplatDeath();
DeathScreen CliffDeath();
DeathScreen ParkingDeath();

}  // namespace gf
