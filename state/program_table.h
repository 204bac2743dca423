// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs of the game, one row each. Everything else that lists them
// reads this table: the registry, the links beside the executable (the
// build reads the file names from the rows below, so keep one row a line),
// the launcher's way back into an area, the save file's area digit and the
// play tests' folders.
#include <array>
#include <string_view>

namespace gf {

struct ProgramRow {
  std::string_view name;         // its stem: what CurrentArea holds and the menu command writes ("gfar3")
  std::string_view file;         // what hand-overs name it and its link is called ("gfar3.dat")
  int areaDigit;                 // what a save keeps of CurrentArea ("gfar3": 3); 0 for the launcher
  std::string_view testsFolder;  // its tests under tests/; play files there run in this program
};

// The launcher's row comes first.
inline constexpr std::array kPrograms = {
    ProgramRow{"gfhike2", "gfhike2", 0, "launcher"},
    ProgramRow{"gfar1", "gfar1.dat", 1, "areas/area1"},
    ProgramRow{"gfar2", "gfar2.dat", 2, "areas/area2"},
    ProgramRow{"gfar3", "gfar3.dat", 3, "areas/area3"},
    ProgramRow{"gfar4", "gfar4.dat", 4, "areas/area4"},
    ProgramRow{"gfar5", "gfar5.dat", 5, "areas/area5"},
    ProgramRow{"gfar6", "gfar6.dat", 6, "arcade"},
};

inline constexpr const char* kLauncherName = kPrograms.front().file.data();

// The row whose stem is `name`, exactly (CurrentArea as the game wrote it).
const ProgramRow* ProgramNamed(std::string_view name);
// The row whose file is `file`, without regard to case ("GFAR3.DAT").
const ProgramRow* ProgramFiled(std::string_view file);
// The area with that digit; null for 0 (no area) and digits no row has.
const ProgramRow* ProgramWithDigit(int digit);
// The largest area digit, so a save's digit can be checked.
constexpr int HighestAreaDigit() {
  int highest = 0;
  for (const ProgramRow& row : kPrograms) highest = row.areaDigit > highest ? row.areaDigit : highest;
  return highest;
}

}  // namespace gf
