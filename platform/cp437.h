#pragma once
// Code page 437, the PC's character set, to Unicode and to ASCII look-alikes
// (for terminals that are not UTF-8).
#include <cstdint>
#include <optional>

namespace gf {

char32_t Cp437ToUnicode(std::uint8_t code);
char Cp437ToAscii(std::uint8_t code);
// The code page 437 byte for a Unicode character a player typed, if it has one.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

}  // namespace gf
