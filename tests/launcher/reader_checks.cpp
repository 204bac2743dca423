// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/launcher/reader_checks.h"

#include <cmath>
#include <variant>

#include "launcher/fkey_macros.h"
#include "launcher/save_codec.h"
#include "launcher/save_file.h"
#include "state/game_state.h"
#include "state/number_form.h"

namespace gf::test {

namespace {

// Holds the save and macro readers to their rules for any bytes, and returns the first broken rule
// as text, or an empty string when all hold. Slots with no record, or with one that doesn't
// decode, are passed over, because refusing damaged data is a proper result. What is accepted must
// stay within limits and survive being written and read again.
std::string StateProblem(const GameState& s) {
  for (const GameStateField& f : kGameStateFields) {
    const auto* number = std::get_if<float GameState::*>(&f.member);
    // Fields that aren't numbers give null here and are skipped.
    if (!number) continue;
    const float v = s.**number;
    // Must come before the size check, since a NaN compares false with any limit and would slip
    // through.
    if (!std::isfinite(v)) return std::string(f.name) + " is not finite";
    if (std::fabs(v) > 1e6f) return std::string(f.name) + " is huge";
    if (NumberText(v).empty()) return std::string(f.name) + " prints as nothing";
  }
  return "";
}

}  // namespace

std::string SaveFileProblem(std::string_view bytes) {
  const SaveFile file = ParseSaveFile(bytes);
  const SaveFile again = ParseSaveFile(FormatSaveFile(file));
  if (again.names != file.names) return "the names change when the file is rewritten";
  // Both decodes start from this same state, so whatever they take from it can't make the round
  // trip differ.
  GameState base;
  base.InGame = 1;
  base.SaveName = "base";
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    const auto record = FindRecord(file, slot);
    if (!record) continue;
    if (record->size() > static_cast<std::size_t>(kRecordLines)) return "a record longer than its layout";
    const DecodedRecord decoded = DecodeRecord(*record, base);
    if (!decoded.Ok()) continue;
    if (std::string p = StateProblem(decoded.state); !p.empty()) return "slot " + std::to_string(slot) + ": " + p;
    // A restored game must save, and that save must restore to the same game.
    const auto saved = EncodeRecord(decoded.state);
    if (!saved) return "slot " + std::to_string(slot) + " restores but cannot be saved";
    // A fresh copy for each slot keeps the records replaced for earlier slots out of this check.
    SaveFile rewritten = file;
    PutRecord(rewritten, slot, *saved);
    const auto found = FindRecord(ParseSaveFile(FormatSaveFile(rewritten)), slot);
    if (!found || *found != *saved) return "slot " + std::to_string(slot) + "'s new record is not found again";
    const DecodedRecord back = DecodeRecord(*saved, base);
    if (!back.Ok() || !(back.state == decoded.state)) return "slot " + std::to_string(slot) + " does not round-trip";
  }
  return "";
}

std::string MacroFileProblem(std::string_view bytes) {
  const Macros macros = ParseMacroFile(bytes);
  for (int n = 1; n <= kFunctionKeys; ++n) {
    const std::string& m = macros[n - 1];
    // The one extra character is the closing Enter or blank.
    if (m.empty() || m.size() > static_cast<std::size_t>(kMacroCommandMax) + 1)
      return "F" + std::to_string(n) + " has " + std::to_string(m.size()) + " characters";
    if (m.back() != kAutoEnter && m.back() != ' ') return "F" + std::to_string(n) + " ends in neither Enter nor a blank";
    // Stops before the last character, which may be a carriage return and would count as a control
    // character.
    for (std::size_t i = 0; i + 1 < m.size(); ++i) {
      // Without the cast, bytes above 127 could be negative and be taken for control characters.
      const auto c = static_cast<unsigned char>(m[i]);
      if (c < 32 || c == 127) return "F" + std::to_string(n) + " holds a control character";
    }
  }
  if (ParseMacroFile(FormatMacroFile(macros)) != macros) return "the macros change when the file is rewritten";
  return "";
}

}  // namespace gf::test
