#pragma once
// The game speed the arcade keeps in "speed.gf2": its first line holds the
// delay of the platform game's and the shooter's animation steps, a whole
// number of counting-loop units from 0 (fastest) to 16000 in steps of 500.
#include <optional>
#include <string>
#include <string_view>

#include "files/file_store.h"

namespace gf::arcade {

inline constexpr const char* kSpeedFileName = "speed.gf2";
inline constexpr int kFastestSpeed = 0;
inline constexpr int kSlowestSpeed = 16000;
inline constexpr int kSpeedStep = 500;
inline constexpr int kMiddleSpeed = 8000;

// What became of reading the file; anything but Ok leaves the middle speed.
enum class SpeedFileState { Ok, Missing, Empty, Garbled, Unreadable };

struct SpeedRead {
  int speed = kMiddleSpeed;
  SpeedFileState state = SpeedFileState::Ok;
};

// The speed a file's text names, or nullopt when its first field is not
// one of the speeds the speed screen can set.
std::optional<int> ParseSpeed(std::string_view bytes);
SpeedRead ReadSpeed(const FileStore& files);
// The file's text: the number as the game prints numbers, one line.
std::string SpeedFileText(int speed);
// Replaces the file atomically (see FileStore::Update).
FileStore::Outcome WriteSpeed(const FileStore& files, int speed);

// The line the menu shows while the middle speed stands in for a bad file;
// empty for Ok.
std::string SpeedFileNotice(SpeedFileState state);

}  // namespace gf::arcade
