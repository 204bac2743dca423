// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten function-key macros and their file "fkeys.gf2". In memory a
// macro is the command and one final character: Enter (code 13) when the
// key enters the command by itself, a blank when the player types on. In
// the file that Enter is written as code 1.
#include <array>
#include <string>
#include <string_view>

namespace gf {

class Machine;
class FileStore;

inline constexpr int kFunctionKeys = 10;
inline constexpr int kMacroCommandMax = 19;
inline constexpr const char* kMacroFileName = "fkeys.gf2";
// Ten short lines; a longer file is damaged, and only its start is read.
inline constexpr std::size_t kMacroFileLimit = 4096;
inline constexpr char kAutoEnter = '\r';
inline constexpr char kAutoEnterInFile = '\x01';

using Macros = std::array<std::string, kFunctionKeys>;

// What a fresh copy of the game has on its keys.
Macros DefaultMacros();

// The command with its final character, as kept in memory.
std::string MakeMacro(std::string_view command, bool autoEnter);

// Line n is key n's macro; keys the file has no line for keep their defaults.
// A command is cut to its first 19 characters, control characters dropped.
Macros ParseMacroFile(std::string_view bytes);
std::string FormatMacroFile(const Macros& macros);

// Reads the file (defaults when it is missing or unreadable; one that is
// there but cannot be read says why in a box) and gives F1-F10 their texts.
Macros LoadMacros(Machine& m, const FileStore& files);
void AssignMacros(Machine& m, const Macros& macros);

}  // namespace gf
