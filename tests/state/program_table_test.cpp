// SPDX-License-Identifier: GPL-3.0-or-later
// The table of programs: what the rest of the game reads from it must hold.
#include "state/program_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gf {
namespace {

TEST(ProgramTable, NoNameFileOrAreaDigitTwiceAndTheLauncherFirst) {
  std::set<std::string_view> names, files;
  std::set<int> digits;
  for (const ProgramRow& row : kPrograms) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_TRUE(files.insert(row.file).second) << row.file;
    if (row.areaDigit != 0) {
      EXPECT_TRUE(digits.insert(row.areaDigit).second) << row.name;
    }
    EXPECT_FALSE(row.testsFolder.empty()) << row.name;
  }
  EXPECT_EQ(std::string(kLauncherName), "gfhike2");
  EXPECT_EQ(kPrograms.front().areaDigit, 0);
}

// "Return to Game" and a save's area digit both lean on this: an area's
// file is its stem and ".dat", and its digit is the stem's last character.
TEST(ProgramTable, AnAreasFileIsItsStemAndDatAndItsDigitEndsTheStem) {
  for (const ProgramRow& row : kPrograms) {
    if (row.areaDigit == 0) continue;
    EXPECT_EQ(std::string(row.file), std::string(row.name) + ".dat");
    EXPECT_EQ(row.name.back(), '0' + row.areaDigit) << row.name;
    EXPECT_EQ(ProgramWithDigit(row.areaDigit), &row);
  }
  EXPECT_EQ(ProgramWithDigit(0), nullptr);
  EXPECT_EQ(ProgramWithDigit(HighestAreaDigit() + 1), nullptr);
}

TEST(ProgramTable, FilesAreFoundWithoutRegardToCaseAndStemsExactly) {
  ASSERT_NE(ProgramFiled("GFAR3.DAT"), nullptr);
  EXPECT_EQ(ProgramFiled("GFAR3.DAT")->name, "gfar3");
  EXPECT_EQ(ProgramFiled("gfar0.dat"), nullptr);
  EXPECT_EQ(ProgramFiled("gfar3"), nullptr);
  ASSERT_NE(ProgramNamed("gfar3"), nullptr);
  EXPECT_EQ(ProgramNamed("GFAR3"), nullptr);
  EXPECT_EQ(ProgramNamed(""), nullptr);
}

}  // namespace
}  // namespace gf
