#include "launcher/fkey_macros.h"

#include <gtest/gtest.h>

#include "launcher/file_store.h"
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
