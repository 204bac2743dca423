// SPDX-License-Identifier: GPL-3.0-or-later
#include "areas/area5/area5.h"

#include "areas/area5/area5_program.h"

namespace gf {

// Gathers the rooms from five member functions into one list, moving each room, and hands the list
// over in a single SetRooms call.
Area5::Area5(Machine& m, GameState& s) : AreaProgram(m, s, "gfar5") {
  std::vector<Room> rooms;
  for (auto part : {&Area5::FrontRooms, &Area5::CouchRooms, &Area5::KeyDoorRooms, &Area5::ArenaRooms,
                    &Area5::VillainRooms})
    for (Room& room : (this->*part)()) rooms.push_back(std::move(room));
  SetRooms(std::move(rooms));
}

// The handlers capture this, so the object stays at one heap address.
std::unique_ptr<Program> MakeArea5(Machine& m, GameState& s) { return std::make_unique<Area5>(m, s); }

}  // namespace gf
