// SPDX-License-Identifier: GPL-3.0-or-later
// "View Instructions": the pager, the file lookup and the file itself.
#include "launcher/instructions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "files/data_files.h"
#include "files/text_lines.h"
#include "launcher/launcher_texts.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf {
namespace {

using test::LauncherRig;

// Checks the instructions pager through the headless launcher, and the row splitting, the folder
// search and the shipped text by direct calls. OpenInstructions must be queued first, since its
// three steps down count from the top of the title menu. The rig looks for data only in its own
// folder, so a test decides by what it puts there whether the instructions are found.
void OpenInstructions(LauncherRig& r) {
  for (int i = 0; i < 3; ++i) r.Keys().Press(keys::kDown);
  r.Keys().Press(keys::kEnter);
}

std::string Numbered(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += "line " + std::to_string(n) + "\r\n";
  return text;
}

// A page holds 23 lines, with the prompt on row 24. The 50 lines therefore split into 1 to 23, 24
// to 46 and 47 to 50.
TEST(Instructions, PagesAScreenfulAtATime) {
  LauncherRig r;
  r.folder.Put(kInstructionsFileName, Numbered(1, 50));
  OpenInstructions(r);
  r.Keys().Type(" ").Then([&] {
    EXPECT_EQ(r.h.Text(1, 1, 7), "line 24");
    EXPECT_EQ(r.h.Text(23, 1, 7), "line 46");
    EXPECT_EQ(r.h.Text(24, 1, 10), "-- More --");
  });
  r.Keys().Type(" ").Then([&] {
    EXPECT_EQ(r.h.Text(1, 1, 7), "line 47");
    EXPECT_EQ(r.h.Text(4, 1, 7), "line 50");
    // One empty row separates the text from the closing prompt.
    EXPECT_EQ(r.h.Row(5), std::string(80, ' '));
    EXPECT_EQ(r.h.Text(6, 1, 16), "Press Any Key...");
    EXPECT_EQ(r.h.At(6, 1).fg, 14);
    EXPECT_EQ(r.h.At(6, 1).bg, 0);
  });
  r.Keys().Type(" ");
  r.Run();
  const auto& screens = r.h.keys.WaitScreens();
  ASSERT_GE(screens.size(), 4u);
  // The last four waits are the three pages and then the menu, so the fourth from the end is page
  // one. The size check above keeps the subtraction from wrapping.
  const TextScreen& first = screens[screens.size() - 4];
  EXPECT_EQ(first.TextAt(1, 1, 6), "line 1");
  EXPECT_EQ(first.TextAt(23, 1, 7), "line 23");
  EXPECT_EQ(first.TextAt(24, 1, 10), "-- More --");
  EXPECT_EQ(r.h.Text(8, 30, 20), "Beyond Hamletopolis!") << "back on the menu";
}

TEST(Instructions, ShortFileGoesStraightToTheKeyPrompt) {
  LauncherRig r;
  r.folder.Put(kInstructionsFileName, "Just one line.\n");
  OpenInstructions(r);
  r.Run();
  EXPECT_EQ(r.h.Text(1, 1, 14), "Just one line.");
  EXPECT_EQ(r.h.Text(3, 1, 16), "Press Any Key...");
}

TEST(Instructions, MissingFileSaysSo) {
  LauncherRig r;
  OpenInstructions(r);
  r.Keys().Type(" ");
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{std::string(launcher_text::kNoInstructions)});
  EXPECT_EQ(r.h.Text(8, 30, 20), "Beyond Hamletopolis!");
}

TEST(Instructions, LongLinesWrapAndTabsExpand) {
  // The 85 characters split into 80 and 5. Exactly 80 fill one row with no empty row after it, and
  // the tab moves b to column 9.
  EXPECT_EQ(ScreenRowsOf(std::string(85, 'x') + "\n\n" + std::string(80, 'y') + "\na\tb"),
            (std::vector<std::string>{std::string(80, 'x'), "xxxxx", "", std::string(80, 'y'), "a       b"}));
}

TEST(Instructions, FirstFolderWithTheFileWins) {
  test::TempFolder a, b, c;
  b.Put(kInstructionsFileName, "b");
  c.Put(kInstructionsFileName, "c");
  // The first folder lacks the file and is passed over; b comes before c in the list and wins.
  EXPECT_EQ(FindDataFile(kInstructionsFileName, {a.Path(), b.Path(), c.Path()}), b / kInstructionsFileName);
  EXPECT_FALSE(FindDataFile(kInstructionsFileName, {a.Path()}));
  const auto folders = DefaultDataFolders();
  ASSERT_GE(folders.size(), 2u);
  EXPECT_EQ(folders.front(), std::filesystem::path("."));
}

TEST(Instructions, TheShippedFileFitsTheScreen) {
  std::ifstream in(std::filesystem::path(GFHIKE_DATA_DIR) / kInstructionsFileName, std::ios::binary);
  ASSERT_TRUE(in);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto lines = SplitLines(text);
  // Keeps an empty or badly cut file from passing the loop below.
  EXPECT_GT(lines.size(), 40u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 79u) << "line " << i + 1;
    // Bytes above 127 fail whether char is signed or not, and so do tabs.
    for (char ch : lines[i]) EXPECT_TRUE(ch >= 32 && ch < 127) << "line " << i + 1;
  }
}

TEST(LauncherTexts, EachFitsOneMessageBox) {
  for (std::string_view text : launcher_text::kAll) {
    EXPECT_LE(text.size(), 74u) << text;
    EXPECT_FALSE(text.empty());
  }
}

}  // namespace
}  // namespace gf
