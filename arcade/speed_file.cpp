#include "arcade/speed_file.h"

#include <charconv>
#include <cmath>

#include "launcher/text_lines.h"
#include "state/number_form.h"

namespace gf::arcade {

std::optional<int> ParseSpeed(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.empty()) return std::nullopt;
  const std::string field = ReadField(lines.front());
  if (field.empty()) return std::nullopt;
  double value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  if (value < kFastestSpeed || value > kSlowestSpeed) return std::nullopt;
  // The speed screen only ever sets whole steps; anything between them was
  // not written by the game.
  if (std::fmod(value, kSpeedStep) != 0) return std::nullopt;
  return static_cast<int>(value);
}

SpeedRead ReadSpeed(const FileStore& files) {
  const FileRead read = files.Read(kSpeedFileName);
  switch (read.status) {
    case FileRead::Status::Missing: return {kMiddleSpeed, SpeedFileState::Missing};
    case FileRead::Status::Failed: return {kMiddleSpeed, SpeedFileState::Unreadable};
    case FileRead::Status::Ok: break;
  }
  if (TrimBlanks(read.bytes).find_first_not_of("\r\n") == std::string::npos) return {kMiddleSpeed, SpeedFileState::Empty};
  if (const std::optional<int> speed = ParseSpeed(read.bytes)) return {*speed, SpeedFileState::Ok};
  return {kMiddleSpeed, SpeedFileState::Garbled};
}

std::string SpeedFileText(int speed) { return JoinLines({NumberText(static_cast<float>(speed)) + " "}); }

FileStore::Outcome WriteSpeed(const FileStore& files, int speed) {
  return files.Update(kSpeedFileName, [speed](const FileRead&) { return SpeedFileText(speed); });
}

std::string SpeedFileNotice(SpeedFileState state) {
  const std::string rest = ": middle speed until you set one.";
  switch (state) {
    case SpeedFileState::Ok: return "";
    case SpeedFileState::Missing: return "No speed.gf2 here" + rest;
    case SpeedFileState::Empty: return "speed.gf2 is empty" + rest;
    case SpeedFileState::Garbled: return "speed.gf2 is garbage" + rest;
    case SpeedFileState::Unreadable: return "speed.gf2 cannot be read" + rest;
  }
  return "";
}

}  // namespace gf::arcade
