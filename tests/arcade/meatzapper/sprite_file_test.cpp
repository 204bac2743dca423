// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite file's reader: the shipped file, the loader's one-cell shift,
// and damaged files, which must give a clear problem and never a crash.
#include "arcade/meatzapper/sprite_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "arcade/meatzapper/shooter.h"
#include "platform/graphics_screen.h"

namespace gf::arcade {
namespace {

std::string ShippedFile() {
  std::string problem;
  auto file = FindSpriteFile({MZ2_DATA_DIR}, &problem);
  EXPECT_TRUE(file) << problem;
  return file ? file->text : "";
}

TEST(SpriteFile, ShippedFileHoldsAllFifteenPicturesAtTheirSizes) {
  const auto fields = SpriteFields(ShippedFile());
  for (const SpriteLayout& layout : kSprites) {
    SpriteRead read = ReadSprite(fields, layout.name);
    ASSERT_TRUE(read.record) << read.problem;
    // The record must cover its captured rectangle.
    EXPECT_GE(read.record->width, layout.right) << layout.name;
    EXPECT_GE(read.record->height, layout.bottom) << layout.name;
    // A picture, not an empty box: at least a few colours.
    std::set<int> colours(read.record->colours.begin(), read.record->colours.end());
    EXPECT_GE(colours.size(), 3u) << layout.name;
  }
}

TEST(SpriteFile, ShippedFileEndsItsLinesWithCarriageReturnAndLineFeed) {
  const std::string text = ShippedFile();
  ASSERT_FALSE(text.empty());
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
    ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at byte " << i;
}

// The loader puts value k on linear cell k + 1: the first value lands one
// cell to the right, and a value after the last column starts the next row.
TEST(SpriteFile, FirstValueLandsOneCellToTheRight) {
  const SpriteRead read = ReadSprite(SpriteFields("DOT\r\n3,2\r\n1,2,3\r\n4,5,6\r\nSTOP\r\n"), "DOT");
  ASSERT_TRUE(read.record) << read.problem;
  GraphicsScreen g;
  g.SetPixel(1, 1, 9);  // what was there before stays
  LaySprite(g, *read.record);
  const int expected[3][4] = {
      // columns 0..3 of rows 1, 2, 3
      {0, 9, 1, 2},
      {0, 3, 4, 5},
      {0, 6, 0, 0},
  };
  for (int row = 1; row <= 3; ++row)
    for (int col = 0; col <= 3; ++col) EXPECT_EQ(g.Pixel(col, row), expected[row - 1][col]) << col << "," << row;
  EXPECT_EQ(g.Pixel(1, 0), 0);  // nothing above the grid
}

TEST(SpriteFile, FieldsDropBlanksAndEndAtCommasOrLineEnds) {
  EXPECT_EQ(SpriteFields("  A B ,  7\r\n\r\n 8,\n\t9 \r\n"), (std::vector<std::string>{"A B", "7", "8", "9"}));
}

struct DamagedCase {
  const char* label;
  const char* text;
  const char* problemPart;  // "" when the record reads
};

class SpriteFileDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(SpriteFileDamaged, ReadsOrSaysWhatIsWrong) {
  const DamagedCase& c = GetParam();
  const SpriteRead read = ReadSprite(SpriteFields(c.text), "PELLET");
  if (std::string(c.problemPart).empty()) {
    EXPECT_TRUE(read.record) << read.problem;
    return;
  }
  EXPECT_FALSE(read.record);
  EXPECT_NE(read.problem.find(c.problemPart), std::string::npos) << read.problem;
  EXPECT_LT(read.problem.size(), 76u) << "too long for one message box";
}

const DamagedCase kDamaged[] = {
    {"good", "PELLET\r\n2,2\r\n1,2\r\n3,4\r\nSTOP\r\n", ""},
    {"good_after_other_records_with_notes", "SHIP1\r\n1,1\r\n5\r\nnote\r\nSTOP\r\nPELLET\r\n2,1\r\n1,2\r\nby hand\r\nSTOP\r\n", ""},
    {"good_on_one_line_with_line_feeds", "PELLET,1,2,7,8,STOP\n", ""},
    {"empty_file", "", "no picture \"PELLET\""},
    {"record_missing", "SHIP1\r\n1,1\r\n5\r\nSTOP\r\n", "no picture \"PELLET\""},
    {"name_in_other_case", "pellet\r\n1,1\r\n5\r\nSTOP\r\n", "no picture"},
    {"cut_after_name", "PELLET\r\n", "ends in the middle"},
    {"cut_after_width", "PELLET\r\n2", "ends in the middle"},
    {"cut_in_colours", "PELLET\r\n2,2\r\n1,2\r\n3", "ends in the middle"},
    {"no_stop", "PELLET\r\n1,1\r\n4\r\n", "ends in the middle"},
    {"colour_too_big", "PELLET\r\n1,1\r\n16\r\nSTOP\r\n", "bad colour \"16\""},
    {"colour_negative", "PELLET\r\n1,1\r\n-1\r\nSTOP\r\n", "bad colour \"-1\""},
    {"colour_garbled", "PELLET\r\n1,2\r\n3,x\x01y\r\nSTOP\r\n", "bad colour \"x?y\""},
    {"colour_fraction", "PELLET\r\n1,1\r\n2.5\r\nSTOP\r\n", "bad colour"},
    {"colour_empty", "PELLET\r\n2,1\r\n,3\r\nSTOP\r\n", "bad colour \"\""},
    {"width_zero", "PELLET\r\n0,1\r\nSTOP\r\n", "bad size"},
    {"height_huge", "PELLET\r\n1,99999\r\nSTOP\r\n", "bad size"},
    {"size_words", "PELLET\r\nten,ten\r\nSTOP\r\n", "bad size \"ten\""},
    {"size_long_garbage", "PELLET\r\n1234567890123456789,1\r\nSTOP\r\n", "bad size \"123456789012...\""},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpriteFileDamaged, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.label); });

