// SPDX-License-Identifier: GPL-3.0-or-later
// "Set Up F-Keys": the editor screen and the file it writes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "files/file_store.h"
#include "files/text_lines.h"
#include "launcher/fkey_macros.h"
#include "launcher/launcher_texts.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf {
namespace {

using test::LauncherRig;

// Drives the F-key editor through a headless launcher, then checks the screen, the message boxes,
// the machine's ten function keys and the macro file. Keys are queued before Run, which plays them
// until they run out; checks on a passing screen are queued between them with Then. OpenEditor has
// to come first in the queue, because it counts from the top of the title menu, where two steps
// down reach the editor. The file is written on leaving the editor with Esc, so the tests that
// read it back queue that key last or close to last.
void OpenEditor(LauncherRig& r) { r.Keys().Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter); }

// Counts lines from 1 so that n matches the key's number. A file that is too short gives "(none)",
// which makes the comparison fail with a readable text instead of reading past the end of the
// vector.
std::string FileLine(const std::string& bytes, int n) {
  auto lines = SplitLines(bytes);
  return n <= static_cast<int>(lines.size()) ? lines[n - 1] : "(none)";
}

// The game's name on row 8 belongs to the menu's box, so finding it there tells that the editor
// has closed.
bool OnMenu(const LauncherRig& r) { return r.h.Text(8, 30, 20) == "Beyond Hamletopolis!"; }

TEST(FKeySetup, EditorScreenAndKeysTypingTheirNumbers) {
  LauncherRig r;
  OpenEditor(r);
  r.Run();
  EXPECT_EQ(r.h.Text(3, 34, 13), "[F-Key Setup]");
  // The two corners pin the editor's frame to rows 3 to 19 and columns 16 to 64.
  EXPECT_EQ(r.h.At(3, 16).ch, 213);
  EXPECT_EQ(r.h.At(19, 64).ch, 190);
  // Key n is listed on row n + 4, so F1 is on row 5 and F10 on row 14. An automatic Enter shows as
  // character 0x1B, while a typed-on macro shows just its trailing blank.
  EXPECT_EQ(r.h.Text(5, 33, 10), "F1: look\x1b ");
  EXPECT_EQ(r.h.Text(7, 33, 9), "F3: get  ");
  EXPECT_EQ(r.h.Text(14, 33, 11), "F10: menu\x1b ");
  EXPECT_EQ(r.h.At(5, 33).fg, 15);
  EXPECT_EQ(r.h.At(5, 33).bg, 6);
  EXPECT_EQ(r.h.Text(16, 19, 43), "Press the F-key you want to change (F1-F10)");
  EXPECT_EQ(r.h.Text(17, 25, 30), "Press <ESC> to return to menu.");
  // While the list waits, the function keys hold their own numbers instead of their macros.
  // Pressing F3 then arrives as a 3, and F10 as a 0.
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(r.h.machine.FunctionKey(n), " " + std::to_string(n));
  EXPECT_EQ(r.h.machine.FunctionKey(10), "0");
}

TEST(FKeySetup, ChangeAKeyAndLeave) {
  LauncherRig r;
  OpenEditor(r);
  r.Keys().Press(keys::F(3)).Then([&] {
    // The prompt is 26 characters long and starts in column 6, so the entry field starts in column
    // 32. The background changes from 1 to 0 between the prompt and the field.
    EXPECT_EQ(r.h.Text(12, 6, 26), "Enter new command for F3: ");
    EXPECT_EQ(r.h.At(12, 6).bg, 1);
    EXPECT_EQ(r.h.At(12, 74).bg, 0);
    EXPECT_EQ(r.h.At(10, 4).ch, 213);
    EXPECT_EQ(r.h.At(14, 77).ch, 190);
  });
  // The blanks around the command have to be gone from the list, the file and the key.
  r.Keys().Line("  look at nun ").Then([&] {
    EXPECT_EQ(r.h.Text(12, 20, 40), "Add automatic ENTER to this F-key (Y/N)?");
    EXPECT_EQ(r.h.At(12, 20).bg, 3);
    EXPECT_EQ(r.h.At(10, 18).ch, 213);
  });
  // The x is neither yes nor no and must leave the question open; the capital Y then answers it.
  r.Keys().Type("xY").Then([&] { EXPECT_EQ(r.h.Text(7, 33, 16), "F3: look at nun\x1b"); });
  r.Keys().Press(keys::kEsc);
  r.Run();
  EXPECT_TRUE(OnMenu(r));
  // The file marks Enter as code 1, whereas the key in memory holds a real carriage return.
  EXPECT_EQ(FileLine(r.folder.Get(kMacroFileName), 3), "look at nun\x01");
  EXPECT_EQ(r.h.machine.FunctionKey(3), "look at nun\r");
  // F1 has its command back, so the numbers used for picking a key don't outlive the editor.
  EXPECT_EQ(r.h.machine.FunctionKey(1), "look\r");
  EXPECT_FALSE(r.h.Screen().KeyLineShown());

  // In a game the key now types its command, Enter and all.
  r.Keys().Press(keys::F(3));
  // The carriage return in the macro finishes the line, so no separate Enter is queued.
  EXPECT_EQ(r.h.machine.ReadLine(""), "look at nun");
}

