// SPDX-License-Identifier: GPL-3.0-or-later
// The plain front end under the machine: what the screen helpers tell
// comes out as lines, each line in answers exactly what was asked. The
// sentences and answers as tables. And the transcript over another front end.
#include "platform/plain/plain_front_end.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "app/programs.h"
#include "engine/screen/screen_helpers.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/plain/plain_answers.h"
#include "platform/plain/plain_text.h"
#include "platform/plain/transcript.h"
#include "state/game_state.h"
#include "state/runner.h"
#include "arcade/arcade.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf {
namespace {

// Feeds the plain front end and the transcript recorder fixed input and compares the text they put
// out, line by line. The tables come first and check the pure parts: a line in against a question,
// a meaning against its lines. PlainGame then puts a real Machine over a pipe and a temporary
// file, so the screen helpers are driven as the game drives them. The transcript tests lay the
// recorder over a scripted headless front end and run whole programs until the script runs dry,
// which ends them with ScriptEnded. Output is read back after the machine and front end are gone,
// because what they still hold is told then.
std::string ReadBack(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // The line break is dropped and blank lines stay as empty strings, so spacing counts in the
  // comparisons. Empty text gives no lines at all.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The game on a plain front end whose standard input is `input`.
struct PlainGame {
  // The whole input goes into the pipe before anything reads from it, so it has to fit the pipe's
  // buffer; a longer one would block here for good.
  explicit PlainGame(const std::string& input, bool closeInput = true, bool pause = false) {
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    if (::write(fds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) throw std::runtime_error("write");
    // With the write end closed, the reader meets the end of input after the last line instead of
    // waiting for more. The exchange leaves -1 behind, so the destructor does not close the same
    // descriptor twice.
    if (closeInput) ::close(std::exchange(fds[1], -1));
    out = std::tmpfile();
    front = MakePlainFrontEnd(PlainStreams{.input = fds[0], .output = out, .echo = true, .pause = pause});
    m = std::make_unique<Machine>(*front, MachineOptions{false, 1});
  }
  ~PlainGame() {
    // The machine was built on the front end, and the front end on the file and the pipe, so they
    // go in that order before the streams under them are closed.
    m.reset();
    front.reset();
    std::fclose(out);
    ::close(fds[0]);
    if (fds[1] >= 0) ::close(fds[1]);
  }
  // Takes the game apart to get the complete text, so it comes last in a test: m and front are
  // null afterwards. The destructor's own resets then do nothing.
  std::vector<std::string> Output() {
    m.reset();
    front.reset();  // tells what is left
    return LinesOf(ReadBack(out));
  }
  // -1 stands for an end that is not open.
  int fds[2] = {-1, -1};
  std::FILE* out = nullptr;
  // Declared before the machine, so it would also outlive it under the default order of
  // destruction.
  std::unique_ptr<FrontEnd> front;
  std::unique_ptr<Machine> m;
};


using Keys = std::vector<Key>;
using Lines = std::vector<std::string>;

// The text already ends in its (Y/N), so it is told as it stands; the table further down has a
// question without it, which gets the answers added.
const Meaning kYesNo{.kind = MeaningKind::Question, .lines = {"Save the game? (Y/N)"}, .answers = {"Y", "N"}};
// The selected item counts from 0 while the player's numbers count from 1: selected 1 is "2.
// Restore Previous Game". Several key counts below rest on that starting place.
const Meaning kMenu{.kind = MeaningKind::Menu, .title = "Goofhike II",
                    .choices = {"Start New Game", "Restore Previous Game", "Set Up F-Keys", "View Instructions", "Quit"},
                    .selected = 1, .answers = {keys::kEsc}};

// A line becomes the keys the game would have got from a keyboard, or nothing when it does not fit
// the question. In the menu, "5" is index 4 and the mark is at index 1, so it takes three downs
// and Enter; "1" takes one up and Enter; "2" is marked already and needs just Enter.
TEST(PlainAnswers, EachLineAnswersWhatWasAskedOrNothing) {
  const Meaning command{.kind = MeaningKind::Command};
  const Meaning slider{.kind = MeaningKind::Slider, .answers = {keys::kLeft, keys::kRight}};
  const struct {
    // Empty when the game waits without having said what for.
    std::optional<Meaning> asked;
    std::string line;
    // Empty when the line is refused, which is not the same as an empty list of keys.
    std::optional<Keys> keys;
  } cases[] = {
      {command, "get seat", Keys{"g", "e", "t", " ", "s", "e", "a", "t", keys::kEnter}},
      {command, "menu", Keys{"m", "e", "n", "u", keys::kEnter}},
      {command, "", Keys{keys::kEnter}},
      {command, "[f1]", Keys{keys::F(1)}},
      {command, "[up]", Keys{keys::kUp}},
      {command, "[not a key] x", Keys{"[", "n", "o", "t", " ", "a", " ", "k", "e", "y", "]", " ", "x", keys::kEnter}},
      {kYesNo, "y", Keys{"Y"}},
      {kYesNo, " N ", Keys{"N"}},
      {kYesNo, "menu", std::nullopt},  // no first letter taken: "m" is no answer anyway
      {kYesNo, "yes", std::nullopt},
      {kYesNo, "", std::nullopt},
      {kYesNo, "[esc]", std::nullopt},
      {kMenu, "5", Keys{keys::kDown, keys::kDown, keys::kDown, keys::kEnter}},
      {kMenu, "1", Keys{keys::kUp, keys::kEnter}},
      {kMenu, "2", Keys{keys::kEnter}},
      {kMenu, "quit", Keys{keys::kDown, keys::kDown, keys::kDown, keys::kEnter}},
      {kMenu, "Set", Keys{keys::kDown, keys::kEnter}},  // the start of one item only
      {kMenu, "s", std::nullopt},                       // two items start so
      {kMenu, "6", std::nullopt},
      {kMenu, "0", std::nullopt},
      {kMenu, "", std::nullopt},
      {kMenu, "[esc]", Keys{keys::kEsc}},
      {kMenu, "[down]", Keys{keys::kDown}},
      {slider, "[right]", Keys{keys::kRight}},
      {std::nullopt, "yes", Keys{"y"}},  // a key nobody named: the first character
      {std::nullopt, "", Keys{keys::kEnter}},
      {std::nullopt, "[F10]", Keys{keys::F(10)}},
  };
  // A failure prints the kind as its number, or -1 where nothing was asked.
  for (const auto& c : cases)
    EXPECT_EQ(plain::Answer(c.asked, c.line), c.keys) << (c.asked ? static_cast<int>(c.asked->kind) : -1) << " \"" << c.line << "\"";
}

// Titles go in brackets, blank lines and outer spaces fall away, and menu items get a number with
// a star at the marked one. A command has no lines, since its prompt is told when the line is
// read.
TEST(PlainText, EachMeaningReadsAsItsLines) {
  const struct {
    Meaning meaning;
    Lines lines;
  } cases[] = {
      {{.kind = MeaningKind::Room, .title = "Aboard Plane", .lines = {"  You sit.", "", "It hurts.  "}},
       {"[Aboard Plane]", "You sit.", "It hurts."}},
      {{.kind = MeaningKind::Box, .lines = {"Got it!"}}, {"Got it!"}},
      {kYesNo, {"Save the game? (Y/N)"}},
      {{.kind = MeaningKind::Question, .lines = {"Do it?"}, .answers = {"Y", "N"}}, {"Do it? (Y/N)"}},
      {kMenu, {"[Goofhike II]", "  1. Start New Game", "* 2. Restore Previous Game", "  3. Set Up F-Keys",
               "  4. View Instructions", "  5. Quit"}},
      {{.kind = MeaningKind::Slider, .lines = {"Speed: 16 of 32 (slow ... fast)"}}, {"Speed: 16 of 32 (slow ... fast)"}},
      {{.kind = MeaningKind::Command}, {}},
      {{.kind = MeaningKind::Box, .lines = {"Se\xa4or \xaf"}}, {"Se\u00f1or \u00bb"}},  // code page 437 to UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(plain::PlainLines(c.meaning), c.lines) << c.lines.size();
  // The hint after a refused line is built from the question itself: its answers, or the count of
  // its choices.
  EXPECT_EQ(plain::ExpectedLine(kYesNo), "Type Y or N.");
  EXPECT_EQ(plain::ExpectedLine(kMenu), "Type a number from 1 to 5 or an item's name, or [esc].");
}

// The narrator holds a menu back until something is typed, so a mark that wanders beforehand
// leaves one menu in the text and not one for each move. The second score is the same as the first
// and is left out.
TEST(PlainText, TheNarratorTellsAMenuAsItEndedAndTheStatusOnlyWhenItChanged) {
  Lines out;
  // The narrator writes into out through a reference, so out has to be declared first and outlive
  // it.
  plain::Narrator n([&out](const std::string& line) { out.push_back(line); });
  const Meaning score{.kind = MeaningKind::Status, .lines = {"Score: 0"}};
  Meaning menu = kMenu;
  n.Told(score);
  n.Told(menu);
  // Index 4 is the fifth item, which is why the star ends up at "5. Quit".
  menu.selected = 4;
  n.Told(menu);  // the mark moved before anyone read it
  n.Typed("5");
  n.Told(score);
  n.Told({.kind = MeaningKind::Box, .lines = {"Buh-bye."}});
  // Nothing may still be held back when the lines are compared.
  n.Flush();
  EXPECT_EQ(out, (Lines{"Score: 0", "", "[Goofhike II]", "  1. Start New Game", "  2. Restore Previous Game",
                        "  3. Set Up F-Keys", "  4. View Instructions", "* 5. Quit", "> 5", "Buh-bye."}));
}

// Two lines go in and two commands come out, although two boxes are shown between them. If a box
// used up a line, the first ReadLine would already return "menu".
TEST(PlainFrontEnd, ABoxTakesNoLineSoEveryLineIsACommandOrAnAnswer) {
  PlainGame g("get seat\nmenu\n");
  g.m->Tell({.kind = MeaningKind::Command});
  ShowMessage(*g.m, "Hey...are those mountains outside coming TOWARD the plane?");  // a timed event's box
  EXPECT_EQ(g.m->ReadLine(">"), "get seat");
  ShowMessage(*g.m, "Got it!");
  // The wait has to be named as a command before the peek: by the table above, a command line
  // gives all its keys and Enter, while a line at an unnamed wait gives just its first character.
  g.m->Tell({.kind = MeaningKind::Command});
  EXPECT_EQ(g.m->PeekKey(), "m");  // a room waits for the command's first key
  EXPECT_EQ(g.m->ReadLine(">"), "menu");
  // Both lines are used up and the pipe is closed, so a further wait reports the end of input
  // instead of hanging.
  EXPECT_THROW(g.m->WaitKey(), InputEnded);
  EXPECT_EQ(g.Output(), (Lines{"Hey...are those mountains outside coming TOWARD the plane?", "> get seat", "Got it!",
                               "> menu"}));
}

// The empty first line goes to the box and "look" to the prompt. The box's line leaves no "> " in
// the text, just the [more] that asked for it.
TEST(PlainFrontEnd, WithPauseABoxWaitsForALineAtMore) {
  PlainGame g("\nlook\n", true, /*pause=*/true);
  ShowMessage(*g.m, "Got it!");
  EXPECT_EQ(g.m->ReadLine(">"), "look");
  EXPECT_EQ(g.Output(), (Lines{"Got it!", "[more]", "> look"}));
}

// The refused lines are echoed, followed by the hint, and the question is not told a second time.
// The answer "n" reaches the helper as the key N, hence false.
TEST(PlainFrontEnd, AQuestionAsksAgainAfterALineThatIsNoAnswer) {
  PlainGame g("menu\nyes\nn\n");
  EXPECT_FALSE(AskYesNo(*g.m, "Are you sure you want to quit? (Y/N)", "Quit Game"));
  EXPECT_EQ(g.Output(), (Lines{"[Quit Game]", "Are you sure you want to quit? (Y/N)", "> menu", "Type Y or N.",
                               "> yes", "Type Y or N.", "> n"}));
}

// The items stand on rows 10 to 12 and the mark starts on 10, so the number 3 ends on row 12.
// Neither "4" nor "x" names an item; both are refused without moving the mark, and the two downs
// after them still end on row 12. Esc gives back the row the mark stood on.
TEST(PlainFrontEnd, AMenuTakesAnItemsNumberOrNameAndTellsItsMarkMovedByKeys) {
  const struct {
    std::string input;
    int row;
  } cases[] = {{"3\n", 12}, {"1\n", 10}, {"item 11\n", 11}, {"4\nx\n[down]\n[down]\n[enter]\n", 12}, {"[esc]\n", 10}};
  for (const auto& c : cases) {
    PlainGame g(c.input);
    // The selector is handed the mark's column and the rows, so the items and the mark are put on
    // the screen to match before it runs.
    for (int r = 10; r <= 12; ++r) g.m->PrintAt(r, 31, "Item " + std::to_string(r));
    g.m->PrintAt(10, 29, std::string(1, cp437::kMenuMark));
    EXPECT_EQ(RunMenuSelector(*g.m, {"Menu", {"Item 10", "Item 11", "Item 12"}}, 29, 10, 12, 10).row, c.row) << c.input;
  }
  // Here a key moves the mark after the menu was read, so the menu is told again with its star on
  // the new item. The "2" then names the marked item and just confirms it.
  PlainGame g("[down]\n2\n");
  EXPECT_EQ(RunMenuSelector(*g.m, {"Menu", {"One", "Two"}}, 29, 10, 11, 10).row, 11);
  EXPECT_EQ(g.Output(), (Lines{"[Menu]", "* 1. One", "  2. Two", "> [down]", "", "[Menu]", "  1. One", "* 2. Two", "> 2"}));
}

// One character of UTF-8 becomes one byte of code page 437, here 0xA4. Characters without a code
// are dropped with no sign in their place, so the space and the "!" end up side by side.
TEST(PlainFrontEnd, TypedUtf8BecomesTheGamesCharacters) {
  PlainGame g("se\u00f1or \u2603\xff!\n");  // an n with tilde; a snowman and a broken byte have none
  EXPECT_EQ(g.m->ReadLine(">"), "se\xa4or !");
}

// The pipe stays open, so the end of input cannot be the reason the timed wait comes back empty:
// the line is there and is left alone.
TEST(PlainFrontEnd, ATimedWaitReadsNoLineAndTheLineWaitsForItsPrompt) {
  PlainGame g("look\n", /*closeInput=*/false);
  EXPECT_EQ(g.m->WaitKeyFor(0.01), std::nullopt);
  g.m->DiscardKeys(20);  // type-ahead dropped: none of it is a typed line
  EXPECT_EQ(g.m->ReadLine(">"), "look");
  EXPECT_FALSE(g.front->Abilities().pixels);  // the arcade's graphics games ask this
}

// Names are read back whatever their case, but only within brackets: "enter" without them is no
// key, so the word can still be typed as text. A letter is its own name.
TEST(PlainKeyNames, NameAndKeyGoBothWays) {
  for (const Key& k : {keys::kEnter, keys::kEsc, Key(" "), keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::F(1),
                       keys::F(10), keys::kBackspace, keys::kDel})
    EXPECT_EQ(plain::KeyFromName(plain::KeyName(k)), k) << plain::KeyName(k);
  EXPECT_EQ(plain::KeyName("q"), "q");
  EXPECT_EQ(plain::KeyFromName("[Enter]"), keys::kEnter);
  EXPECT_EQ(plain::KeyFromName("[f11]"), std::nullopt);
  EXPECT_EQ(plain::KeyFromName("enter"), std::nullopt);
}

// The script starts a new game, closes the introduction with "x", gets the seat, closes the box
// and presses F2. The keys run out at the next wait, and that is the expected end.
TEST(Transcript, KeepsTheScreensAndTheCommandsAsTypedOverAnyFrontEnd) {
  HeadlessFrontEnd keys;
  keys.Press(keys::kEnter).Type("x").Line("get seat").Press(keys::kEnter).Press(keys::F(2));
  std::FILE* file = std::tmpfile();
  {
    // The inner scope ends the recorder before the file is read, so its last lines are in. The
    // file stays the test's to close.
    auto recorder = MakeTranscriptFrontEnd(keys, file);
    EXPECT_TRUE(recorder->Abilities().pixels);  // the answer of the front end it records
    Machine machine(*recorder, MachineOptions{false, 1});
    // The text behind F2 is what the game receives, yet the transcript is to show "[f2]", the key
    // the player pressed.
    machine.SetFunctionKey(2, "inventory\r");
    const ProgramRegistry registry = GameRegistry();
    GameState state;
    Runner runner(machine, registry, ShowNotice);
    EXPECT_THROW(runner.Run(kLauncherName, state), ScriptEnded);
  }
  const std::vector<std::string> lines = LinesOf(ReadBack(file));
  std::fclose(file);
  std::vector<std::string> told;  // the lines of interest, in order
  for (const std::string& l : lines)
    if (l.starts_with("> ") || l.starts_with("[") || l.starts_with("* ") || l == "Got it!") told.push_back(l);
  // The menu's Enter is the player's; the boxes' keys (the introduction's
  // "x", the Enter after "Got it!") are not: plain mode closes boxes itself.
  EXPECT_EQ(told, (std::vector<std::string>{"[Goofhike II]", "* 1. Start New Game", "> [enter]", "[Introduction]",
                                            "[Aboard Plane]", "> get seat", "Got it!", "[Aboard Plane]", "> [f2]",
                                            "[Inventory]"}));
}

// The speed starts at 16, and one right and two lefts give 17, 16 and 15. The return to 16 is told
// again, since it is a change even though the words were told before.
TEST(Transcript, TheSpeedScreenSaysItsSpeedInWordsEachTimeItChanges) {
  HeadlessFrontEnd keys;
  keys.Press(keys::kDown).Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter);  // SET GAME SPEED
  keys.Press(keys::kRight).Press(keys::kLeft).Press(keys::kLeft).Press(keys::kEsc);
  // The registry gets its writable folder from here, and the folder outlives the runner that works
  // in it.
  test::TempFolder folder;
  std::FILE* file = std::tmpfile();
  {
    auto recorder = MakeTranscriptFrontEnd(keys, file);
    Machine machine(*recorder, MachineOptions{false, 1});
    const ProgramRegistry registry = GameRegistry(WritableFolder{folder.Path(), false});
    GameState state;
    Runner runner(machine, registry, ShowNotice);
    EXPECT_THROW(runner.Run(arcade::kArcadeName, state), ScriptEnded);
  }
  std::vector<std::string> told;
  for (const std::string& l : LinesOf(ReadBack(file)))
    if (l.starts_with("Speed: ") || l.starts_with("> [") || l == "[Select Game Speed]") told.push_back(l);
  std::fclose(file);
  EXPECT_EQ(told, (std::vector<std::string>{"> [down]", "> [down]", "> [down]", "> [enter]", "[Select Game Speed]",
                                            "Speed: 16 of 32 (slow ... fast)", "> [right]", "Speed: 17 of 32 (slow ... fast)",
                                            "> [left]", "Speed: 16 of 32 (slow ... fast)", "> [left]",
                                            "Speed: 15 of 32 (slow ... fast)", "> [esc]"}));
}

// A full disk: one box over the screen says the transcript stopped, takes
// its key, and the game goes on under it as if nothing happened.
TEST(Transcript, ThatCanNoLongerBeWrittenSaysSoOnceInABoxAndTheGamePlaysOn) {
  // The leading space is the key for the box about the stopped transcript; the rest is the script
  // of an ordinary start, as in the test above.
  HeadlessFrontEnd keys;
  keys.Press(" ").Press(keys::kEnter).Type("x").Line("get seat").Press(keys::kEnter);
  // On Linux this device opens normally and refuses what is written to it with "no space left",
  // which is the reason the box quotes. The assertion below ends the test where the device does
  // not exist.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  {
    auto recorder = MakeTranscriptFrontEnd(keys, full);
    Machine machine(*recorder, MachineOptions{false, 1});
    const ProgramRegistry registry = GameRegistry();
    GameState state;
    Runner runner(machine, registry, ShowNotice);
    EXPECT_THROW(runner.Run(kLauncherName, state), ScriptEnded);
    EXPECT_EQ(state.Score, 5) << "the seat was got: the game went on";
  }
  std::fclose(full);
  int boxes = 0;
  // Looks through the screens kept at the waits for keys. Two matches would mean that the notice
  // came back after it was closed.
  for (const TextScreen& screen : keys.WaitScreens())
    if (screen.RowText(12).find("Transcript stopped (No space left on device). Playing on without it.") !=
        std::string::npos)
      ++boxes;
  EXPECT_EQ(boxes, 1);
}

// The last digit of the day and the clock time are left open in the pattern, so the test does not
// hang on the time zone of the machine it runs on.
TEST(Transcript, TheHeaderNamesTheDateAndTheSeed) {
  const std::string header = TranscriptHeader(1766534400, 4242);  // late December 2025
  EXPECT_TRUE(std::regex_search(header, std::regex(R"(^=== Goofhike II transcript, 2025-12-2\d \d\d:\d\d:\d\d )")))
      << header;
  EXPECT_NE(header.find("seed 4242 (gfhike2 --replay FILE plays it again)"), std::string::npos) << header;
}

// Only lines that begin with ">" are input. A bare ">" is an empty line, and the carriage return
// after "get seat" is cut off. The second header ends the first game, so "later game" is not part
// of the replay. Text without a header has no seed and gives no replay, even with a typed line in
// it.
TEST(Transcript, AReplayIsTheFirstGamesSeedAndTypedLines) {
  const std::string text = TranscriptHeader(0, 77) + "\n[Goofhike II]\n* 1. Start New Game\n> 1\n[more]\n>\n> get seat\r\n" +
                           TranscriptHeader(0, 78) + "\n> later game\n";
  const std::optional<Replay> replay = ReadReplay(text);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->seed, 77u);
  EXPECT_EQ(replay->input, (Lines{"1", "", "get seat"}));
  EXPECT_EQ(ReadReplay("> 1\n"), std::nullopt);
  EXPECT_EQ(ReadReplay(""), std::nullopt);
}

}  // namespace
}  // namespace gf
