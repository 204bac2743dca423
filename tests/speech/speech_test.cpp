// SPDX-License-Identifier: GPL-3.0-or-later
// Speech: the game read aloud to a stand-in speech service on a socket of
// its own, in plain mode's sentences, a key cutting short what was still
// being said, boxes going on by themselves; and without the service, one
// line saying so and the same game in silence.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/programs.h"
#include "engine/screen/screen_helpers.h"
#include "files/file_store.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/plain/plain_front_end.h"
#include "platform/speech/speaking_front_end.h"
#include "platform/speech/speech_dispatcher.h"
#include "state/game_state.h"
#include "state/runner.h"
#include "tests/app/game_process.h"
#include "tests/speech/ssip_stand_in.h"
#include "tests/testkit/temp_folder.h"

namespace gf::test {
namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What a listener should hear of a plain game's output: every line but the
// gaps, each "> " answer being where the player's key cut speech short.
Lines HeardOf(const Lines& plainOutput) {
  Lines heard;
  for (const std::string& line : plainOutput) {
    if (line.starts_with(">")) heard.push_back("cancel");
    else if (!line.empty()) heard.push_back("say " + line);
  }
  return heard;
}

// The launcher through the runner on `front`, with its files in `folder`.
void PlayGame(FrontEnd& front, const TempFolder& folder) {
  Machine machine(front, MachineOptions{false, 1});
  const ProgramRegistry registry = GameRegistry(WritableFolder{folder.Path(), false});
  GameState state;
  Runner runner(machine, registry, ShowNotice);
  try {
    runner.Run(kLauncherName, state);
  } catch (const InputEnded&) {
  }
}

// The output of a plain game of these lines (echoed, as from a file).
Lines PlainOutput(const std::string& input) {
  TempFolder folder;
  folder.Put("in.lines", input);
  std::FILE* in = std::fopen((folder / "in.lines").c_str(), "r");
  std::FILE* out = std::tmpfile();
  {
    PlainStreams streams;
    streams.input = fileno(in);
    streams.output = out;
    streams.echo = true;
    std::unique_ptr<FrontEnd> plain = MakePlainFrontEnd(std::move(streams));
    PlayGame(*plain, folder);
  }
  std::fflush(out);
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(out);
  std::fclose(in);
  return LinesOf(text);
}

// SPEECHD_ADDRESS for the length of a test.
struct SpeechAddress {
  explicit SpeechAddress(const std::string& address) { ::setenv("SPEECHD_ADDRESS", address.c_str(), 1); }
  ~SpeechAddress() { ::unsetenv("SPEECHD_ADDRESS"); }
};

TEST(Speech, TheHeadlessGameIsReadAloudAsPlainModePrintsItEachKeyCuttingItShort) {
  SsipStandIn service;
  {
    SpeechAddress address(service.Address());
    OpenedVoice opened = OpenSpeechDispatcher();
    ASSERT_TRUE(opened.voice) << opened.missing;
    auto keys = std::make_unique<HeadlessFrontEnd>();
    // No key for the introduction's box or "Got it!": they go on by themselves.
    keys->Press(keys::kEnter).Line("get seat").Line("quit").Type("y").Press(keys::kDown).Press(keys::kDown);
    std::unique_ptr<FrontEnd> speaking = MakeSpeakingFrontEnd(std::move(keys), std::move(opened.voice));
    TempFolder folder;
    PlayGame(*speaking, folder);
  }
  Lines expected = HeardOf(PlainOutput("[enter]\nget seat\nquit\ny\n"));
  // The menu heard once; each move of its mark says only the item now marked.
  for (const char* heard : {"cancel", "say * 2. Restore Previous Game", "cancel", "say * 3. Set Up F-Keys"})
    expected.push_back(heard);
  EXPECT_EQ(service.Asked(), expected);
}

struct SpokenGame : ::testing::Test {
  TempFolder home;
  TempFolder here;
  GameRun Play(const std::string& lines, const std::vector<std::string>& args, const std::string& address,
               std::vector<std::string> env = {}) {
    here.Put("in.lines", lines);
    env.insert(env.end(), {"HOME=" + home.Path().string(), "GFHIKE_SEED=1", "SPEECHD_ADDRESS=" + address});
    return RunGameProcess(BuiltGame(), args, env, here / "in.lines", here.Path());
  }
};

constexpr const char* kQuitGame = "1\nget seat\nquit\ny\n5\ny\n";

TEST_F(SpokenGame, PlainTextWithSpeechSaysEveryLineItPrints) {
  SsipStandIn service;
  const GameRun run = Play(kQuitGame, {"--plain", "--speak"}, service.Address());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  Lines printed;
  for (const std::string& line : run.OutLines())
    if (!line.empty() && !line.starts_with(">")) printed.push_back(line);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.back(), "Buh-bye.");
  EXPECT_EQ(service.Said(), printed);
}

TEST_F(SpokenGame, WithoutTheServiceTheGameSaysSoOnceAndPlaysTheSameInSilence) {
  const GameRun silent = Play(kQuitGame, {"--plain"}, "unix_socket:" + (here / "nobody.sock").string());
  // libspeechd itself leaks its reason when it finds no service; named
  // first, these settings win over the sanitized run's own.
  const GameRun unheard = Play(kQuitGame, {"--plain", "--speak"}, "unix_socket:" + (here / "nobody.sock").string(),
                               {"ASAN_OPTIONS=detect_leaks=0"});
  EXPECT_EQ(unheard.status, 0);
  EXPECT_EQ(unheard.out, silent.out);
  const Lines said = LinesOf(unheard.err);
  ASSERT_EQ(said.size(), 1u) << unheard.err;
  EXPECT_TRUE(said[0].starts_with("gfhike2: no speech: speech-dispatcher cannot be reached (")) << said[0];
  EXPECT_TRUE(said[0].ends_with("nobody.sock: No such file or directory); playing on without it")) << said[0];
}

// Without the library, or with something else under its name, the player
// is told which, and what to install.
TEST(Speech, WithoutItsLibraryTheReasonNamesIt) {
  struct Case {
    const char* library;
    const char* missing;
  };
  for (const Case& c : {
           Case{"libspeechd-nowhere.so.2",
                "no speech: speech-dispatcher's library libspeechd-nowhere.so.2 is not installed"
                " (Debian: apt install speech-dispatcher)"},
           Case{"libm.so.6", "no speech: libm.so.6 lacks the calls the game needs"},
       }) {
    const OpenedVoice opened = OpenSpeechDispatcher(c.library);
    EXPECT_EQ(opened.voice, nullptr) << c.library;
    EXPECT_EQ(opened.missing, c.missing);
  }
}

TEST_F(SpokenGame, GfhikeSpeakSaysTheSameAsTheOption) {
  SsipStandIn service;
  const GameRun run = Play("5\ny\n", {"--plain"}, service.Address(), {"GFHIKE_SPEAK=1"});
  EXPECT_EQ(run.status, 0) << run.err;
  const Lines said = service.Said();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front(), "[Goofhike II]");
  EXPECT_EQ(said.back(), "Buh-bye.");
}

}  // namespace
}  // namespace gf::test
