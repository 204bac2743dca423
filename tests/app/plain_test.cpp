// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a process: plain-text play from a file of lines, the command
// line's options, transcripts and their replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/programs.h"
#include "engine/screen/screen_helpers.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/plain/transcript.h"
#include "state/game_state.h"
#include "state/runner.h"
#include "tests/app/game_process.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf::test {
namespace {

// True when `wanted` appear in `lines` in this order (others may come between).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  // The cursor only moves forward, and each wanted text must equal a whole line, not part of one.
  // With lines a, b, a, the wanted list a, a matches the first and third line, while b, a, b fails
  // on its last b.
  auto at = lines.begin();
  for (const std::string& w : wanted) {
    at = std::find(at, lines.end(), w);
    // The message names the first wanted line not found after the previous match. That line may
    // still stand earlier in the output, hence "missing, or out of order".
    if (at == lines.end()) return ::testing::AssertionFailure() << "missing, or out of order: \"" << w << "\"";
    // Stepping past the match keeps one line from satisfying two equal wanted texts in a row.
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// PLAIN_LINES is a macro that is not defined here, so it has to come from the build as a path to
// the folder of line files.
std::filesystem::path Lines(const std::string& name) { return std::filesystem::path(PLAIN_LINES) / name; }

// getline drops the newline, so text ending in one gives no extra empty line, and a last line
// without a newline still counts. "a\n\nb" gives a, an empty string and b; empty text gives an
// empty list.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A transcript without its header (the date differs from run to run).
std::vector<std::string> Body(const std::string& transcript) {
  std::vector<std::string> lines = LinesOf(transcript);
  // Erasing begin() of an empty vector is undefined, so an empty transcript passes through as an
  // empty list.
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

// Every test gets its own two folders: `home` stands in for the player's HOME and `here` is handed
// to the game process with the input. Files made by one test therefore don't reach another.
struct PlainRun : ::testing::Test {
  TempFolder home;
  TempFolder here;
  // Takes the extra settings by value and appends the fixed ones, so a caller's list stays as it
  // was. The fixed seed is what lets tests expect exact lines from a game that draws random
  // numbers.
  std::vector<std::string> Env(std::vector<std::string> more = {}) const {
    more.push_back("HOME=" + home.Path().string());
    more.push_back("GFHIKE_SEED=1");
    return more;
  }
  // Passing `args` replaces the default list instead of adding to it. A test that adds an option
  // and still wants plain play must repeat "--plain" itself.
  GameRun Play(const std::filesystem::path& input, std::vector<std::string> args = {"--plain"},
               std::vector<std::string> env = {}) const {
    return RunGameProcess(BuiltGame(), args, Env(std::move(env)), input, here.Path());
  }
};

TEST_F(PlainRun, PlaysThePlaneToTheMattressFromAFileOfLines) {
  const GameRun run = Play(Lines("plane_to_mattress.lines"));
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  // This fixes the order of the story and the score's steps 0, 5, 10, 15, 17 and 27. Other lines
  // may stand between these, so room descriptions can grow without breaking the test.
  EXPECT_TRUE(InOrder(lines, {
      "* 1. Start New Game", "  2. Restore Previous Game", "  5. Quit", "> 1",
      "[Introduction]", "Score: 0",
      "[Aboard Plane]", "You are sitting in your window seat in the coach section of a",
      "Got it!", "Score: 5", "You've already got it, weenbag...",
      "[Back Of Plane]", "[Bathroom]", "Alright...you've got an Atari cartridge!", "And a dirty hand.", "Score: 10",
      "Try something less stupid.", "Remembering the words of your mother, you wash your disgusting hands.",
      "Hey...are those mountains outside coming TOWARD the plane?", "[Front of Plane]", "[Uh-oh...]",
      "Your umbrella opens!", "Your gerbil falls out of it.", "It seems he chewed several holes in the cloth.  It's ruined!",
      "Score: 15", "[Freefall]", "A gerbil is falling alongside you, looking none too pleased.",
      "Somehow, you manage to twist around and catch the gerbil in midair!", "Score: 17",
      "You wave the staff!", "There is a blinding flash of light!",
      "Construction workers come and build a giant mattress under you.", "Score: 27",
      "You wave the staff again!", "Nobody cares!", "It's coming this way!", "You land safely on the mattress.",
      "You hear a huge explosion in the distance.  The sky lights up.", "[Mattress]",
  }));
  // Calling back() on an empty vector is undefined, so the test stops here when the game printed
  // nothing.
  ASSERT_FALSE(lines.empty());
  // InOrder accepts further lines after its last match. This check pins the end: once the input
  // runs out, nothing follows the mattress room's text.
  EXPECT_EQ(lines.back(), "Paths lead off in all directions.");
  // Text only: no frames, shading, escape sequences, and no window that is only there to be typed in.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    // The frame characters take several bytes each in UTF-8, so they are searched for as strings,
    // not as single chars.
    for (const char* frame : {"═", "│", "╒", "░", "▒", "»"}) EXPECT_EQ(line.find(frame), std::string::npos) << line;
    EXPECT_NE(line, "[Command]");
    EXPECT_NE(line, "Press Any Key");
  }
  // Every line of the file reached a prompt, once and in order: no box took one.
  std::vector<std::string> typed;
  // A prompt and the line typed there share one output line, so "> get seat" yields "get seat".
  // Game text that began with "> " would be counted as typed too.
  for (const std::string& line : lines)
    if (line.starts_with("> ")) typed.push_back(line.substr(2));
  std::ifstream script(Lines("plane_to_mattress.lines"));
  std::vector<std::string> given;
  for (std::string line; std::getline(script, line);) given.push_back(line);
  // Comparing the whole lists catches a line that was swallowed, doubled or moved, and not just a
  // wrong count.
  EXPECT_EQ(typed, given);
  // A room comes again after each command that redraws it, not the score that did not change.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Score: 0"), 1);
}

TEST_F(PlainRun, TheEndOfInputEndsTheGameInOrderAtAnyWait) {
  // The input ends at three different waits: at the title menu, after a game has started, and in
  // the middle of a command that lacks its newline. Each must still give exit status 0.
  for (const char* input : {"", "1\n", "1\nx\nget se"}) {
    here.Put("input", input);
    const GameRun run = Play(here / "input");
    EXPECT_EQ(run.status, 0) << input << run.err;
    EXPECT_TRUE(InOrder(run.OutLines(), {"* 1. Start New Game"})) << input;
  }
}

TEST_F(PlainRun, AMenuTakesItsItemsNumberAndKeysGoByTheirNames) {
  // 5 is Quit on the title menu; [esc]... N keeps playing, then Quit again and Y.
  here.Put("input", "5\nn\n[down]\n[Down]\n[down]\n[down]\n[enter]\ny\n");
  const GameRun run = Play(here / "input");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  EXPECT_TRUE(InOrder(lines, {"* 1. Start New Game", "[Quit Game]", "Are you sure you want to quit? (Y/N)",
                              "  1. Start New Game", "* 5. Quit", "[Quit Game]"}));
  EXPECT_EQ(lines.back(), "Buh-bye.");
}

TEST_F(PlainRun, ATranscriptKeepsWhatWasSeenAndTypedWithTheDateAndSeed) {
  here.Put("input", "1\nx\nget seat\n\n");  // an empty command is read again
  // The transcript lies in `home`, apart from the input file in `here`. The first game gets its
  // path from the environment and the second from the option, so both ways are covered.
  const std::filesystem::path file = home / "game.txt";
  const GameRun run = Play(here / "input", {"--plain"}, {"GFHIKE_TRANSCRIPT=" + file.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string transcript = home.Get("game.txt");
  std::vector<std::string> lines;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].starts_with("=== Goofhike II transcript, 20")) << lines[0];
  // The space after the 1 matters: without it a header with seed 10 or 12 would pass as well.
  EXPECT_NE(lines[0].find("seed 1 "), std::string::npos) << lines[0];
  // The closing "> " is the echo of the empty fourth input line; an empty command is recorded like
  // the others.
  EXPECT_TRUE(InOrder(lines, {"* 1. Start New Game", "> 1", "[Introduction]", "[Aboard Plane]", "> x",
                              "You can't do that!", "> get seat", "Got it!", "Score: 5", "> "}));
  // Everything the player read, exactly: the output of a script is its transcript.
  EXPECT_EQ(Body(transcript), run.OutLines());

  // --transcript appends a second game after the first.
  const GameRun again = Play(here / "input", {"--plain", "--transcript", file.string()});
  EXPECT_EQ(again.status, 0) << again.err;
  const std::string both = home.Get("game.txt");
  // The earlier game must survive byte for byte, which a rewritten file would not manage even if
  // it held two games.
  EXPECT_TRUE(both.starts_with(transcript));
  // The search starts where the first transcript ended, so the first header can't be taken for the
  // second.
  EXPECT_NE(both.find("=== Goofhike II transcript", transcript.size()), std::string::npos);
}

TEST_F(PlainRun, HelpVersionAndAWrongCommandLine) {
  here.Put("input", "");
  const GameRun help = Play(here / "input", {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: gfhike2 ")) << help.out;
  for (const char* named : {"--plain", "--transcript FILE", "GFHIKE_SEED", "GFHIKE_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
    EXPECT_NE(help.out.find(named), std::string::npos) << named;
  // The help has to stay within 16 lines of at most 80 bytes each; a new option needs room inside
  // that limit.
  EXPECT_LE(help.OutLines().size(), 16u);
  EXPECT_NE(help.OutLines().back().find("@"), std::string::npos) << "--help ends with where bugs go";
  for (const std::string& line : help.OutLines()) EXPECT_LE(line.size(), 80u) << line;

  const GameRun version = Play(here / "input", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("gfhike2 (Goofhike II) ")) << version.out;
  EXPECT_NE(version.out.find("GNU GPL version 3 or later"), std::string::npos) << version.out;

  // Each row pairs the arguments with the complete error output, newline included, so any
  // additional message fails. These mistakes in the command line exit with 2, while the transcript
  // files below that can't be used exit with 1.
  const std::pair<std::vector<std::string>, std::string> wrong[] = {
      {{"--frobnicate"}, "gfhike2: unknown option '--frobnicate' (try --help)\n"},
      {{"--plain", "extra"}, "gfhike2: unexpected argument 'extra' (try --help)\n"},
      {{"--transcript"}, "gfhike2: --transcript needs a file name (try --help)\n"},
      {{"--replay"}, "gfhike2: --replay needs a file name (try --help)\n"},
  };
  for (const auto& [args, message] : wrong) {
    const GameRun run = Play(here / "input", args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.out, "");
  }
  // The parent folder doesn't exist, so the file can't be created. Only the start of the message
  // is compared, as the reason after the colon is left open.
  const GameRun unwritable = Play(here / "input", {"--plain", "--transcript", "/nonexistent-folder/t.txt"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_TRUE(unwritable.err.starts_with("gfhike2: cannot write the transcript /nonexistent-folder/t.txt: "))
      << unwritable.err;
  // The file looks like play, with a prompt and an answer, but lacks the header line, and that
  // alone must make the replay refuse it.
  here.Put("notes.txt", "> 1\n");
  const GameRun notTranscript = Play(here / "input", {"--replay", (here / "notes.txt").string()});
  EXPECT_EQ(notTranscript.status, 1);
  EXPECT_EQ(notTranscript.err, "gfhike2: " + (here / "notes.txt").string() +
                                   " is not a Goofhike II transcript (its first line is no header)\n");
  // none.txt is never put in the folder, so this is the failure to open a transcript, apart from
  // the failure to recognise one.
  const GameRun missing = Play(here / "input", {"--replay", (here / "none.txt").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.starts_with("gfhike2: cannot read the transcript ")) << missing.err;
}

// A plain script: each line typed, and lines that must come after it
// before the next prompt.
struct Step {
  std::string typed;
  // May be empty: then only the prompt itself is checked, not what followed it.
  std::vector<std::string> then;
};

struct PlainScript {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* label;
  std::vector<Step> steps;
};

// Filled during static initialization and read by kPlainScripts, which must stay below it: objects
// in one file are initialized in the order of their definitions. These steps expect no particular
// answer, only that each line reaches its own prompt.
const std::vector<Step> kToTheMattress = [] {
  std::vector<Step> steps;
  std::ifstream in(Lines("plane_to_mattress.lines"));
  for (std::string line; std::getline(in, line);) steps.push_back({line, {}});
  return steps;
}();

// `first` is a copy, so extending it leaves kToTheMattress unchanged for other scripts.
std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// Menu answers are given as numbers, as names ("punch", "flee") and as words the menu refuses
// ("again", "run away"). A refused answer uses up its line and the same menu asks again, so the
// next step answers that menu.
const PlainScript kPlainScripts[] = {
    {"TimedEventSaveRestoreAndQuestions",
     {{"1", {"[Introduction]", "[Aboard Plane]"}},
      {"get seat", {"Got it!", "Score: 5"}},
      {"s", {"[Back Of Plane]"}},
      {"s", {"[Bathroom]"}},
      {"n", {"[Back Of Plane]", "Hey...are those mountains outside coming TOWARD the plane?"}},
      {"get seat", {"Rephrase that or shut up."}},  // the line after the timed event is a command
      {"menu", {"[Goofhike II]", "* 1. Return to Game"}},
      {"2", {"[Save Game - Select save game number]", "* 1. (empty)"}},
      {"1", {"Enter new name"}},
      {"hiker", {"* 1. Return to Game"}},
      {"restore previous game", {"[Restore Game - Select load game number]", "* 1. hiker"}},
      {"9", {"You're a MORON.", "* 1. Return to Game"}},  // an empty slot: nothing to restore
      {"4", {"* 1. hiker"}},
      {"1", {"* 1. Return to Game"}},
      {"again", {"Type a number from 1 to 7 or an item's name, or [esc]."}},
      {"1", {"[Back Of Plane]"}},
      {"quit", {"[Quit Game]", "Are you sure you want to quit? (Y/N)"}},
      {"maybe", {"Type Y or N."}},
      {"n", {}},
      {"quit", {"Are you sure you want to quit? (Y/N)"}},
      {"Y", {"[Goofhike II]", "* 1. Start New Game"}},
      {"5", {"[Quit Game]"}},
      {"y", {"Buh-bye."}}}},
    {"ABattleByItsMenus",
     Then(kToTheMattress, {{"s", {"[Parking Lot]"}},
                           {"s", {"[Outside Wal-Mart]"}},
                           {"kill machine", {"The soda machine's automated defense system comes on!",
                                             "[Battle Menu - ATTACK WITH:]", "* 1. Punch"}},
                           {"punch", {"[Battle Menu - ATTACK:]", "* 1. High"}},
                           {"low", {"[Battle Menu - GUARD:]", "* 1. Head"}},
                           {"2", {"You attack the soda machine.", "[Battle Menu - CHOOSE:]", "* 1. Attack"}},
                           {"run away", {"Type a number from 1 to 2 or an item's name."}},
                           {"flee", {"You run from the soda machine.", "Weenie...running from a soda machine...",
                                     "[Outside Wal-Mart]"}},
                           {"look", {"[Outside Wal-Mart]"}}})},
};

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside PlainRun's.
class PlainScriptRun : public PlainRun, public ::testing::WithParamInterface<PlainScript> {};

TEST_P(PlainScriptRun, EveryLineReachesItsPromptOnceAndItsAnswerFollows) {
  std::string input;
  for (const Step& step : GetParam().steps) input += step.typed + "\n";
  here.Put("input", input);
  // Saves go to this test's own folder, so the script can count on finding slot 1 empty and later
  // finding "hiker" in it.
  const GameRun run = Play(here / "input", {"--plain"}, {"GFHIKE_DIR=" + here.Path().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  // The output cut at each prompt: what came after the line typed there.
  std::vector<std::pair<std::string, std::vector<std::string>>> answered;
  // Lines before the first prompt, such as the title menu, belong to no answer and are dropped;
  // the empty() check also keeps back() from being called too early.
  for (const std::string& line : lines) {
    if (line.starts_with("> ")) answered.push_back({line.substr(2), {}});
    else if (!answered.empty()) answered.back().second.push_back(line);
  }
  // Must be an ASSERT, since the loop below uses one index for both lists. A wait that meets the
  // end of input leaves no "> " line, so the counts agree even when a script stops in mid-game.
  ASSERT_EQ(answered.size(), GetParam().steps.size()) << run.out;
  for (std::size_t i = 0; i < answered.size(); ++i) {
    const Step& step = GetParam().steps[i];
    EXPECT_EQ(answered[i].first, step.typed) << "prompt " << i + 1;
    // The search covers only this prompt's slice, so text that arrives one prompt late fails even
    // if the whole output holds it.
    EXPECT_TRUE(InOrder(answered[i].second, step.then)) << "after \"" << step.typed << "\" (prompt " << i + 1 << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlainScriptRun, ::testing::ValuesIn(kPlainScripts),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PlainRun, AFailedSaveSaysWhereInOneLineAndTheSlotsStayAsTheDiskHasThem) {
  here.Put("blocker", "");  // a file where the save folder should be made
  const std::filesystem::path folder = here / "blocker" / "saves";
  // Starts a game, opens the menu, picks Save, slot 1 and the name hiker, which fails; the final 2
  // opens the save list once more to show its slots.
  here.Put("input", "1\nmenu\n2\n1\nhiker\n2\n");
  const GameRun run = Play(here / "input", {"--plain"}, {"GFHIKE_DIR=" + folder.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  // Slot 1 must still read (empty) after the failure: the name typed for a save that never reached
  // the disk must not show up in the list.
  EXPECT_TRUE(InOrder(lines, {"> hiker",
                              "Couldn't write the save file! Disk full? Read-only? Either way: no save. (Tried " +
                                  (folder / "gfhike2.sgf").string() + ".)",
                              "> 2", "[Save Game - Select save game number]", "* 1. (empty)"}))
      << run.out;
}

TEST_F(PlainRun, PauseStopsAfterEachBoxWithMoreAndTakesThatLine) {
  // The empty line answers the [more] after the introduction, and "anything" the one after "Got
  // it!". Had a pause not taken its line, it would have gone to the game as a command.
  here.Put("input", "1\n\nget seat\nanything\n");
  // The option and the environment variable must lead to the same pauses, so both run on one input
  // with one list of expected lines.
  for (const auto& [args, env] : {std::pair<std::vector<std::string>, std::vector<std::string>>{{"--plain", "--pause"}, {}},
                                  {{"--plain"}, {"GFHIKE_PAUSE=1"}}}) {
    const GameRun run = Play(here / "input", args, env);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(InOrder(run.OutLines(), {"> 1", "[Introduction]", "[more]", "[Aboard Plane]", "> get seat", "Got it!",
                                         "[more]", "Score: 5"}))
        << run.out;
  }
}

TEST_F(PlainRun, WithoutATerminalOrADisplayItSaysThatPlainPlaysIt) {
  here.Put("input", "");
  // The empty argument list replaces the default "--plain", and both display variables are blanked
  // so that a desktop running the tests can't open a window.
  const GameRun run = Play(here / "input", {}, {"DISPLAY=", "WAYLAND_DISPLAY="});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("(play it as plain text: gfhike2 --plain)"), std::string::npos) << run.err;
  EXPECT_EQ(run.OutLines().size(), 0u);
}

// A short game in the terminal's place (headless), with an F-key set up and
// pressed, a command recalled with Up and a battle; its transcript replayed
// in plain mode plays the same game to the same transcript.
TEST_F(PlainRun, AHeadlessGamesTranscriptReplaysToTheSameTranscript) {
  // The whole game is queued here before it starts. The variable doesn't get in the way of the
  // namespace `keys`, because a name before :: is looked up only among namespaces and types.
  HeadlessFrontEnd keys;
  keys.Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter);      // Set Up F-Keys
  keys.Press(keys::F(2)).Line("get seat").Type("y").Press(keys::kEsc);  // F2 types "get seat" and Enter
  keys.Press(keys::kEnter).Type("x");                                  // Start New Game, past the introduction
  keys.Press(keys::F(2)).Press(keys::kEnter);                          // Got it!
  keys.Press(keys::kUp).Press(keys::kEnter).Press(keys::kEnter);       // again: You've already got it
  std::ifstream script(Lines("plane_to_mattress.lines"));
  std::vector<std::string> commands;
  for (std::string line; std::getline(script, line);) commands.push_back(line);
  // Each command's boxes, closed with a key each (as the plain run prints them).
  const int boxes[] = {0, 1, 1, 0, 0, 2, 1, 1, 1, 0, 0, 0, 3, 1, 3, 2, 3};
  // The table runs parallel to the file's lines, so a line added to one without the other stops
  // here instead of reading past the end.
  ASSERT_EQ(std::size(boxes), commands.size());
  for (std::size_t i = 3; i < commands.size(); ++i) {  // the menu's "1" and two "get seat" are done above
    keys.Line(commands[i]);
    // For the sixth command boxes[5] is 2, so two Enters follow it. A wrong count shifts all later
    // keys: one too few and the next command types into a box, one too many and an Enter reaches
    // the prompt.
    for (int b = 0; b < boxes[i]; ++b) keys.Press(keys::kEnter);
  }
  keys.Line("s").Line("s").Line("kill machine").Press(keys::kEnter);              // the defense system comes on
  keys.Press(keys::kEnter).Press(keys::kDown).Press(keys::kDown).Press(keys::kEnter);  // punch, low
  keys.Press(keys::kDown).Press(keys::kEnter);                                      // guard the chest
  for (int b = 0; b < 4; ++b) keys.Press(keys::kEnter);
  keys.Press("2").Press(keys::kEnter);  // "2" moves the mark as Down does: flee
  keys.Press(keys::kEnter).Press(keys::kEnter).Line("look");

  const std::filesystem::path first = home / "first.txt";
  {
    // The file must outlive the recorder that holds it. The inner block ends the runner, machine
    // and recorder first, and fclose then flushes the rest, so that the transcript read afterwards
    // is complete.
    std::FILE* file = OpenTranscript(first.string(), 1);
    ASSERT_NE(file, nullptr);
    {
      auto recorder = MakeTranscriptFrontEnd(keys, file);
      Machine machine(*recorder, MachineOptions{false, 1});
      // The same folder goes to the replay as GFHIKE_DIR, so both games look for their files in
      // one place.
      const ProgramRegistry registry = GameRegistry(WritableFolder{here.Path(), false});
      GameState state;
      Runner runner(machine, registry, ShowNotice);
      // The keys run out after "look", and this exception is the expected way out; a normal return
      // would fail the test.
      EXPECT_THROW(runner.Run(kLauncherName, state), ScriptEnded);
    }
    std::fclose(file);
  }
  const std::vector<std::string> played = Body(home.Get("first.txt"));
  // Menu keys are recorded by name, but a command as its finished text: the one recalled with Up
  // appears as "> get seat", with no [up]. That is what lets a line-based replay repeat it.
  EXPECT_TRUE(InOrder(played, {"[F-Key Setup]", "> [f2]", "> get seat", "> y", "> [esc]", "> [enter]", "[Aboard Plane]",
                               "> [f2]", "Got it!", "> get seat", "You've already got it, weenbag...",
                               "[Battle Menu - ATTACK WITH:]", "> [enter]", "> [down]", "> [down]", "> [enter]",
                               "[Battle Menu - CHOOSE:]", "> [down]", "> [enter]", "Weenie...running from a soda machine...",
                               "> look", "[Outside Wal-Mart]"}));

  // The replay begins where the game began: the F-key file it wrote goes.
  std::filesystem::remove(here / "fkeys.gf2");
  const std::filesystem::path again = home / "again.txt";
  // The input is empty on purpose: the replay has to take its answers from the transcript alone.
  here.Put("input", "");
  const GameRun replay = Play(here / "input", {"--replay", first.string(), "--transcript", again.string()},
                              {"GFHIKE_DIR=" + here.Path().string()});
  EXPECT_EQ(replay.status, 0) << replay.err;
  // Body drops the headers, whose dates may differ; the rest must agree line for line, and the
  // next check asks the same of the printed output.
  EXPECT_EQ(Body(home.Get("again.txt")), played);
  EXPECT_EQ(replay.OutLines(), played);
}

}  // namespace
}  // namespace gf::test
