// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 both ways, and the one rule every reader of typed text follows for
// a byte that is no character.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace gf {
namespace {

// Checks UTF-8 encoding, decoding and conversion to and from the PC's code page 437. Malformed
// input is never an error: bad bytes vanish without a replacement mark and reading goes on.
// Decoding is tested on whole texts and through the decoder fed a byte at a time, which keeps an
// unfinished character between calls.
TEST(Utf8, EncodesEveryLength) {
  std::string out;
  // One character for each encoded length, 1 + 2 + 3 + 4 = 10 bytes in all.
  for (char32_t ch : {U'A', U'\u00F1', U'\u2591', U'\U0001F600'}) AppendUtf8(out, ch);
  EXPECT_EQ(out, "A\xC3\xB1\xE2\x96\x91\xF0\x9F\x98\x80");
}

TEST(Utf8, BadBytesAreDroppedAndWhatFollowsIsReadAfresh) {
  struct Case {
    const char* bytes;
    std::u32string text;
    const char* why;
  };
  // Some literals are split in two because a hex escape takes in as many hex digits as follow:
  // unsplit, the "a" after \xC3 would become part of the number. A byte that interrupts a
  // character is not lost with it, but is read again as a possible start.
  const Case cases[] = {
      {"a\xC3\xB1z", U"a\u00F1z", "well formed"},
      {"\xF0\x9F\x98\x80", U"\U0001F600", "four bytes"},
      {"a\x80z", U"az", "a stray continuation byte"},
      {"caf\xE9!", U"caf!", "a Latin-1 byte breaks off nothing and is dropped"},
      {"\xC3" "a", U"a", "an ASCII byte breaks off a character and is kept"},
      {"\xE2\x96\xC3\xB1", U"\u00F1", "a lead byte breaks off a character and starts its own"},
      {"\xC0\xAF", U"", "an overlong slash"},
      {"\xE0\x80\xAF" "x", U"x", "an overlong three-byte form"},
      {"\xED\xA0\x80" "x", U"x", "a surrogate"},
      {"\xF4\x90\x80\x80" "x", U"x", "past U+10FFFF"},
      {"\xFE\xFF" "x", U"x", "bytes that never start a character"},
      {"ok\xE2\x96", U"ok", "cut off at the end"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.text) << c.why;
}

TEST(Utf8, ByteByByteIsTheSameAsAWholeText) {
  Utf8Decoder decoder;
  // A result appears just with the byte that completes the character; until then Feed returns
  // nothing and Partway is true.
  EXPECT_EQ(decoder.Feed(0xE2), std::nullopt);
  EXPECT_TRUE(decoder.Partway());
  EXPECT_EQ(decoder.Feed(0x96), std::nullopt);
  EXPECT_EQ(decoder.Feed(0x91), U'\u2591');
  EXPECT_FALSE(decoder.Partway());
  decoder.Feed(0xC3);
  // Drop forgets the pending lead byte, so the byte after it is a stray continuation and yields
  // nothing.
  decoder.Drop();
  EXPECT_EQ(decoder.Feed(0xB1), std::nullopt) << "a dropped lead byte takes its character with it";
}

TEST(Utf8, ScreenBytesAndTypedTextConvert) {
  EXPECT_EQ(Cp437ToUtf8("\xAF Se\xA4or"), "\xC2\xBB Se\xC3\xB1or");
  // A character the code page lacks is left out, with no substitute in its place.
  EXPECT_EQ(Utf8ToCp437("\xC2\xBB Se\xC3\xB1or\xE2\x82\xAC"), "\xAF Se\xA4or") << "the euro sign has no PC code";
  EXPECT_EQ(Utf8ToCp437("tab\there"), "tab\there");
}

}  // namespace
}  // namespace gf
