// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One save slot's record: 46 lines that hold the whole state block, lightly
// disguised so nobody edits them by eye, with two stored lengths that catch
// the ones who try anyway.
#include <optional>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace gf {

// The record's values come in groups of four lines, each position in its
// own shape. These constants keep every single character written for the
// values the game uses (about -10 up) printable and clear of the blank, the
// comma and the double quote, which would break reading a line as a field.
inline constexpr int kCharOffset = 55;        // position 1: character value + 55 (-10 .. 71)
inline constexpr int kScaledFactor = 3;       // position 2: number value * 3 + 7
inline constexpr int kScaledOffset = 7;
inline constexpr int kCharFactor = 2;         // position 3: character value * 2 + 67 (-10 .. 29)
inline constexpr int kScaledCharOffset = 67;
inline constexpr int kNumberOffset = 11;      // position 4: number value + 11
inline constexpr int kScoreScale = 7;         // the score line: Score * 7
inline constexpr int kFillerValue = 5;        // the last line, never read back
inline constexpr int kRecordLines = 46;

// The characters a one-character line may use.
bool IsRecordCharacter(int code);

// The 46 lines for `state`; nullopt when a value lies outside what the game
// can ever hold (no game the player can play gets there), so every record
// written can be read back.
std::optional<std::vector<std::string>> EncodeRecord(const GameState& state);

struct DecodedRecord {
  enum class Status { Ok, CutShort, Garbled, RoomLengthWrong, ScoreLengthWrong };
  Status status = Status::Ok;
  GameState state;  // complete only when status is Ok
  bool Ok() const { return status == Status::Ok; }
  bool Tampered() const { return status == Status::RoomLengthWrong || status == Status::ScoreLengthWrong; }
};

// Reads the lines after a slot's marker over a copy of `base`: every field
// but InGame and SaveName comes from the record, CurrentArea is rebuilt
// from its area digit. Problems are reported in the order the lines are read;
// a value that is no whole number or lies outside what its field can ever
// hold makes the record Garbled.
DecodedRecord DecodeRecord(const std::vector<std::string>& lines, const GameState& base);

// A number line as the game writes it (" 12 ", "-3 ", " .5 "); nullopt
// when it is not a number.
std::optional<float> ParseNumberLine(const std::string& line);

}  // namespace gf
