// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher's own complaints about files, one message box each.
#include <array>
#include <string>
#include <string_view>

namespace gf::launcher_text {

// Keeps the launcher's message texts in one place, with one function that builds a message around
// a reason known only at run time. The fixed texts are shown as they stand, while the shorter
// jokes are tails for the built ones.
inline constexpr std::string_view kSaveUnreadable = "Can't read the save file. Your computer is being a jerk about it.";
inline constexpr std::string_view kSaveUnwritable = "Couldn't write the save file! Disk full? Read-only? Either way: no save.";
inline constexpr std::string_view kStateTooWeird = "Your game is too screwed up to save. What the hell did you DO?";
inline constexpr std::string_view kRecordMissing = "That slot has a name but no game in it. Somebody's been fiddling.";
inline constexpr std::string_view kRecordCutShort = "That saved game got chopped off. Something chewed on it. No dice.";
inline constexpr std::string_view kRecordGarbled = "That saved game is garbled junk. Can't make heads or tails of it.";
inline constexpr std::string_view kMacrosUnwritable = "Couldn't write fkeys.gf2! Your F-keys only last till you quit.";
inline constexpr std::string_view kNoCommas = "No commas in F-key commands, dingbat. Try again.";
inline constexpr std::string_view kNoInstructions = "Can't find gfhike2.doc. Guess you'll have to wing it, genius.";

// These begin without a blank and end with their own full stop, since WithReason adds only the
// blank between.
inline constexpr std::string_view kSaveUnreadableJoke = "Computer's being a jerk.";
inline constexpr std::string_view kMacrosUnreadableJoke = "Stuck with the boring old F-keys.";
inline constexpr std::string_view kInstructionsUnreadableJoke = "Wing it, genius.";
// Added to the end of the instructions' rows rather than shown in a box. At 76 characters it fits
// one screen row.
inline constexpr std::string_view kInstructionsCut =
    "[The rest of gfhike2.doc was left out. Over a megabyte of help? Get a life.]";

// "What: the system's reason. Joke", the joke left off when the box has no
// room for it.
inline std::string WithReason(std::string_view what, std::string_view reason, std::string_view joke) {
  // "Can't read fkeys.gf2" has 20 characters and its joke 33. With the colon, blanks and full stop
  // that makes 57, so the joke stays for a reason of up to 19 characters.
  constexpr std::size_t kBoxRoom = 76;
  const std::string plain = std::string(what) + ": " + std::string(reason) + ".";
  const std::string full = plain + " " + std::string(joke);
  // The joke goes whole or not at all; only a text still too long without it is cut, even in
  // mid-word.
  return full.size() <= kBoxRoom ? full : plain.substr(0, kBoxRoom);
}

// Holds the complete messages only, not the joke tails or the note for cut instructions.
inline constexpr std::array kAll = {kSaveUnreadable, kSaveUnwritable, kStateTooWeird, kRecordMissing, kRecordCutShort,
                                    kRecordGarbled,  kMacrosUnwritable, kNoCommas,    kNoInstructions};

}  // namespace gf::launcher_text
