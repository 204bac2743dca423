// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/headless_front_end.h"

namespace gf {
namespace {

// Drives a Machine from a scripted front end, so that keys, clock and screen are under the tests'
// control. A test queues its keys first, then calls a reading method such as WaitKey or ReadLine,
// which takes them in order, and checks the text returned and the cells drawn. The front end's
// clock is simulated, so waits can be measured exactly. The front end is declared before the
// machine because members are built in that order and the machine is constructed on it.
struct MachineTest : ::testing::Test {
  HeadlessFrontEnd keys;
  Machine m{keys, MachineOptions{false, 1}};
};

TEST_F(MachineTest, AFunctionKeyTypesItsTextOneKeyAtATime) {
  // The text is four characters long, its last a space, so one press must yield four separate
  // keys. The first read turns the press into "g", and InKey then finds the rest without another
  // press. PeekKey shows the space and leaves it for the WaitKey after it.
  m.SetFunctionKey(3, "get ");
  keys.Press(keys::F(3));
  EXPECT_EQ(m.WaitKey(), "g");
  EXPECT_EQ(m.InKey(), "e");
  EXPECT_EQ(m.InKey(), "t");
  EXPECT_EQ(m.PeekKey(), " ");
  EXPECT_EQ(m.WaitKey(), " ");
}

TEST_F(MachineTest, AnUnassignedFunctionKeyArrivesAsItsScanCode) {
  keys.Press(keys::F(7));
  EXPECT_EQ(m.WaitKey(), keys::F(7));
}

TEST_F(MachineTest, PeekLeavesTheKeyForTheLineEditor) {
  keys.Type("look").Press(keys::kEnter);
  EXPECT_EQ(m.PeekKey(), "l");
  // If PeekKey had taken the key, this line would come back as "ook".
  EXPECT_EQ(m.ReadLine(">"), "look");
}

TEST_F(MachineTest, DiscardDropsOnlyKeysAlreadyTyped) {
  keys.TypeAhead("abc").Type("d");
  // The argument is a count: 2 removes "a" and "b" from the three keys typed ahead, which leaves
  // "c" next in line.
  m.DiscardKeys(2);
  EXPECT_EQ(m.InKey(), "c");
  EXPECT_EQ(m.InKey(), "");  // "d" is typed only when the game waits
  EXPECT_EQ(m.WaitKey(), "d");
}

TEST_F(MachineTest, WaitWithATimeoutEndsOnTheClock) {
  // The key is due 5 seconds from now. The 2-second wait runs out first and returns nothing; the
  // 10-second wait then ends when the key arrives, 3 seconds in, so the total is 5 seconds and not
  // 12.
  keys.Press("x", HeadlessFrontEnd::Arrival::AtTime, keys.Now() + 5);
  const double start = m.TimeOfDay();
  EXPECT_EQ(m.WaitKeyFor(2), std::nullopt);
  EXPECT_DOUBLE_EQ(m.TimeOfDay() - start, 2);
  EXPECT_EQ(m.WaitKeyFor(10), "x");
  EXPECT_DOUBLE_EQ(m.TimeOfDay() - start, 5);
}

struct LineCase {
  const char* name;
  std::vector<Key> keys;
  std::string line;
};

TEST_F(MachineTest, LineEditorKeys) {
  using namespace keys;
  // Each key list ends in Enter because that is what makes ReadLine return. The cases share one
  // machine, so keys left over from one case would spill into the next.
  const LineCase cases[] = {
      {"plain", {"a", "b", kEnter}, "ab"},
      {"backspace", {"a", "b", kBackspace, "c", kEnter}, "ac"},
      {"delete code", {"a", "b", "\x7f", kEnter}, "a"},
      {"left and insert", {"a", "c", kLeft, "b", kEnter}, "abc"},
      {"home and delete", {"x", "a", "b", kHome, kDel, kEnter}, "ab"},
      {"end", {"b", kHome, "a", kEnd, "c", kEnter}, "abc"},
      {"backspace at start", {kBackspace, "a", kEnter}, "a"},
      {"right at end", {"a", kRight, kRight, "b", kEnter}, "ab"},
      {"esc clears", {"a", "b", kEsc, "c", kEnter}, "c"},
      {"other keys ignored", {"a", kIns, F(9), "b", kEnter}, "ab"},
  };
  for (const auto& c : cases) {
    for (const Key& k : c.keys) keys.Press(k);
    // ReadLine draws from the cursor, so each case is put back at the same place before it reads.
    m.Locate(12, 9);
    EXPECT_EQ(m.ReadLine(">"), c.line) << c.name;
  }
}

TEST_F(MachineTest, LineEditorShowsTheLineAfterThePromptAndBlanksWhatWasDeleted) {
  m.Colour(15, 0);
  m.Locate(12, 9);
  keys.Type("look").Press(keys::kBackspace).Press(keys::kBackspace).Press(keys::kEnter);
  EXPECT_EQ(m.ReadLine(">"), "lo");
  // The prompt is in column 9 and "lo" in 10 and 11. Columns 12 to 14 must be blank: the first two
  // of them held the "ok" that was deleted.
  EXPECT_EQ(m.Screen().TextAt(12, 9, 6), ">lo   ");
  EXPECT_EQ(m.Screen().At(12, 10), (Cell{'l', 15, 0}));
}

TEST_F(MachineTest, AMacroEndingInEnterEndsTheLine) {
  // The carriage return inside the macro acts as Enter, so the first read ends there with no key
  // pressed for it. The "n" and the real Enter stay queued for the second read.
  m.SetFunctionKey(1, "look\r");
  keys.Type("x").Press(keys::kBackspace).Press(keys::F(1)).Type("n").Press(keys::kEnter);
  EXPECT_EQ(m.ReadLine(">"), "look");
  EXPECT_EQ(m.ReadLine(">"), "n");
}

TEST_F(MachineTest, UpAndDownRecallEarlierLines) {
  using namespace keys;
  for (const char* l : {"look", "get crowbar"}) keys.Line(l);
  // The first Up swaps the draft "dr" for "get crowbar", the second reaches "look".
  keys.Type("dr").Press(kUp).Press(kUp).Press(kDown).Press(kEnter);  // back to "get crowbar"
  keys.Press(kUp).Press(kDown).Press(kEnter);  // Down past the newest gives back the draft
  EXPECT_EQ(m.ReadLine(">"), "look");
  EXPECT_EQ(m.ReadLine(">"), "get crowbar");
  EXPECT_EQ(m.ReadLine(">"), "get crowbar");
  // Nothing was typed before Up this time, so the draft that Down restores is the empty line.
  EXPECT_EQ(m.ReadLine(">"), "");
}

// A field like the command window's: prompt at column 9, text in columns
// 10-71, the frame's border at 73.
struct FieldTest : MachineTest {
  // Columns 10 to 71 inclusive make 71 - 10 + 1 = 62.
  static constexpr int kWidth = 62;
  FieldTest() {
    m.Colour(15, 0);
    m.PrintAt(12, 73, "|");
    // This comes last because ReadLine puts its prompt at the cursor, and the border was printed
    // further along the same row.
    m.Locate(12, 9);
  }
  // Starts at column 10, which fits a prompt one character wide. Tests with an empty prompt have
  // their text from column 9 and read the screen directly.
  std::string Field() const { return m.Screen().TextAt(12, 10, kWidth); }
  // Reads columns 72 and 73 together: the blank just past the field, where the cursor may rest,
  // and the border. Text running over the field's end would change one of them.
  bool FrameWhole() const { return m.Screen().TextAt(12, 72, 2) == " |"; }
};

TEST_F(FieldTest, ALongLineScrollsInsideItsFieldAndTheGameGetsAllOfIt) {
  // 60 + 9 = 69 characters in a field of 62, so the first 7 are scrolled out of sight when typing
  // ends.
  const std::string typed = std::string(60, 'a') + "bcdefghij";
  // The function given to Then runs when the script reaches it, which is during the ReadLine
  // below. That is how the test sees the field in the middle of an edit.
  keys.Type(typed).Then([&] {
    EXPECT_EQ(Field(), typed.substr(typed.size() - kWidth)) << "the end of the line, where the cursor is";
    EXPECT_TRUE(FrameWhole());
    EXPECT_LE(m.Screen().Col(), 72);
  });
  keys.Press(keys::kHome).Then([&] { EXPECT_EQ(Field(), typed.substr(0, kWidth)) << "back at the start"; });
  keys.Press(keys::kEnd).Press(keys::kEnter);
  EXPECT_EQ(m.ReadLine(">", {.width = kWidth}), typed);
  EXPECT_TRUE(FrameWhole());
}

TEST_F(FieldTest, DeletingInAScrolledLineLeavesNoHoles) {
  keys.Type(std::string(70, 'x'));
  for (int i = 0; i < 20; ++i) keys.Press(keys::kBackspace);
  keys.Then([&] {
    // 70 - 20 = 50 characters now fit the field, so the view must have scrolled back to the start,
    // with the remaining 12 columns blanked.
    EXPECT_EQ(Field(), std::string(50, 'x') + std::string(12, ' '));
    EXPECT_TRUE(FrameWhole());
  });
  keys.Press(keys::kHome);
  for (int i = 0; i < 5; ++i) keys.Press(keys::kDel);
  keys.Press(keys::kEnter);
  // Five deletions from the front leave 45 characters, and 62 - 45 = 17 blanks after them.
  EXPECT_EQ(m.ReadLine(">", {.width = kWidth}), std::string(45, 'x'));
  EXPECT_EQ(Field(), std::string(45, 'x') + std::string(17, ' '));
  EXPECT_TRUE(FrameWhole());
}

TEST_F(FieldTest, ALineWithAMaximumStopsAtIt) {
  keys.Type(std::string(60, 'n')).Press(keys::kEnter);
  // The last 9 of the 60 keys are refused rather than ending the line; Enter still does that. With
  // no prompt the text fills columns 9 to 59, and column 60 stays blank.
  EXPECT_EQ(m.ReadLine("", {.width = 51, .maxLength = 51}), std::string(51, 'n'));
  EXPECT_EQ(m.Screen().TextAt(12, 9, 52), std::string(51, 'n') + " ");
}

TEST_F(FieldTest, EscOnAnEmptyLineCancelsWhenAsked) {
  keys.Press(keys::kEsc);
  EXPECT_EQ(m.ReadLineOrEsc("", {.width = 40}), std::nullopt);
  // The check between the two Esc keys proves that the first one wiped the text from the screen
  // while the read was still going on. An empty result means the read was cancelled, which the
  // caller can tell apart from a line of text.
  keys.Type("abc").Press(keys::kEsc).Then([&] { EXPECT_EQ(m.Screen().TextAt(12, 9, 3), "   "); });
  keys.Press(keys::kEsc);
  EXPECT_EQ(m.ReadLineOrEsc("", {.width = 40}), std::nullopt) << "the first Esc clears, the second cancels";
  keys.Type("abc").Press(keys::kEnter);
  EXPECT_EQ(m.ReadLineOrEsc("", {.width = 40}), "abc");
}

TEST_F(MachineTest, ALineStaysOnItsRow) {
  m.Locate(12, 70);
  keys.Type(std::string(20, 'a')).Press(keys::kEnter);
  // The prompt takes column 70 and column 80 is left unused, so 11 of the 20 keys are dropped
  // instead of wrapping to the next row.
  EXPECT_EQ(m.ReadLine(">").size(), 9u);  // columns 71 to 79
}

TEST(MachinePacing, TheBackdropWipeTakesAboutAFifthOfASecondWithPacingOn) {
  for (bool pacing : {true, false}) {
    HeadlessFrontEnd keys;
    Machine m{keys, MachineOptions{pacing, 1}};
    const double start = keys.VirtualTime();
    // 80 columns of 26 prints are 2,080 in all, or about 72 microseconds each when paced. The two
    // prints past row 24 go to row 1 instead, so they cost time without touching the rows below.
    for (int c = 1; c <= 80; ++c)
      for (int r = 1; r <= 26; ++r) m.PrintAt(r > 24 ? 1 : r, c, "x");
    const double took = keys.VirtualTime() - start;
    if (pacing) {
      EXPECT_NEAR(took, 0.15, 0.01);
      EXPECT_GT(keys.Presents(), 20);  // shown as it goes
    } else {
      EXPECT_EQ(took, 0);
      EXPECT_EQ(keys.Presents(), 0);
    }
  }
}

// A seeded run replays exactly, start for start; the first start takes the
// seed itself, and a later start (back from the menu) draws anew.
TEST(MachineRandom, AFixedSeedFixesTheRunNotEachStart) {
  HeadlessFrontEnd keys, again;
  Machine m{keys, MachineOptions{false, 42}}, replay{again, MachineOptions{false, 42}};
  // The order matters: each NewRandom call moves the machine on to its next start, so the replay
  // has to ask in the same order.
  Random first = m.NewRandom(), second = m.NewRandom();
  Random firstAgain = replay.NewRandom(), secondAgain = replay.NewRandom(), plain(42);
  bool startsDiffer = false;
  for (int i = 0; i < 5; ++i) {
    const double x = first.Next(), y = second.Next();
    EXPECT_EQ(x, firstAgain.Next());
    EXPECT_EQ(x, plain.Next());
    EXPECT_EQ(y, secondAgain.Next());
    // One pair of draws could match by chance, so a single difference among the five is enough.
    startsDiffer |= x != y;
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1);
  }
  EXPECT_TRUE(startsDiffer);
}

TEST(MachineRandom, ScriptedValuesAndDrawsComeFirst) {
  Random scripted(1);
  // Script supplies fractions that are scaled to the range: 1 + floor(0.5 * 10) = 6 and 1 +
  // floor(0.99 * 10) = 10. ScriptDraws supplies the results themselves, so a 4 asked of 0-9 comes
  // back as 4, and a value outside the range throws.
  scripted.Script({0.5, 0.99});
  EXPECT_EQ(scripted.Between(1, 10), 6);
  EXPECT_EQ(scripted.Between(1, 10), 10);
  scripted.ScriptDraws({4, 0});
  EXPECT_EQ(scripted.Between(0, 9), 4);
  EXPECT_THROW(scripted.Between(1, 3), std::logic_error);  // a draw of 0 cannot come from 1-3
}

}  // namespace
}  // namespace gf

namespace gf {
namespace {

TEST(MachineHistory, LinesReadWithoutRecallStayOutOfTheCommandHistory) {
  HeadlessFrontEnd keys;
  Machine m{keys, MachineOptions{false, 1}};
  // The script feeds four reads in turn: a command, a name, an Up that must find nothing, and an
  // Up that must skip the name and find "look".
  keys.Line("look");
  keys.Line("My Save Name");
  keys.Press(keys::kUp).Press(keys::kEnter);  // no recall while naming
  keys.Press(keys::kUp).Press(keys::kEnter);  // the command line recalls only commands
  EXPECT_EQ(m.ReadLine(">"), "look");
  EXPECT_EQ(m.ReadLine("", {.recall = Machine::Recall::None}), "My Save Name");
  EXPECT_EQ(m.ReadLine("", {.recall = Machine::Recall::None}), "");
  EXPECT_EQ(m.ReadLine(">"), "look");
}

}  // namespace
}  // namespace gf
