// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save file "gfhike2.sgf": nine slot names, then the slots' records,
// each a marker line and 46 value lines, in the order last written.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

inline constexpr int kSaveSlots = 9;
inline constexpr const char* kSaveFileName = "gfhike2.sgf";
// Nine slots of the longest names and states fit many times over; a longer
// file is damaged and no more of it is read.
inline constexpr std::size_t kSaveFileLimit = 64 * 1024;

struct SaveFile {
  std::array<std::string, kSaveSlots> names{};  // slot n is names[n - 1]; empty = free
  std::vector<std::string> records;             // every line after the names
  bool cut = false;  // only the start of a file far too long: no record in it is trusted
};

// A short or empty file gives empty names for the lines it lacks.
SaveFile ParseSaveFile(std::string_view bytes);
std::string FormatSaveFile(const SaveFile& file);

// Codes 14 and 21, then the slot number as numbers are printed (" 3").
std::string MarkerLine(int slot);

// The lines after the first marker of `slot`, up to 46 of them, stopping
// early at another record's marker or the end of the file; nullopt when
// the slot has no record.
std::optional<std::vector<std::string>> FindRecord(const SaveFile& file, int slot);

// Drops the slot's old record(s) and appends the new one at the end.
void PutRecord(SaveFile& file, int slot, const std::vector<std::string>& values);

// What a file far too long to be a save file (`cut`) can still hold of the
// game's: each name cut to the name field (51 characters), each slot's
// record where its lines are as short as the game writes them; no other
// line. Well under kSaveFileLimit, so a save into it leaves a file that
// reads whole again.
SaveFile SoundPart(const SaveFile& file);

}  // namespace gf
