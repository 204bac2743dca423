// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/save_file.h"

#include <algorithm>

#include "files/text_lines.h"
#include "launcher/save_codec.h"
#include "state/number_form.h"

namespace gf {

namespace {
// IsMarker tests only these two leading codes, so the marker of any slot ends the record before
// it.
constexpr char kMarkerStart[] = "\x0e\x15";
constexpr std::size_t kNameMax = 51;         // the save screen's name field
constexpr std::size_t kRecordLineMax = 80;   // a value as the game writes one is far shorter

bool IsMarker(const std::string& line) { return line.rfind(kMarkerStart, 0) == 0; }
}  // namespace

// Slot 3 gives codes 14 and 21 followed by " 3". Lookups compare the whole line, so writing and
// finding must both build it here.
std::string MarkerLine(int slot) { return kMarkerStart + NumberText(static_cast<float>(slot)); }

SaveFile ParseSaveFile(std::string_view bytes) {
  SaveFile file;
  std::vector<std::string> lines = SplitLines(bytes);
  std::size_t i = 0;
  // i stops at the ninth line or at the end of the file, whichever comes first. With four lines,
  // names[0] to names[3] are filled and no records remain.
  for (; i < lines.size() && i < file.names.size(); ++i) file.names[i] = lines[i];
  file.records.assign(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
  return file;
}

std::string FormatSaveFile(const SaveFile& file) {
  // Free slots still write their empty line, because the parser finds the records by counting nine
  // lines.
  std::vector<std::string> lines(file.names.begin(), file.names.end());
  lines.insert(lines.end(), file.records.begin(), file.records.end());
  return JoinLines(lines);
}

std::optional<std::vector<std::string>> FindRecord(const SaveFile& file, int slot) {
  const std::string marker = MarkerLine(slot);
  const auto& lines = file.records;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != marker) continue;
    std::vector<std::string> values;
    for (std::size_t j = i + 1; j < lines.size() && values.size() < kRecordLines && !IsMarker(lines[j]); ++j)
      values.push_back(lines[j]);
    return values;
  }
  return std::nullopt;
}

void PutRecord(SaveFile& file, int slot, const std::vector<std::string>& values) {
  const std::string marker = MarkerLine(slot);
  std::vector<std::string> kept;
  const auto& lines = file.records;
  // The index moves inside the body, since one matching marker swallows a varying number of lines.
  for (std::size_t i = 0; i < lines.size();) {
    if (lines[i] != marker) {
      kept.push_back(lines[i++]);
      continue;
    }
    // The old record: its marker and up to 46 lines, but never the next record.
    ++i;
    for (int n = 0; n < kRecordLines && i < lines.size() && !IsMarker(lines[i]); ++n) ++i;
  }
  // Every earlier record of the slot is gone by now, duplicates included, so exactly one remains.
  kept.push_back(marker);
  kept.insert(kept.end(), values.begin(), values.end());
  file.records = std::move(kept);
}

// Starts from an empty file and copies over only what FindRecord returns. At most 9 x 46 lines of
// 80 characters plus the line end make 33,948 bytes, with names and markers adding a few hundred.
SaveFile SoundPart(const SaveFile& file) {
  SaveFile sound;
  for (std::size_t n = 0; n < file.names.size(); ++n) sound.names[n] = file.names[n].substr(0, kNameMax);
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    const std::optional<std::vector<std::string>> record = FindRecord(file, slot);
    if (!record) continue;
    const bool shortLines = std::all_of(record->begin(), record->end(),
                                        [](const std::string& line) { return line.size() <= kRecordLineMax; });
    if (shortLines) PutRecord(sound, slot, *record);
  }
  return sound;
}

}  // namespace gf
