// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "View Instructions": pages "gfhike2.doc" a screenful at a time, like
// `more`, then waits for a key.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

class Machine;

inline constexpr const char* kInstructionsFileName = "gfhike2.doc";
// Far more than anyone pages through; a longer file is shown up to here.
inline constexpr std::size_t kInstructionsLimit = 1024 * 1024;

// The screen rows a text takes: long lines wrap at 80 columns, tabs expand.
std::vector<std::string> ScreenRowsOf(std::string_view text);

void ViewInstructions(Machine& m, const std::vector<std::filesystem::path>& folders);

}  // namespace gf
