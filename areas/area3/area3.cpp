// SPDX-License-Identifier: GPL-3.0-or-later
#include "areas/area3/area3.h"

#include "areas/area3/area3_program.h"

namespace gf {

// The member-function pointers let one loop call the five room builders on this object; their
// rooms are moved into a single list, in that order, before SetRooms gets it.
Area3::Area3(Machine& m, GameState& s) : AreaProgram(m, s, "gfar3") {
  std::vector<Room> rooms;
  for (auto part : {&Area3::WaterfallRooms, &Area3::MallRooms, &Area3::HotDogRooms, &Area3::PetShopRooms,
                    &Area3::WestRooms})
    for (Room& room : (this->*part)()) rooms.push_back(std::move(room));
  SetRooms(std::move(rooms));
}

std::string Cp437(std::string_view text) {
  // The source is written in UTF-8; the screen speaks code page 437.
  constexpr std::string_view kUtf8Enye = "\xC3\xB1";
  std::string out(text);
  // The two UTF-8 bytes become one, so the search goes on at at + 1, just past the new letter.
  // Other non-ASCII characters stay as they are.
  for (std::size_t at = out.find(kUtf8Enye); at != std::string::npos; at = out.find(kUtf8Enye, at + 1))
    out.replace(at, kUtf8Enye.size(), 1, cp437::kEnye);
  return out;
}

std::unique_ptr<Program> MakeArea3(Machine& m, GameState& s) { return std::make_unique<Area3>(m, s); }

}  // namespace gf
