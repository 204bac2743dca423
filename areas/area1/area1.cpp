// SPDX-License-Identifier: GPL-3.0-or-later
#include "areas/area1/area1.h"

#include "areas/area1/area1_program.h"

namespace gf {

Area1::Area1(Machine& m, GameState& s) : AreaProgram(m, s, "gfar1") {
  std::vector<Room> rooms;
  for (auto part : {&Area1::PlaneRooms, &Area1::FallRooms, &Area1::WoodsRooms, &Area1::AcrossRooms})
    for (Room& room : (this->*part)()) rooms.push_back(std::move(room));
  SetRooms(std::move(rooms));
}

namespace {
// The rooms aboard; the countdown only runs while the player is on the plane.
bool OnPlane(const std::string& room) {
  return room == "plane" || room == "backplane" || room == "bathroom" || room == "frontplane";
}
}  // namespace

void Area1::EventsBeforeChatter() {
  // The crash countdown: one step per drawing pass aboard; a negative value
  // means the player has left the plane for good.
  if (s.CrashCountdown >= 0 && OnPlane(s.CurrentRoom)) {
    s.CrashCountdown += 1;
    if (s.CrashCountdown > 13) Death(CrashDeath());
    if (s.CrashCountdown == 5) MountainWarning = 1;
  }
  // Nobody can see the mountains from the bathroom: the warning waits.
  if (MountainWarning == 1 && s.CurrentRoom.ends_with("plane")) {
    Reply("Hey...are those mountains outside coming TOWARD the plane?");
    MountainWarning = 0;
  }
}

std::unique_ptr<Program> MakeArea1(Machine& m, GameState& s) { return std::make_unique<Area1>(m, s); }

}  // namespace gf
