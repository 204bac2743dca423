// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code page 437, the PC's character set, to Unicode and to ASCII look-alikes
// (for terminals that are not UTF-8).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gf {

char32_t Cp437ToUnicode(std::uint8_t code);
char Cp437ToAscii(std::uint8_t code);
// The code page 437 byte for a Unicode character a player typed, if it has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// Screen bytes as UTF-8 text; UTF-8 text (a typed line) as screen bytes,
// ASCII as it is and characters the PC has no code for dropped.
std::string Cp437ToUtf8(std::string_view cp437);
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace gf
