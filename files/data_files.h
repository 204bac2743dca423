// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files the game ships with (gfhike2.doc, mz2.spr): looked for in the
// current folder first, as the game always had them, then beside the
// executable or where an install put them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gf {

// The current directory, the executable's folder, the installed data folder.
std::vector<std::filesystem::path> DefaultDataFolders();

// The first folder holding `name` (a file there that cannot be read too).
std::optional<std::filesystem::path> FindDataFile(const std::string& name,
                                                  const std::vector<std::filesystem::path>& folders);

}  // namespace gf
