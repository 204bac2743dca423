// SPDX-License-Identifier: GPL-3.0-or-later
// The game under what a shell or a disk can do to it: a file-size limit, a
// reader that goes away, endless input, a transcript that cannot be
// written or is no file. Each test is named for what used to go wrong.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "files/file_store.h"
#include "tests/app/game_process.h"
#include "tests/testkit/temp_folder.h"

namespace gf::test {
namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

constexpr const char* kSaveFailed = "Couldn't write the save file! Disk full? Read-only? Either way: no save.";

struct Limits : ::testing::Test {
  TempFolder home;
  TempFolder here;
  std::vector<std::string> Env() const {
    return {"HOME=" + home.Path().string(), "GFHIKE_DIR=" + here.Path().string(), "GFHIKE_SEED=1"};
  }
  // Standard output through a pipe, so that a file-size limit does not stop
  // the test from seeing it; with `readerGone` nobody reads it at all.
  GameRun Play(const std::string& input, std::vector<std::string> args, const ProcessLimits& limits = {},
               bool readerGone = false, const std::filesystem::path& program = BuiltGame()) const {
    home.Put("input", input);
    const int in = ::open((home / "input").c_str(), O_RDONLY | O_CLOEXEC);
    int pipeEnds[2];
    EXPECT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    std::string out;
    std::thread reader;
    if (readerGone) ::close(pipeEnds[0]);
    else
      reader = std::thread([&out, fd = pipeEnds[0]] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
      });
    GameRun run = RunGameProcessOn(program, std::move(args), Env(), in, pipeEnds[1], here.Path(), limits);
    ::close(pipeEnds[1]);
    ::close(in);
    if (reader.joinable()) reader.join();
    run.out = out;
    return run;
  }
};

TEST_F(Limits, AFileSizeLimitNoLongerKillsASaveTheOldSaveStaysAndTheGamePlaysOn) {
  const GameRun first = Play("1\nmenu\n2\n1\nfirst\n", {"--plain"});
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string before = here.Get("gfhike2.sgf");
  ASSERT_FALSE(before.empty());

  const GameRun run = Play("1\nmenu\n2\n2\nsecond\n2\n", {"--plain"}, {.noFileSize = true});
  EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  const auto failed = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(kSaveFailed); });
  ASSERT_NE(failed, lines.end()) << run.out;
  EXPECT_NE(std::find(failed, lines.end(), "[Save Game - Select save game number]"), lines.end()) << "it did not play on";
  EXPECT_FALSE(here.Has("gfhike2.sgf.new"));
  EXPECT_EQ(here.Get("gfhike2.sgf"), before);
}

// The settings are written the way a save is: under `ulimit -f 0` each
// says it could not write, leaves no new file, keeps the old one, and the
// game goes on to its next screen.
TEST_F(Limits, AFileSizeLimitFailsTheFKeyAndSpeedWritesWithTheirOwnWords) {
  struct Writer {
    const char* file;
    const char* program;
    const char* first;   // writes the file, without a limit
    const char* second;  // writes it again, under the limit
    const char* says;
    const char* goesOn;  // a line shown after the write
  };
  const Writer writers[] = {
      {"fkeys.gf2", "gfhike2", "3\n1\nlook around\ny\n[esc]\n", "3\n2\nlook up\ny\n[esc]\n",
       "Couldn't write fkeys.gf2! Your F-keys only last till you quit.", "[Goofhike II]"},
      {"speed.gf2", "gfar6.dat", "4\n[right]\n[enter]\n", "4\n[right]\n[right]\n[enter]\n",
       "Could not write speed.gf2: the speed lasts till you leave.", "[Goofcade]"},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.file);
    const std::filesystem::path program = home / w.program;
    std::filesystem::remove(program);
    std::filesystem::create_symlink(BuiltGame(), program);
    ASSERT_EQ(Play(w.first, {"--plain"}, {}, false, program).status, 0);
    const std::string before = here.Get(w.file);
    ASSERT_FALSE(before.empty());

    const GameRun run = Play(w.second, {"--plain"}, {.noFileSize = true}, false, program);
    EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.OutLines();
    const auto said = std::find(lines.begin(), lines.end(), w.says);
    ASSERT_NE(said, lines.end()) << run.out;
    EXPECT_NE(std::find(said, lines.end(), w.goesOn), lines.end()) << "it did not play on";
    EXPECT_FALSE(here.Has(PendingName(w.file)));
    EXPECT_EQ(here.Get(w.file), before);
  }
}

TEST_F(Limits, ATranscriptThatCanNoLongerBeWrittenSaysSoOnceAndTheGamePlaysOn) {
  here.Put("t.txt", "an old game\n");
  const GameRun run = Play("1\nlook\nlook\n", {"--plain", "--transcript", (here / "t.txt").string()}, {.noFileSize = true});
  EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  EXPECT_EQ(Count(lines, "Transcript stopped (File too large). Playing on without it."), 1) << run.out;
  EXPECT_EQ(Count(lines, "> look"), 2) << "it did not play on";
  EXPECT_EQ(here.Get("t.txt"), "an old game\n");
}

