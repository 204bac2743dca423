// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/save_codec.h"

namespace gf {
namespace {

// A record of the right length whose lines would not decode. That is enough here, because storing
// and finding records goes by markers and line counts, and the tag tells one record from another.
std::vector<std::string> FakeRecord(char tag) {
  std::vector<std::string> lines(kRecordLines, std::string(1, tag));
  return lines;
}

TEST(SaveFile, MarkerLineBytes) {
  EXPECT_EQ(MarkerLine(3), std::string("\x0e\x15 3"));
  EXPECT_EQ(MarkerLine(9), std::string("\x0e\x15 9"));
}

// The caller's missing file arrives here as empty text. Formatting still writes nine name lines,
// so that the records start after a fixed number of lines.
TEST(SaveFile, MissingFileIsNineEmptySlots) {
  SaveFile f = ParseSaveFile("");
  for (const std::string& name : f.names) EXPECT_EQ(name, "");
  EXPECT_TRUE(f.records.empty());
  EXPECT_EQ(FormatSaveFile(f), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(SaveFile, ShortFileLeavesTheLastSlotsEmpty) {
  SaveFile f = ParseSaveFile("Bob\r\n\r\nWith, comma \r\n");
  EXPECT_EQ(f.names[0], "Bob");
  EXPECT_EQ(f.names[1], "");
  EXPECT_EQ(f.names[2], "With, comma ");
  for (int n = 4; n <= 9; ++n) EXPECT_EQ(f.names[n - 1], "") << n;
}

TEST(SaveFile, BareLineFeedsAndAMissingLastLineEndAreRead) {
  SaveFile f = ParseSaveFile("a\nb\r\nc");
  EXPECT_EQ(f.names[0], "a");
  EXPECT_EQ(f.names[1], "b");
  EXPECT_EQ(f.names[2], "c");
}

TEST(SaveFile, RewrittenRecordMovesToTheEndAndOthersStay) {
  SaveFile f;
  PutRecord(f, 2, FakeRecord('a'));
  PutRecord(f, 5, FakeRecord('b'));
  PutRecord(f, 2, FakeRecord('c'));
  // A block is a marker and kRecordLines lines. The second write to slot 2 removes its old block
  // and appends the new one, so slot 5 moves up to index 0 and slot 2 starts at kRecordLines + 1.
  ASSERT_EQ(f.records.size(), 2u * (kRecordLines + 1));
  EXPECT_EQ(f.records[0], MarkerLine(5));
  EXPECT_EQ(f.records[1], "b");
  EXPECT_EQ(f.records[kRecordLines + 1], MarkerLine(2));
  EXPECT_EQ(f.records.back(), "c");
  EXPECT_EQ(*FindRecord(f, 2), FakeRecord('c'));
  EXPECT_EQ(*FindRecord(f, 5), FakeRecord('b'));
}

TEST(SaveFile, OnlyTheChosenSlotsMarkerStartsARecord) {
  SaveFile f;
  f.records = {"stray line", MarkerLine(1)};
  for (const auto& l : FakeRecord('x')) f.records.push_back(l);
  f.records.push_back("between records");
  f.records.push_back(MarkerLine(4));
  for (const auto& l : FakeRecord('y')) f.records.push_back(l);
  EXPECT_EQ(*FindRecord(f, 4), FakeRecord('y'));
  EXPECT_EQ(*FindRecord(f, 1), FakeRecord('x'));
  EXPECT_FALSE(FindRecord(f, 3));
}

TEST(SaveFile, CutShortRecordStopsAtTheNextMarker) {
  SaveFile f;
  f.records = {MarkerLine(1), "only", "two", MarkerLine(2)};
  for (const auto& l : FakeRecord('z')) f.records.push_back(l);
  // The stub is returned as it is, two lines long, which leaves it to DecodeRecord to report the
  // cut. Removing a fixed number of lines on a rewrite, rather than stopping at the marker, would
  // eat into slot 2.
  EXPECT_EQ(FindRecord(f, 1)->size(), 2u);
  // Replacing the stub keeps slot 2's whole record.
  PutRecord(f, 1, FakeRecord('n'));
  EXPECT_EQ(*FindRecord(f, 2), FakeRecord('z'));
  EXPECT_EQ(*FindRecord(f, 1), FakeRecord('n'));
}

TEST(SaveFile, FormatParseRoundTrip) {
  SaveFile f;
  f.names[0] = "first, with comma";
  f.names[8] = "  last  ";
  PutRecord(f, 9, FakeRecord('q'));
  const std::string bytes = FormatSaveFile(f);
  // The 17 characters of the name and its CR LF make 19 bytes; the comma gets no quotes.
  EXPECT_EQ(bytes.substr(0, 19), "first, with comma\r\n");
  SaveFile back = ParseSaveFile(bytes);
  EXPECT_EQ(back.names, f.names);
  EXPECT_EQ(back.records, f.records);
}

// A file far too long was cut to its start: a save into it keeps the names
// and the whole records, drops the rest, and leaves a file that is read
// whole again.
TEST(SaveFile, TheSoundPartOfAFileTooLongIsSmallAndKeepsTheGoodRecords) {
  SaveFile f;
  f.names[0] = std::string(200000, 'n');
  f.names[2] = "kept";
  PutRecord(f, 3, FakeRecord('k'));
  std::vector<std::string> junk = FakeRecord('j');
  // One oversized line is enough to lose slot 4's whole record, although its line count is right.
  junk[5] = std::string(100000, 'j');
  PutRecord(f, 4, junk);
  f.records.insert(f.records.begin(), std::string(100000, 'x'));  // a line of no record
  f.cut = true;
  const SaveFile sound = SoundPart(f);
  // 51 characters is the width of the name field on the save screen.
  EXPECT_EQ(sound.names[0], std::string(51, 'n'));
  EXPECT_EQ(sound.names[2], "kept");
  EXPECT_EQ(FindRecord(sound, 3), FakeRecord('k'));
  EXPECT_FALSE(FindRecord(sound, 4));
  EXPECT_FALSE(sound.cut);
  EXPECT_LT(FormatSaveFile(sound).size(), kSaveFileLimit);
}

}  // namespace
}  // namespace gf
