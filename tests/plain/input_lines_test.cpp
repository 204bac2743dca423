// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input cut into lines in bounded memory, however it comes.
#include "platform/plain/input_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace gf::plain {
namespace {

// Feeds the bytes in pieces of the given size, as separate reads would, and collects each line.
// The piece size must not be zero, or the loop would never advance.
std::vector<TypedLine> AllLines(std::string_view bytes, std::size_t chunk) {
  InputLines lines;
  std::vector<TypedLine> out;
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    // substr shortens the last piece by itself. One piece may finish several lines, so Next is
    // called until it has none left.
    lines.Add(bytes.substr(at, chunk));
    while (std::optional<TypedLine> line = lines.Next()) out.push_back(*line);
  }
  // Only the end of input can release a line without a line end, such as "inventory" in the second
  // case.
  if (std::optional<TypedLine> last = lines.Last()) out.push_back(*last);
  return out;
}

// Reads of one byte part the "\r" from its "\n"; reads of 4096 bring several lines at once.
TEST(InputLines, LinesAsTypedWhateverTheReadsCutThem) {
  const std::string longLine(kLineLimit + 10, 'x');
  const struct {
    const char* label;
    std::string bytes;
    std::vector<std::string> texts;
    std::vector<bool> cut;
  } cases[] = {
      {"lf_and_crlf", "look\r\nget seat\n", {"look", "get seat"}, {false, false}},
      {"no_line_end_at_the_end", "look\ninventory", {"look", "inventory"}, {false, false}},
      {"empty_lines_are_enter", "\n\r\n", {"", ""}, {false, false}},
      {"nul_bytes_are_no_text", std::string("lo\0ok\n\0\0\n", 9), {"look", ""}, {false, false}},
      {"a_long_line_is_cut_and_the_next_one_kept", longLine + "\nlook\n", {std::string(kLineLimit, 'x'), "look"}, {true, false}},
  };
  for (const auto& c : cases)
    for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
      const std::vector<TypedLine> lines = AllLines(c.bytes, chunk);
      // This must be an ASSERT, since the loop below indexes the expected lists by the number of
      // lines received.
      ASSERT_EQ(lines.size(), c.texts.size()) << c.label << " in reads of " << chunk;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, c.texts[i]) << c.label << " line " << i;
        EXPECT_EQ(lines[i].cut, c.cut[i]) << c.label << " line " << i;
      }
    }
}

// /dev/zero, or a binary file: no line ever ends, nothing grows, and the
// input ends once it is plainly no typing.
TEST(InputLines, ALineThatNeverEndsEndsTheInputWithoutGrowing) {
  InputLines lines;
  const std::string zeros(64 * 1024, '\0');
  std::size_t fed = 0;
  // The second condition stops the test if Endless never turns true. Bytes are counted as fed,
  // since NULs add no text.
  while (!lines.Endless() && fed <= kEndlessLine) {
    lines.Add(zeros);
    fed += zeros.size();
    EXPECT_FALSE(lines.Next());
  }
  EXPECT_TRUE(lines.Endless());
  // Even the end of input must not turn the unfinished line into a command.
  EXPECT_FALSE(lines.Last());
}

}  // namespace
}  // namespace gf::plain
