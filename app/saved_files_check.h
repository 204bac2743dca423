// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's files coming back from a copy kept outside the game (the web
// page's "Import saves"): each is read by the game's own reader, and one
// that reader would not take exactly as the game wrote it is refused.
#include <string>
#include <string_view>

namespace gf {

// What is wrong with `bytes` as the file `name` (the save file, the F-key
// file or the arcade's speed file), in the game's words; empty when the game
// would read it as it stands.
std::string SavedFileComplaint(std::string_view name, std::string_view bytes);

}  // namespace gf
