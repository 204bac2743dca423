// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/saved_files_check.h"

#include <optional>
#include <vector>

#include "arcade/speed_file.h"
#include "files/text_lines.h"
#include "launcher/fkey_macros.h"
#include "launcher/launcher_texts.h"
#include "launcher/save_codec.h"
#include "launcher/save_file.h"
#include "state/game_state.h"

namespace gf {

namespace {
// Judges a file by running it through the game's own parsers and answers with a sentence for the
// player, or with an empty string when there is nothing to say. SavedFileComplaint picks the check
// by file name; nothing is written or kept.
constexpr std::string_view kCheat = "Trying to cheat, are we?";
constexpr std::string_view kMacrosMangled = "That fkeys.gf2 is mangled. Your F-keys would type gibberish.";
constexpr std::string_view kSpeedGarbled = "That speed.gf2 is garbage. No arcade ever ran at that speed.";
constexpr std::string_view kNotOurs = "The game keeps no file by that name. Nice try, though.";

// Every named slot must restore: the same checks Restore makes, without
// ending anything.
std::string SaveFileComplaint(std::string_view bytes) {
  const SaveFile file = ParseSaveFile(bytes);
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    // An unnamed slot is an empty one. Slots count from 1 and names from 0, so slot 1 is names[0].
    if (file.names[slot - 1].empty()) continue;
    const std::optional<std::vector<std::string>> record = FindRecord(file, slot);
    if (!record) return std::string(launcher_text::kRecordMissing);
    // Decoded over a fresh state; just the verdict is used.
    const DecodedRecord decoded = DecodeRecord(*record, GameState{});
    // Asked before the status, so a record both tampered with and cut short gets the cheating
    // line.
    if (decoded.Tampered()) return std::string(kCheat);
    if (decoded.status == DecodedRecord::Status::CutShort) return std::string(launcher_text::kRecordCutShort);
    if (decoded.status == DecodedRecord::Status::Garbled) return std::string(launcher_text::kRecordGarbled);
  }
  return "";
}

// The reader takes anything, cutting and dropping what the editor could
// never have typed; a file it would change is not one the game wrote.
std::string MacroFileComplaint(std::string_view bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  // Reading and writing back gives the file as the game would have written it, to compare line by
  // line.
  const std::vector<std::string> asRead = SplitLines(FormatMacroFile(ParseMacroFile(bytes)));
  // Checked first so that lines[n] below stays in range. Lines beyond the last one written back
  // are not compared.
  if (lines.size() < asRead.size()) return std::string(kMacrosMangled);
  for (std::size_t n = 0; n < asRead.size(); ++n)
    if (lines[n] != asRead[n]) return std::string(kMacrosMangled);
  return "";
}
}  // namespace

// Names must match exactly, capitals included.
std::string SavedFileComplaint(std::string_view name, std::string_view bytes) {
  if (name == kSaveFileName) return SaveFileComplaint(bytes);
  if (name == kMacroFileName) return MacroFileComplaint(bytes);
  if (name == arcade::kSpeedFileName) return arcade::ParseSpeed(bytes) ? "" : std::string(kSpeedGarbled);
  return std::string(kNotOurs);
}

}  // namespace gf
