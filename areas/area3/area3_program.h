// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Area 3: the way out of the cave maze behind the waterfall, and the mall
// around it. One program object holds the area's own data; each room file
// adds its rooms to it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/area_program.h"

namespace gf {

class Area3 : public AreaProgram {
 public:
  Area3(Machine& m, GameState& s);

  // Module data: zero at every start of the program, so leaving the area
  // forgets the taco offer, opens no doors and cancels an unpaid order.
  float TacoOfferMade = 0;  // 1: the Taco Bell cashier has offered to buy the gerbil
  float ElevatorDoors = 0;  // 0 closed, 1 the speaker asked for a voice, 2 open
  float KitOrdered = 0;     // 1: a bridge kit waits to be paid for

 private:
  // The rooms, file by file: waterfall_rooms.cpp (behind and at the
  // waterfall), mall_rooms.cpp (east and west of it up to the arcade),
  // hot_dog.cpp (the crying cashier), pet_shop.cpp (the two guys and the
  // gerbil exchange), west_rooms.cpp (the bridge store and the elevator).
  std::vector<Room> WaterfallRooms();
  std::vector<Room> MallRooms();
  std::vector<Room> HotDogRooms();
  std::vector<Room> PetShopRooms();
  std::vector<Room> WestRooms();
  Description HotDogScreen() const;
  Description PetShopScreen() const;
  // Washing the dirty hand, at either side of the waterfall.
  void WashHand();
  // mall5's doors, as "look door" and "look elevator" tell them.
  void DoorReply();
  // The object of "drop" and "put" in the pet shop ("put down gerbil").
  std::string DroppedObject() const;
};

// The area's two ways to die (deaths.cpp).
DeathScreen TacoBellDeath();
DeathScreen RodentSecurityDeath();

// A line written in UTF-8 with its "ñ" as the code page's letter (164).
std::string Cp437(std::string_view text);

}  // namespace gf
