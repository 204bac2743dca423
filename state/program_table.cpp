// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/program_table.h"

#include <algorithm>
#include <cctype>

namespace gf {

namespace {
// Each lookup walks kPrograms from the front and returns a pointer into that constant table, valid
// for the whole run, or null when no row matches.
bool SameLetters(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal would read past the end of a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

const ProgramRow* ProgramNamed(std::string_view name) {
  for (const ProgramRow& row : kPrograms)
    if (row.name == name) return &row;
  return nullptr;
}

const ProgramRow* ProgramFiled(std::string_view file) {
  for (const ProgramRow& row : kPrograms)
    if (SameLetters(row.file, file)) return &row;
  return nullptr;
}

const ProgramRow* ProgramWithDigit(int digit) {
  if (digit == 0) return nullptr;
  for (const ProgramRow& row : kPrograms)
    if (row.areaDigit == digit) return &row;
  return nullptr;
}

}  // namespace gf
