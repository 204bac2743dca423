// The plain front end under the machine: lines in become the keys the game
// waits for; what the game shows comes out as lines. And the transcript
// over another front end.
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
#include "platform/plain/plain_record.h"
#include "platform/plain/transcript.h"
#include "state/game_state.h"
#include "state/runner.h"

namespace gf {
namespace {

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
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The game on a plain front end whose standard input is `input`.
struct PlainGame {
  explicit PlainGame(const std::string& input, bool closeInput = true) {
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    if (::write(fds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) throw std::runtime_error("write");
    if (closeInput) ::close(std::exchange(fds[1], -1));
    out = std::tmpfile();
    front = MakePlainFrontEnd(PlainStreams{fds[0], out, {}});
    m = std::make_unique<Machine>(*front, MachineOptions{false, 1});
  }
  ~PlainGame() {
    m.reset();
    front.reset();
    std::fclose(out);
    ::close(fds[0]);
    if (fds[1] >= 0) ::close(fds[1]);
  }
  std::vector<std::string> Output() {
    m.reset();
    front.reset();  // tells what is left
    return LinesOf(ReadBack(out));
  }
  int fds[2] = {-1, -1};
  std::FILE* out = nullptr;
  std::unique_ptr<FrontEnd> front;
  std::unique_ptr<Machine> m;
};

TEST(PlainFrontEnd, AKeyWaitTakesALinesFirstKeyAndItsRestNeverReachesTheNextWait) {
  PlainGame g("yes\nn\n[esc]\n\n[F10]\n[up]and more\n");
  EXPECT_EQ(g.m->WaitKey(), "y");
  EXPECT_EQ(g.m->WaitKey(), "n");
  EXPECT_EQ(g.m->WaitKey(), keys::kEsc);
  EXPECT_EQ(g.m->WaitKey(), keys::kEnter);  // an empty line
  EXPECT_EQ(g.m->WaitKey(), keys::F(10));
  EXPECT_EQ(g.m->WaitKey(), keys::kUp);
  EXPECT_THROW(g.m->WaitKey(), InputEnded);
}

TEST(PlainFrontEnd, ALineBegunAtAKeyWaitGoesOnIntoTheLineEditor) {
  PlainGame g("get seat\ns\n[not a key] x\n[f1]\n");
  EXPECT_EQ(g.m->PeekKey(), "g");  // a room waits for the command's first key
  EXPECT_EQ(g.m->ReadLine(">"), "get seat");
  EXPECT_EQ(g.m->PeekKey(), "s");  // one letter: its Enter still ends the line
  EXPECT_EQ(g.m->ReadLine(">"), "s");
  EXPECT_EQ(g.m->ReadLine(">"), "[not a key] x");
  g.m->SetFunctionKey(1, "look\r");
  EXPECT_EQ(g.m->ReadLine(">"), "look");
}

TEST(PlainFrontEnd, TypedUtf8BecomesTheGamesCharacters) {
  PlainGame g("se\u00f1or \u2603\xff!\n");  // an n with tilde; a snowman and a broken byte have none
  EXPECT_EQ(g.m->ReadLine(">"), "se\xa4or !");
}

TEST(PlainFrontEnd, AMenuTakesItsItemsNumberAsMovesAndEnter) {
  const struct {
    std::string input;
    int row;
  } cases[] = {{"3\n", 12}, {"1\n", 10}, {"4\n[down][down]\n\n", 11}, {"2\n", 11}};
  for (const auto& c : cases) {
    PlainGame g(c.input);
    DrawFramedWindow(*g.m, 20, 7, 60, 18, 7, "Menu", TitleColumn::Launcher);
    for (int r = 10; r <= 12; ++r) g.m->PrintAt(r, 31, "Item " + std::to_string(r));
    g.m->PrintAt(10, 29, std::string(1, cp437::kMenuMark));
    EXPECT_EQ(RunMenuSelector(*g.m, 29, 10, 12, 10).row, c.row) << c.input;  // "4" is no item: a key "4", then one Down
  }
}

TEST(PlainFrontEnd, PrintsTheNewTextAtEachWaitAndWhatIsLeftAtTheEnd) {
  PlainGame g("x\n");
  ShowMessage(*g.m, "First box");
  g.m->Cls();
  g.m->Print("Buh-bye.", true);
  EXPECT_EQ(g.Output(), (std::vector<std::string>{"First box", "", "Buh-bye."}));
}

TEST(PlainFrontEnd, ATypedLinesEchoIsNotToldAgain) {
  PlainGame g("hello\nx\n");
  EXPECT_EQ(g.m->ReadLine(">"), "hello");
  g.m->PrintAt(5, 1, "Hello yourself.");
  g.m->WaitKey();
  EXPECT_EQ(g.Output(), (std::vector<std::string>{">", "", "Hello yourself."}));
}

TEST(PlainFrontEnd, ATimedWaitWithNothingTypedTimesOut) {
  PlainGame g("", /*closeInput=*/false);
  EXPECT_EQ(g.m->WaitKeyFor(0.01), std::nullopt);
  EXPECT_FALSE(g.front->Abilities().pixels);  // the arcade's graphics games ask this
}

TEST(PlainKeyNames, NameAndKeyGoBothWays) {
  for (const Key& k : {keys::kEnter, keys::kEsc, Key(" "), keys::kUp, keys::kDown, keys::kLeft, keys::kRight, keys::F(1),
                       keys::F(10), keys::kBackspace, keys::kDel})
    EXPECT_EQ(plain::KeyFromName(plain::KeyName(k)), k) << plain::KeyName(k);
  EXPECT_EQ(plain::KeyName("q"), "q");
  EXPECT_EQ(plain::KeyFromName("[Enter]"), keys::kEnter);
  EXPECT_EQ(plain::KeyFromName("[f11]"), std::nullopt);
  EXPECT_EQ(plain::KeyFromName("enter"), std::nullopt);
}

TEST(Transcript, KeepsTheScreensAndTheCommandsAsTypedOverAnyFrontEnd) {
  HeadlessFrontEnd keys;
  keys.Press(keys::kEnter).Type("x").Line("get seat").Press(keys::kEnter).Press(keys::F(2));
  std::FILE* file = std::tmpfile();
  {
    auto recorder = MakeTranscriptFrontEnd(keys, file);
    EXPECT_TRUE(recorder->Abilities().pixels);  // the answer of the front end it records
    Machine machine(*recorder, MachineOptions{false, 1});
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
  EXPECT_EQ(told, (std::vector<std::string>{"[Goofhike II]", "* 1. Start New Game", "> [enter]", "[Introduction]", "> x",
                                            "[Aboard Plane]", "> get seat", "Got it!", "> [enter]", "[Aboard Plane]",
                                            "> [f2]", "> inventory", "[Inventory]"}));
}

TEST(Transcript, TheHeaderNamesTheDateAndTheSeed) {
  const std::string header = TranscriptHeader(1766534400, 4242);  // late December 2025
  EXPECT_TRUE(std::regex_search(header, std::regex(R"(^=== Goofhike II transcript, 2025-12-2\d \d\d:\d\d:\d\d )")))
      << header;
  EXPECT_NE(header.find("seed 4242 (GFHIKE_SEED=4242 plays it again)"), std::string::npos) << header;
}

}  // namespace
}  // namespace gf
