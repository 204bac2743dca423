// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

// Checks the translation between code page 437, Unicode and plain ASCII with a table of codes and
// their two forms, then the way back from typed characters, then the ASCII form of the whole upper
// half.
struct Cp437Case {
  int code;
  char32_t unicode;
  char ascii;
};

TEST(Cp437, EveryCodeTheGamePrintsHasItsUnicodeAndAsciiForm) {
  const Cp437Case cases[] = {
      {179, U'\u2502', '|'}, {184, U'\u2555', '+'}, {190, U'\u255B', '+'}, {205, U'\u2550', '='},
      {212, U'\u2558', '+'}, {213, U'\u2552', '+'}, {176, U'\u2591', ':'}, {177, U'\u2592', '#'},
      {175, U'\u00BB', '>'}, {247, U'\u2248', '~'}, {164, U'\u00F1', 'n'}, {'A', U'A', 'A'},
      {' ', U' ', ' '},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.unicode) << c.code;
    EXPECT_EQ(Cp437ToAscii(static_cast<std::uint8_t>(c.code)), c.ascii) << c.code;
  }
}

// The way back is partial: a character with no place in the code page gives an empty result, not a
// substitute.
TEST(Cp437, TypedCharactersMapBack) {
  EXPECT_EQ(UnicodeToCp437(U'\u00F1'), 164);
  EXPECT_EQ(UnicodeToCp437(U'x'), 'x');
  EXPECT_EQ(UnicodeToCp437(U'\u4E2D'), std::nullopt);
}

TEST(Cp437, EveryHighCodeHasAPrintableLookAlike) {
  for (int c = 128; c < 256; ++c) {
    char a = Cp437ToAscii(static_cast<std::uint8_t>(c));
    EXPECT_TRUE(a >= 32 && a < 127) << c;
  }
}

}  // namespace
}  // namespace gf
