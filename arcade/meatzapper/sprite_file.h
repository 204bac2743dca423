// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shooter's sprite file "mz2.spr": a text file of fields, each record a
// name, a width, a height, the colour numbers row by row, then any further
// fields up to "STOP". A picture is found by skipping fields until one equals
// its name, as the shooter's loader always did, so records may come in any
// order and carry notes after their colours.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {
class GraphicsScreen;
}

namespace gf::arcade {

inline constexpr std::string_view kSpriteFileName = "mz2.spr";

// One record as read: the colours in file order, not yet on a screen.
struct SpriteRecord {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> colours;  // width x height values, 0-15
};

// A record, or what is wrong with it in words the player can read.
struct SpriteRead {
  std::optional<SpriteRecord> record;
  std::string problem;
};

// The fields of a file's text: each line split at its commas, blanks around
// each field dropped; blank lines and the empty field after a trailing comma
// give nothing.
std::vector<std::string> SpriteFields(std::string_view text);

// Finds the record `name` among the fields and reads it. A record that is
// missing, ends before its "STOP", or has a size or colour that is not a
// small whole number is a problem, never a crash.
SpriteRead ReadSprite(const std::vector<std::string>& fields, std::string_view name);

// Widths and heights above this are garbage, not pictures for a 640 x 350 game.
inline constexpr int kMaxSpriteSide = 64;

// Lays a record onto the screen the way the shooter's loader did: value k
// (counting from 1) lands on linear cell k + 1 of a grid `width` cells wide
// whose first cell is pixel (1, 1). So the first value lands at (2, 1), the
// value after one in the last column goes to column 1 of the next row, and
// cell (1, 1) keeps what was there.
void LaySprite(GraphicsScreen& screen, const SpriteRecord& record);

// The sprite file's text from the first folder that has one (its name in
// any case, as on DOS), or nullopt with the problem.
// Files larger than any sprite file could be are not read.
struct SpriteFileText {
  std::filesystem::path path;
  std::string text;
};
inline constexpr std::uintmax_t kMaxSpriteFileBytes = 4 * 1024 * 1024;
std::optional<SpriteFileText> FindSpriteFile(const std::vector<std::filesystem::path>& folders, std::string* problem);

}  // namespace gf::arcade
