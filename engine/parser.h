// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the noise and word passes make of a word, for the room tables'
// check that no row waits for a word a room is never shown.
#include <optional>
#include <string>
#include <string_view>

namespace gf {

// The word `word` always becomes, wherever it stands in a command ("pull":
// "move"; a filler word: empty, as it is dropped), or nothing when the
// passes can leave it as typed.
std::optional<std::string> AlwaysRewritten(std::string_view word);

}  // namespace gf
