// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a line of plain input answers what the game asks (meaning.h): the
// keys it stands for, or nothing when it is no answer to a question or a
// menu. Lines are in code page 437.
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/meaning.h"

namespace gf::plain {

// `asked` is what was told last, if anything asks. A command or a line to
// type takes the line and Enter; a question one of its keys; a menu an
// item's number or name (as moves of its mark and Enter); every one of
// them a lone key name ("[esc]", "[f1]"); anywhere else the first
// character, Enter for an empty line.
std::optional<std::vector<Key>> Answer(const std::optional<Meaning>& asked, const std::string& line);

// The key a line typed at a page's "[more]" gives, when it names one of the
// page's keys other than the first (leaving: "q", "[esc]").
std::optional<Key> PageKey(const Meaning& page, const std::string& line);

}  // namespace gf::plain