// One command typed for F5, with its two stored forms. With Enter, "n" becomes "n\r" in memory and
// "n\x01" in the file; without it, both forms end in a blank.
struct CommandCase {
  const char* typed;
  bool autoEnter;
  const char* macro;     // in memory
  const char* fileLine;  // in fkeys.gf2
};

class FKeyCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(FKeyCommand, IsStoredAndWritten) {
  const CommandCase& c = GetParam();
  LauncherRig r;
  OpenEditor(r);
  r.Keys().Type("5").Line(c.typed).Type(c.autoEnter ? "y" : "n").Press(keys::kEsc);
  r.Run();
  EXPECT_EQ(r.h.machine.FunctionKey(5), c.macro);
  EXPECT_EQ(FileLine(r.folder.Get(kMacroFileName), 5), c.fileLine);
  // No message may appear, which matters for the 19-character case, the longest command allowed.
  EXPECT_TRUE(r.h.Messages().empty());
}

// An empty command is valid too: it leaves Enter alone or a single blank.
INSTANTIATE_TEST_SUITE_P(
    Commands, FKeyCommand,
    testing::Values(CommandCase{"get", false, "get ", "get "}, CommandCase{"n", true, "n\r", "n\x01"},
                    CommandCase{"nineteen characters", true, "nineteen characters\r", "nineteen characters\x01"},
                    CommandCase{"", true, "\r", "\x01"}, CommandCase{"", false, " ", " "}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in these names, and they must
      // differ. Blanks are therefore left out, and the empty command is called Nothing, as in
      // NothingWithEnter and NothingTypedOn.
      std::string label = info.param.typed[0] ? "" : "Nothing";
      for (const char* c = info.param.typed; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) label += *c;
      return label + (info.param.autoEnter ? "WithEnter" : "TypedOn");
    });

TEST(FKeySetup, TwentyCharactersAreTooMany) {
  LauncherRig r;
  OpenEditor(r);
  r.Keys().Type("4").Line("twenty characters!!").Type(" ");  // 19: fine so far
  // The n answers the Enter question for the 19-character command. The second command has 20
  // characters and brings up the message, which the blank closes, so the first one must survive.
  r.Keys().Type("n").Type("4").Line("twenty characters!!!").Type(" ").Press(keys::kEsc);
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{"F-key commands must be less than 20 characters!"});
  EXPECT_EQ(r.h.machine.FunctionKey(4), "twenty characters!! ");
}

TEST(FKeySetup, ALongEntryStaysInsideItsField) {
  LauncherRig r;
  OpenEditor(r);
  // The field covers columns 32 to 74, which is 43 cells. Of the 60 characters typed, 17 don't fit
  // and must not run over the window or its border.
  r.Keys().Type("7").Type(std::string(60, 'w')).Then([&] {
    EXPECT_EQ(r.h.At(12, 77).ch, 179) << "the frame's border";
    EXPECT_EQ(r.h.At(12, 75).bg, 1) << "the window beyond the field";
    EXPECT_EQ(r.h.Text(12, 32, 43), std::string(43, 'w'));
  });
  r.Keys().Press(keys::kEnter).Type(" ").Press(keys::kEsc);
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{"F-key commands must be less than 20 characters!"});
  EXPECT_EQ(r.h.machine.FunctionKey(7), DefaultMacros()[6]);
}

TEST(FKeySetup, EscOnAnEmptyEntryKeepsTheOldCommand) {
  LauncherRig r;
  OpenEditor(r);
  r.Keys().Type("3").Press(keys::kEsc).Then([&] {
    EXPECT_EQ(r.h.Text(16, 19, 43), "Press the F-key you want to change (F1-F10)") << "no Enter question";
    EXPECT_EQ(r.h.Text(7, 33, 9), "F3: get  ");
  });
  r.Keys().Type("3").Type("sit").Press(keys::kEsc).Press(keys::kEsc).Press(keys::kEsc);
  r.Run();
  EXPECT_TRUE(OnMenu(r));
  EXPECT_EQ(r.h.machine.FunctionKey(3), "get ");
  EXPECT_EQ(FileLine(r.folder.Get(kMacroFileName), 3), "get ");
}

