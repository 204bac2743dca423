// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/fkey_macros.h"

#include <gtest/gtest.h>

#include "files/file_store.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf {
namespace {

TEST(FKeyMacros, FileLinesBecomeMacros) {
  const Macros m = ParseMacroFile(
      "look\x01\r\n"        // automatic Enter
      "get \r\n"            // typed on: one trailing blank
      "  wave staff  \r\n"  // blanks around are dropped, one comes back
      "\x01\r\n"            // Enter alone
      " \r\n"               // a blank alone
      "give nun,slim\r\n"   // a field ends at the comma
      "a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(m[0], "look\r");
  EXPECT_EQ(m[1], "get ");
  EXPECT_EQ(m[2], "wave staff ");
  EXPECT_EQ(m[3], "\r");
  EXPECT_EQ(m[4], " ");
  EXPECT_EQ(m[5], "give nun ");
  EXPECT_EQ(m[9], "d ");
}

TEST(FKeyMacros, EnterIsWrittenAsCodeOneAndTheBlankStays) {
  Macros m = DefaultMacros();
  m[0] = MakeMacro("look", true);
  m[1] = MakeMacro("get", false);
  const std::string bytes = FormatMacroFile(m);
  EXPECT_EQ(bytes.substr(0, 13), std::string("look\x01\r\nget \r\n"));
  EXPECT_EQ(ParseMacroFile(bytes), m);
}

// Whatever a damaged or hostile file holds, a key gets at most the 19
// characters the editor allows, without control characters, so a press
// types a short command and the editor's list stays inside its frame.
TEST(FKeyMacros, DamagedLinesGiveShortPlainMacros) {
  struct Case {
    const char* what;
    std::string line;
    std::string macro;
  };
  const std::string huge(1 << 20, 'x');
  const Case cases[] = {
      {"a megabyte line", huge, std::string(19, 'x') + " "},
      {"a megabyte line with Enter", huge + "\x01", std::string(19, 'x') + "\r"},
      {"twenty characters", "abcdefghijklmnopqrst\x01", "abcdefghijklmnopqrs\r"},
      {"nineteen and Enter", "abcdefghijklmnopqrs\x01", "abcdefghijklmnopqrs\r"},
      {"blanks left by the cut", "look at            zzz", "look at "},
      {"control characters", std::string("lo\0ok\x1b[2J\x07\x01", 11), "look[2J\r"},
      {"Enter marks inside", "a\x01" "b\x01", "ab\r"},
      {"only control characters", std::string("\0\0\t", 3), " "},
  };
  for (const Case& c : cases) {
    const Macros m = ParseMacroFile(c.line + "\r\n");
    EXPECT_TRUE(m[0] == c.macro) << c.what << ": " << m[0].substr(0, 40);
  }
}

TEST(FKeyMacros, LinesMayEndInCarriageReturnsAlone) {
  const Macros m = ParseMacroFile("hop\x01\rskip \rjump\x01\r");
  EXPECT_EQ(m[0], "hop\r");
  EXPECT_EQ(m[1], "skip ");
  EXPECT_EQ(m[2], "jump\r");
  EXPECT_EQ(m[3], DefaultMacros()[3]);
}

TEST(FKeyMacros, ShortFileKeepsDefaultsForTheRest) {
  const Macros m = ParseMacroFile("jump\x01\r\n");
  EXPECT_EQ(m[0], "jump\r");
  for (int n = 2; n <= 10; ++n) EXPECT_EQ(m[n - 1], DefaultMacros()[n - 1]) << n;
}

TEST(FKeyMacros, DefaultsAreSensibleCommands) {
  const Macros m = DefaultMacros();
  EXPECT_EQ(m[0], "look\r");
  EXPECT_EQ(m[1], "inventory\r");
  EXPECT_EQ(m[2], "get ");
  EXPECT_EQ(m[3], "n\r");
  EXPECT_EQ(m[6], "w\r");
  for (const std::string& macro : m) {
    EXPECT_LE(macro.size(), static_cast<std::size_t>(kMacroCommandMax + 1));
    EXPECT_TRUE(macro.back() == '\r' || macro.back() == ' ');
  }
}

TEST(FKeyMacros, LoadAssignsTheKeys) {
  test::TempFolder dir;
  test::Headless h;
  dir.Put(kMacroFileName, "hop\x01\r\nsmell \r\n");
  const Macros m = LoadMacros(h.machine, FileStore(dir.Path()));
  EXPECT_EQ(h.machine.FunctionKey(1), "hop\r");
  EXPECT_EQ(h.machine.FunctionKey(2), "smell ");
  EXPECT_EQ(h.machine.FunctionKey(3), DefaultMacros()[2]);
  EXPECT_EQ(m[1], "smell ");
}

TEST(FKeyMacros, MissingFileLoadsDefaults) {
  test::TempFolder dir;
  test::Headless h;
  EXPECT_EQ(LoadMacros(h.machine, FileStore(dir.Path())), DefaultMacros());
  EXPECT_EQ(h.machine.FunctionKey(10), DefaultMacros()[9]);
  EXPECT_FALSE(dir.Has(kMacroFileName));  // written only when the player leaves the editor
}

}  // namespace
}  // namespace gf