// Any cut of the shipped file reads or gives a problem; never a crash.
TEST(SpriteFile, EveryCutOfTheShippedFileReadsOrGivesAProblem) {
  const std::string text = ShippedFile();
  for (std::size_t cut = 0; cut <= text.size(); cut += 37) {
    const auto fields = SpriteFields(std::string_view(text).substr(0, cut));
    for (const SpriteLayout& layout : kSprites) {
      const SpriteRead read = ReadSprite(fields, layout.name);
      ASSERT_NE(static_cast<bool>(read.record), !read.problem.empty()) << cut << " " << layout.name;
    }
  }
}

TEST(SpriteFile, FoundInTheFirstFolderThatHasOneAndMissingSaysSo) {
  const auto base = std::filesystem::path(::testing::TempDir()) / "mz2_folders";
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base / "empty");
  std::filesystem::create_directories(base / "full");
  std::ofstream(base / "full" / "mz2.spr") << "PELLET,1,1,3,STOP\r\n";
  std::string problem;
  auto found = FindSpriteFile({base / "empty", base / "full"}, &problem);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->path, base / "full" / "mz2.spr");
  EXPECT_EQ(found->text, "PELLET,1,1,3,STOP\r\n");
  EXPECT_FALSE(FindSpriteFile({base / "empty"}, &problem));
  EXPECT_NE(problem.find("mz2.spr is missing"), std::string::npos);
  // DOS names have no case: a file copied from a DOS disk is MZ2.SPR.
  std::filesystem::create_directories(base / "dos");
  std::ofstream(base / "dos" / "MZ2.SPR") << "DOS";
  found = FindSpriteFile({base / "empty", base / "dos"}, &problem);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->text, "DOS");
  // A folder named like the file is not the file.
  std::filesystem::create_directories(base / "odd" / "mz2.spr");
  EXPECT_FALSE(FindSpriteFile({base / "odd"}, &problem));
}

}  // namespace
}  // namespace gf::arcade