TEST(FKeySetup, ADamagedFileCannotGarbleTheList) {
  LauncherRig r;
  // The first line is cut to 19 characters yet keeps its Enter. In the second, the backspaces and
  // the escape code are dropped, and "[2J" stays as ordinary text.
  r.folder.Put(kMacroFileName, std::string(kMacroFileLimit / 2, 'q') + "\x01\r\nab\x08\x08\x1b[2Jcd\r\n");
  OpenEditor(r);
  r.Run();
  EXPECT_EQ(r.h.Text(5, 33, 25), "F1: " + std::string(19, 'q') + "\x1b ");
  EXPECT_EQ(r.h.Text(6, 33, 15), "F2: ab[2Jcd    ");
  // These are the rows between the frame's corners; a macro that ran too far would break the right
  // border here.
  for (int row = 4; row <= 18; ++row) EXPECT_EQ(r.h.At(row, 64).ch, 179) << row;
}

// A comma ends the field when the macro file is read, so "give nun,slim" would come back as "give
// nun ". After the message the same prompt returns, and F10 need not be picked again.
TEST(FKeySetup, CommasAreRefusedAndAskedAgain) {
  LauncherRig r;
  OpenEditor(r);
  r.Keys().Press(keys::F(10)).Then([&] { EXPECT_EQ(r.h.Text(12, 6, 27), "Enter new command for F10: "); });
  r.Keys().Line("give nun, slim").Type(" ").Then([&] {
    EXPECT_EQ(r.h.Text(12, 6, 27), "Enter new command for F10: ");
  });
  r.Keys().Line("give nun").Type("n").Press(keys::kEsc);
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{std::string(launcher_text::kNoCommas)});
  EXPECT_EQ(r.h.machine.FunctionKey(10), "give nun ");
}

TEST(FKeySetup, OtherKeysPickNothing) {
  LauncherRig r;
  OpenEditor(r);
  // No Esc is queued, so the run stops with the editor still on the screen.
  r.Keys().Type(" ax").Press(keys::kUp).Press(keys::kEnter);
  r.Run();
  EXPECT_EQ(r.h.Text(16, 19, 43), "Press the F-key you want to change (F1-F10)");
}

TEST(FKeySetup, MissingFileGetsWrittenWithEveryKey) {
  LauncherRig r;
  OpenEditor(r);
  r.Keys().Press(keys::kEsc);
  r.Run();
  EXPECT_EQ(r.folder.Get(kMacroFileName), FormatMacroFile(DefaultMacros()));
  EXPECT_EQ(SplitLines(r.folder.Get(kMacroFileName)).size(), 10u);
}

TEST(FKeySetup, ShortFileKeepsItsLinesAndGetsTheRest) {
  LauncherRig r;
  r.folder.Put(kMacroFileName, "hop\x01\r\nsmell \r\n");
  OpenEditor(r);
  r.Keys().Press(keys::kEsc);
  r.Run();
  Macros want = DefaultMacros();
  want[0] = "hop\r";
  want[1] = "smell ";
  EXPECT_EQ(r.folder.Get(kMacroFileName), FormatMacroFile(want));
}

// The second launcher changes F2 while the first still has the editor open with the old F2. On
// leaving, the first may write only its own change, or "lick " would be lost.
TEST(FKeySetup, AnotherGameChangingAKeyMeanwhileKeepsItsChange) {
  LauncherRig r;
  OpenEditor(r);
  r.Keys().Type("1").Line("sniff").Type("y").Then([&] {
    LauncherRig other;
    // Has to be set before other.Run, which builds its launcher from this setup. The two rigs
    // share nothing but the folder.
    other.setup.folder = r.folder.Path();
    OpenEditor(other);
    other.Keys().Type("2").Line("lick").Type("n").Press(keys::kEsc);
    other.Run();
  });
  r.Keys().Press(keys::kEsc);
  r.Run();
  const std::string bytes = r.folder.Get(kMacroFileName);
  EXPECT_EQ(FileLine(bytes, 1), "sniff\x01");
  EXPECT_EQ(FileLine(bytes, 2), "lick ") << "the other game's key";
  EXPECT_EQ(r.h.machine.FunctionKey(2), "lick ") << "the keys are what the file says";
}

TEST(FKeySetup, UnwritableFileSaysSoButTheKeysWork) {
  LauncherRig r;
  // A directory under the pending name stands in the way of writing the file there, so the save
  // fails without any change to permissions.
  std::filesystem::create_directory(r.folder / PendingName(kMacroFileName));
  OpenEditor(r);
  // The last blank closes the message about the failed save.
  r.Keys().Type("1").Line("sniff").Type("y").Press(keys::kEsc).Type(" ");
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{std::string(launcher_text::kMacrosUnwritable)});
  EXPECT_EQ(r.h.machine.FunctionKey(1), "sniff\r");
  EXPECT_TRUE(OnMenu(r));
}

}  // namespace
}  // namespace gf
