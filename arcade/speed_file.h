// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game speed the arcade keeps in "speed.gf2": its first line holds the
// delay of the platform game's and the shooter's animation steps, in
// counting-loop units from 0 (fastest) to 16000. The speed screen writes
// steps of 500; a number between them, written by hand, is a speed too.
#include <optional>
#include <string>
#include <string_view>

#include "arcade/speed_range.h"
#include "files/file_store.h"

namespace gf::arcade {

inline constexpr const char* kSpeedFileName = "speed.gf2";

// What became of reading the file; anything but Ok leaves the middle speed.
enum class SpeedFileState { Ok, Missing, Empty, Garbled, Unreadable };

struct SpeedRead {
  double speed = kMiddleSpeed;
  SpeedFileState state = SpeedFileState::Ok;
  std::string reason;  // why an Unreadable file could not be read
};

// The file holds one short number: anything longer is garbage, and no
// more of it than this is read.
inline constexpr std::size_t kSpeedFileLimit = 256;

// The speed a file's text names, or nullopt when its first field is not a
// number or lies outside 0 to 16000.
std::optional<double> ParseSpeed(std::string_view bytes);
SpeedRead ReadSpeed(const FileStore& files);
// The file's text: the number as the game prints numbers, one line.
std::string SpeedFileText(int speed);
// Replaces the file atomically (see FileStore::Update).
FileStore::Outcome WriteSpeed(const FileStore& files, int speed);

// The line the menu shows while the middle speed stands in for a bad file,
// with the system's reason for one that cannot be read; empty for Ok.
std::string SpeedFileNotice(SpeedFileState state, const std::string& reason = "");

}  // namespace gf::arcade
