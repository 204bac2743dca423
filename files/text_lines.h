// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's text files: lines ending in CR LF. Reading also takes bare LF
// or bare CR line ends, so a file edited on another system still loads.
#include <string>
#include <string_view>
#include <vector>

namespace gf {

std::vector<std::string> SplitLines(std::string_view bytes);
std::string JoinLines(const std::vector<std::string>& lines);  // every line ends in CR LF

// "Read one field": up to a comma or the end of the line, with leading and
// trailing blanks dropped.
std::string ReadField(std::string_view line);
// Leading and trailing blanks dropped, commas kept.
std::string TrimBlanks(std::string_view text);

}  // namespace gf
