// The game as a process: plain-text play from a file of lines, the command
// line's options, transcripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/app/game_process.h"
#include "tests/launcher/launcher_test_support.h"

namespace gf::test {
namespace {

// True when `wanted` appear in `lines` in this order (others may come between).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
  auto at = lines.begin();
  for (const std::string& w : wanted) {
    at = std::find(at, lines.end(), w);
    if (at == lines.end()) return ::testing::AssertionFailure() << "missing, or out of order: \"" << w << "\"";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

std::filesystem::path Lines(const std::string& name) { return std::filesystem::path(PLAIN_LINES) / name; }

struct PlainRun : ::testing::Test {
  TempFolder home;
  TempFolder here;
  std::vector<std::string> Env(std::vector<std::string> more = {}) const {
    more.push_back("HOME=" + home.Path().string());
    more.push_back("GFHIKE_SEED=1");
    return more;
  }
  GameRun Play(const std::filesystem::path& input, std::vector<std::string> args = {"--plain"},
               std::vector<std::string> env = {}) const {
    return RunGameProcess(BuiltGame(), args, Env(std::move(env)), input, here.Path());
  }
};

TEST_F(PlainRun, PlaysThePlaneToTheMattressFromAFileOfLines) {
  const GameRun run = Play(Lines("plane_to_mattress.lines"));
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  EXPECT_TRUE(InOrder(lines, {
      "* 1. Start New Game", "  2. Restore Previous Game", "  5. Quit",
      "[Introduction]", "Press Any Key",
      "[Aboard Plane]", "You are sitting in your window seat in the coach section of a", "Score: 0",
      "Got it!", "Score: 5", "You've already got it, weenbag...",
      "[Back Of Plane]", "[Bathroom]", "Alright...you've got an Atari cartridge!", "And a dirty hand.", "Score: 10",
      "Try something less stupid.", "Remembering the words of your mother, you wash your disgusting hands.",
      "Hey...are those mountains outside coming TOWARD the plane?", "[Front of Plane]", "[Uh-oh...]",
      "Your umbrella opens!", "Your gerbil falls out of it.", "It seems he chewed several holes in the cloth.  It's ruined!",
      "[Freefall]", "A gerbil is falling alongside you, looking none too pleased.", "Score: 15",
      "Somehow, you manage to twist around and catch the gerbil in midair!", "Score: 17",
      "You wave the staff!", "There is a blinding flash of light!",
      "Construction workers come and build a giant mattress under you.", "Score: 27",
      "You wave the staff again!", "Nobody cares!", "It's coming this way!", "You land safely on the mattress.",
      "You hear a huge explosion in the distance.  The sky lights up.", "[Mattress]",
  }));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Paths lead off in all directions.");
  // Text only: no frames, shading, escape sequences, and nothing of the typed lines' echo.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    for (const char* frame : {"═", "│", "╒", "░", "▒", "»"}) EXPECT_EQ(line.find(frame), std::string::npos) << line;
    EXPECT_NE(line, "[Command]");
    EXPECT_EQ(line.find(">get"), std::string::npos) << line;
  }
  // A room comes again after each command that redraws it, not the score that did not change.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Score: 0"), 1);
}

TEST_F(PlainRun, TheEndOfInputEndsTheGameInOrderAtAnyWait) {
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
  here.Put("input", "1\nx\nget seat\n\n");
  const std::filesystem::path file = home / "game.txt";
  const GameRun run = Play(here / "input", {"--plain"}, {"GFHIKE_TRANSCRIPT=" + file.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string transcript = home.Get("game.txt");
  std::vector<std::string> lines;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0].starts_with("=== Goofhike II transcript, 20")) << lines[0];
  EXPECT_NE(lines[0].find("seed 1 "), std::string::npos) << lines[0];
  EXPECT_TRUE(InOrder(lines, {"* 1. Start New Game", "> 1", "[Introduction]", "> x", "[Aboard Plane]", "> get seat",
                              "Got it!", "> ", "Score: 5"}));
  // Everything the player read is in it, in the same order.
  EXPECT_TRUE(InOrder(lines, run.OutLines()));

  // --transcript appends a second game after the first.
  const GameRun again = Play(here / "input", {"--plain", "--transcript", file.string()});
  EXPECT_EQ(again.status, 0) << again.err;
  const std::string both = home.Get("game.txt");
  EXPECT_TRUE(both.starts_with(transcript));
  EXPECT_NE(both.find("=== Goofhike II transcript", transcript.size()), std::string::npos);
}

TEST_F(PlainRun, HelpVersionAndAWrongCommandLine) {
  here.Put("input", "");
  const GameRun help = Play(here / "input", {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: gfhike2 ")) << help.out;
  for (const char* named : {"--plain", "--transcript FILE", "GFHIKE_SEED", "GFHIKE_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
    EXPECT_NE(help.out.find(named), std::string::npos) << named;
  EXPECT_LE(help.OutLines().size(), 15u);
  EXPECT_NE(help.OutLines().back().find("@"), std::string::npos) << "--help ends with where bugs go";
  for (const std::string& line : help.OutLines()) EXPECT_LE(line.size(), 80u) << line;

  const GameRun version = Play(here / "input", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("gfhike2 (Goofhike II) ")) << version.out;
  EXPECT_NE(version.out.find("GNU GPL version 3 or later"), std::string::npos) << version.out;

  const std::pair<std::vector<std::string>, std::string> wrong[] = {
      {{"--frobnicate"}, "gfhike2: unknown option '--frobnicate' (try --help)\n"},
      {{"--plain", "extra"}, "gfhike2: unexpected argument 'extra' (try --help)\n"},
      {{"--transcript"}, "gfhike2: --transcript needs a file name (try --help)\n"},
  };
  for (const auto& [args, message] : wrong) {
    const GameRun run = Play(here / "input", args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.out, "");
  }
  const GameRun unwritable = Play(here / "input", {"--plain", "--transcript", "/nonexistent-folder/t.txt"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_TRUE(unwritable.err.starts_with("gfhike2: cannot write the transcript /nonexistent-folder/t.txt: "))
      << unwritable.err;
}

}  // namespace
}  // namespace gf::test