// `yes look | gfhike2 --plain | head -1`: with SIGPIPE as a shell leaves
// it, and ignored as some callers leave it, the game stops at the first
// write nobody reads instead of playing through its input.
TEST_F(Limits, PlainOutputToAClosedPipeEndsTheGameInOrder) {
  std::string looks = "1\n";
  for (int i = 0; i < 200000; ++i) looks += "look\n";
  home.Put("input", looks);
  for (const bool ignored : {false, true}) {
    SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE as a shell leaves it");
    const int in = ::open((home / "input").c_str(), O_RDONLY | O_CLOEXEC);
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[0]);
    const GameRun run = RunGameProcessOn(BuiltGame(), {"--plain"}, Env(), in, pipeEnds[1], here.Path(),
                                         {.pipeSignalIgnored = ignored});
    ::close(pipeEnds[1]);
    // The game's standard input shares this file offset: how far it read.
    const off_t read = ::lseek(in, 0, SEEK_CUR);
    ::close(in);
    EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_LT(read, static_cast<off_t>(looks.size() / 10)) << "it played on to nobody";
  }
}

TEST_F(Limits, PlainInputIsReadInBoundedLinesWhateverComes) {
  // A 3 MB line, NUL bytes amid a command, and a last line with no line end.
  const std::string input = "1\n" + std::string(3 << 20, 'x') + std::string("\nlo\0ok\n", 7) + "inventory";
  const GameRun run = Play(input, {"--plain"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_LT(run.peakKb, 300 * 1024);
  const std::vector<std::string> lines = run.OutLines();
  EXPECT_EQ(Count(lines, "(That line went on and on: only its first 1024 characters count.)"), 1) << run.out.substr(0, 2000);
  EXPECT_TRUE(Has(lines, "> look")) << "the NUL bytes are no part of the command";
  EXPECT_TRUE(Has(lines, "> inventory")) << "the last line without its line end";
  for (const std::string& line : lines) EXPECT_LE(line.size(), 1100u);
}

TEST_F(Limits, EndlessInputWithoutALineEndEndsTheGameInOrder) {
  const int zero = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
  const int out = ::open((home / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const GameRun run = RunGameProcessOn(BuiltGame(), {"--plain"}, Env(), zero, out, here.Path());
  ::close(zero);
  ::close(out);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_LT(run.peakKb, 300 * 1024);
  EXPECT_NE(home.Get("out").find("(Sixteen megabytes without a line end is no typing: the game stops reading here.)"),
            std::string::npos);
}

TEST_F(Limits, ASaveKeepsItsFilesModeAndANewSaveIsPrivate) {
  ::umask(022);
  ASSERT_EQ(Play("1\nmenu\n2\n1\nfirst\n", {"--plain"}).status, 0);
  EXPECT_EQ(std::filesystem::status(here / "gfhike2.sgf").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::permissions(here / "gfhike2.sgf", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write |
                                                         std::filesystem::perms::group_read);
  ASSERT_EQ(Play("1\nmenu\n2\n2\nsecond\n", {"--plain"}).status, 0);
  EXPECT_NE(here.Get("gfhike2.sgf").find("second"), std::string::npos);
  EXPECT_EQ(std::filesystem::status(here / "gfhike2.sgf").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
}

// The transcript's path: a file, or a new one; anything else is one line
// and status 2 at once, never a wait; a name like an option is refused.
TEST_F(Limits, ATranscriptPathThatIsNoFileOrLooksLikeAnOptionIsRefusedAtOnce) {
  ::mkfifo((here / "fifo").c_str(), 0644);
  std::filesystem::create_directory(here / "folder");
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"--plain", "--transcript", (here / "fifo").string()},
       "gfhike2: " + (here / "fifo").string() + " is a pipe, not a file: a transcript must be a file\n"},
      {{"--plain", "--transcript", (here / "folder").string()},
       "gfhike2: " + (here / "folder").string() + " is a folder, not a file: a transcript must be a file\n"},
      {{"--plain", "--transcript", "/dev/null"}, "gfhike2: /dev/null is a device, not a file: a transcript must be a file\n"},
      {{"--transcript", "--plain"},
       "gfhike2: --transcript needs a file name, not '--plain' (a file whose name begins with - is --transcript=./--plain)\n"},
      {{"--plain", "--transcript=-t"},
       "gfhike2: --transcript needs a file name, not '-t' (a file whose name begins with - is --transcript=./-t)\n"},
  };
  for (const auto& [args, message] : refused) {
    const GameRun run = Play("", args);
    EXPECT_EQ(run.status, 2) << message;
    EXPECT_EQ(run.err, message);
  }
  EXPECT_FALSE(here.Has("--plain"));
  const GameRun named = Play("5\ny\n", {"--plain", "--transcript=./-t"});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_TRUE(here.Get("-t").starts_with("=== Goofhike II transcript, "));
}

}  // namespace
}  // namespace gf::test
