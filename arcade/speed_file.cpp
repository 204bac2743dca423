// SPDX-License-Identifier: GPL-3.0-or-later
#include "arcade/speed_file.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "files/text_lines.h"
#include "state/number_form.h"

namespace gf::arcade {

namespace {
// A number as std::from_chars reads one, which the web build's standard
// library cannot do for doubles: strtod reads the same text once what
// from_chars refuses (blanks, a plus sign, hex, inf and nan) is refused.
std::optional<double> ReadDecimal(const std::string& field) {
  // An empty field does no harm here: field[0] is then the terminating null, and the size test
  // below refuses it.
  const std::size_t first = field[0] == '-' ? 1 : 0;
  if (first >= field.size() || !(std::isdigit(static_cast<unsigned char>(field[first])) || field[first] == '.'))
    return std::nullopt;
  // This refuses hex such as "0x10", which strtod would accept. Something like "1-2" still gets
  // through and is caught by the end check.
  if (field.find_first_not_of("0123456789.eE+-", first) != std::string::npos) return std::nullopt;
  char* stop = nullptr;
  const double value = std::strtod(field.c_str(), &stop);
  // strtod stops at the first character it cannot use: after the 1 in "1-2", and at the very start
  // for a lone ".".
  if (stop != field.c_str() + field.size()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<double> ParseSpeed(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  if (lines.empty()) return std::nullopt;
  const std::string field = ReadField(lines.front());
  if (field.empty()) return std::nullopt;
  const std::optional<double> read = ReadDecimal(field);
  // "1e999" is well formed but overflows to infinity, so it is refused here.
  if (!read || !std::isfinite(*read)) return std::nullopt;
  const double value = *read;
  // Both bounds are speeds themselves: 0 and 16000 pass, 16000.5 does not.
  if (value < kFastestSpeed || value > kSlowestSpeed) return std::nullopt;
  return value;
}

SpeedRead ReadSpeed(const FileStore& files) {
  const FileRead read = files.Read(kSpeedFileName, kSpeedFileLimit);
  switch (read.status) {
    case FileRead::Status::Missing: return {kMiddleSpeed, SpeedFileState::Missing, ""};
    case FileRead::Status::Failed: return {kMiddleSpeed, SpeedFileState::Unreadable, read.reason};
    case FileRead::Status::Ok: break;
  }
  // Checked before the contents, so that a valid number at the start of an overlong file is not
  // taken as the speed.
  if (read.cut) return {kMiddleSpeed, SpeedFileState::Garbled, ""};
  // Has to come before ParseSpeed, whose nullopt does not tell a blank file from a garbled one.
  if (TrimBlanks(read.bytes).find_first_not_of("\r\n") == std::string::npos) return {kMiddleSpeed, SpeedFileState::Empty, ""};
  if (const std::optional<double> speed = ParseSpeed(read.bytes)) return {*speed, SpeedFileState::Ok, ""};
  return {kMiddleSpeed, SpeedFileState::Garbled, ""};
}

// The cast to float loses nothing in the speed range, as a float holds whole numbers far beyond
// 16000 exactly.
std::string SpeedFileText(int speed) { return JoinLines({NumberText(static_cast<float>(speed)) + " "}); }

FileStore::Outcome WriteSpeed(const FileStore& files, int speed) {
  // The old contents are ignored, so a garbled file is replaced like any other.
  return files.Update(kSpeedFileName, [speed](const FileRead&) { return SpeedFileText(speed); });
}

std::string SpeedFileNotice(SpeedFileState state, const std::string& reason) {
  const std::string rest = ": middle speed until you set one.";
  switch (state) {
    case SpeedFileState::Ok: return "";
    case SpeedFileState::Missing: return "No speed.gf2 here" + rest;
    case SpeedFileState::Empty: return "speed.gf2 is empty" + rest;
    case SpeedFileState::Garbled: return "speed.gf2 is garbage" + rest;
    case SpeedFileState::Unreadable:
      // The shared tail begins with a colon, so a reason "denied" gives "speed.gf2: denied: middle
      // speed until you set one."
      return reason.empty() ? "speed.gf2 cannot be read" + rest : "speed.gf2: " + reason + rest;
  }
  return "";
}

}  // namespace gf::arcade
