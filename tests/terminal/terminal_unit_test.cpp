// SPDX-License-Identifier: GPL-3.0-or-later
#include <curses.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "platform/terminal/colour_map.h"
#include "platform/terminal/key_decode.h"
#include "platform/terminal/screen_text.h"
#include "platform/terminal/terminal_restore.h"

namespace gf::term {
namespace {

// Checks how keyboard input becomes the machine's key strings, how PC colours become what a
// terminal can show, how the screen becomes text at exit, and what is written when the process
// ends. Most tests loop over a table or a run of expected values and compare each result. The byte
// decoder is fed in pieces, with pauses between them, because its answer depends on what it still
// holds. The exit tests fork a child, since the endings they try would take the test program with
// them, and read back its wait status and the bytes it left in a pipe.
struct KeyRow {
  bool isKeyCode;
  // A curses KEY_ code or a Unicode character. The two number ranges overlap, so the value means
  // nothing without isKeyCode.
  std::uint32_t value;
  // Empty where the input must give no key at all, as for a resize or a character the PC lacks.
  std::optional<Key> want;
};

// Expected characters are code page 437 bytes, so U+00F1 becomes "\xA4". Shifted function keys
// count up from 84: KEY_F(13) gives 84 and KEY_F(22) gives 84 + 9 = 93.
TEST(KeyDecode, Table) {
  const KeyRow rows[] = {
      {true, KEY_UP, keys::kUp},
      {true, KEY_DOWN, keys::kDown},
      {true, KEY_LEFT, keys::kLeft},
      {true, KEY_RIGHT, keys::kRight},
      {true, KEY_HOME, keys::kHome},
      {true, KEY_END, keys::kEnd},
      {true, KEY_PPAGE, keys::kPageUp},
      {true, KEY_NPAGE, keys::kPageDown},
      {true, KEY_IC, keys::kIns},
      {true, KEY_DC, keys::kDel},
      {true, KEY_A1, keys::kHome},
      {true, KEY_A3, keys::kPageUp},
      {true, KEY_B2, keys::kKeypad5},
      {true, KEY_C1, keys::kEnd},
      {true, KEY_C3, keys::kPageDown},
      {true, KEY_F(1), keys::F(1)},
      {true, KEY_F(5), keys::F(5)},
      {true, KEY_F(10), keys::F(10)},
      {true, KEY_F(11), ExtendedKey(133)},
      {true, KEY_F(12), ExtendedKey(134)},
      {true, KEY_F(13), ExtendedKey(84)},
      {true, KEY_F(22), ExtendedKey(93)},
      {true, KEY_ENTER, "\r"},
      {true, KEY_BACKSPACE, "\b"},
      {true, KEY_BTAB, ExtendedKey(15)},
      {true, KEY_MOUSE, std::nullopt},
      {true, KEY_RESIZE, std::nullopt},
      {false, '\n', "\r"},
      {false, '\r', "\r"},
      {false, 127, "\b"},
      {false, 8, "\b"},
      {false, 27, "\x1b"},
      {false, '\t', "\t"},
      {false, 'a', "a"},
      {false, 'Z', "Z"},
      {false, '8', "8"},
      {false, ' ', " "},
      {false, '~', "~"},
      {false, 0, std::nullopt},
      {false, 0x00F1, "\xA4"},   // n with tilde
      {false, 0x00BB, "\xAF"},   // the menu mark
      {false, 0x00E9, "\x82"},   // e acute
      {false, 0x2591, "\xB0"},   // light shade
      {false, 0x20AC, std::nullopt},  // the euro sign is not on the PC
      {false, 0x1F600, std::nullopt},
  };
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(testing::Message() << (row.isKeyCode ? "key code " : "character ") << row.value);
    EXPECT_EQ(DecodeCursesInput(row.isKeyCode, row.value), row.want);
  }
}

TEST(KeyDecode, FunctionKeysAreTheMachinesFunctionKeys) {
  for (int n = 1; n <= 10; ++n) {
    auto k = DecodeCursesInput(true, KEY_F(n));
    // Stops the test here on an empty result, as the next line dereferences it.
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(FunctionKeyNumber(*k), n);
  }
}

// Bytes as they come from the keyboard, in the pieces one read gives; an
// empty piece is a pause long enough for the decoder to time out.
struct BytesRow {
  const char* label;
  // Each nonempty piece is one Feed call, so a row can cut a sequence anywhere and show that the
  // decoder keeps the first part.
  std::vector<std::string> pieces;
  // The keys of the whole run in order, not piece by piece.
  std::vector<Key> want;
  // Whether bytes are still held after the last piece; only the lone Esc with no pause after it
  // expects that.
  bool waitingAfter = false;
};

const std::string kPause;

// Takes the decoder by reference, so held bytes survive into a later call on the same one. No
// time-out is added at the end: an undecided sequence stays held and shows in Waiting().
std::vector<Key> Decode(KeyDecoder& decoder, const std::vector<std::string>& pieces) {
  std::deque<Key> out;
  for (const std::string& piece : pieces) {
    if (piece.empty())
      decoder.TimedOut(out);
    else
      decoder.Feed(piece, out);
  }
  return {out.begin(), out.end()};
}

// Only a lone Esc turns into a key at a pause; an unfinished sequence such as Esc [ 1 ; 5 is
// dropped whole and never typed as characters. Broken UTF-8 must not swallow what follows: \xe9
// announces three bytes, but the o after it is no continuation, so both o and k come out.
TEST(KeyDecoder, BytesToKeys) {
  using namespace std::string_literals;
  const Key esc = keys::kEsc;
  // Two literals need their odd form. The NUL row has the s suffix because a plain literal would
  // end at the NUL, and "\x80" "a" is split because the a would otherwise be read as another hex
  // digit.
  const BytesRow rows[] = {
      {"plain typing", {"look n"}, {"l", "o", "o", "k", " ", "n"}},
      {"Enter, Backspace, Tab", {"\r\n\x7f\b\t"}, {"\r", "\r", "\b", "\b", "\t"}},
      {"NUL is no key", {"\0a"s}, {"a"}},
      {"UTF-8 e acute", {"\xc3\xa9"}, {"\x82"}},
      {"UTF-8 split over reads", {"\xe2", "\x96", "\x91"}, {"\xb0"}},
      {"a stray continuation byte", {"\x80", "ok"}, {"o", "k"}},
      {"Latin-1 e acute before a letter", {"\xe9ok"}, {"o", "k"}},
      {"Latin-1 e acute alone, then typing", {"\xe9", kPause, "k"}, {"k"}},
      {"a lead byte cut short by another", {"\xc3\xc3\xa9"}, {"\x82"}},
      {"bytes that never start a character", {"\xc0\xc1\xf5\xfe\xffx"}, {"x"}},
      {"overlong slash", {"\xc0\xaf/"}, {"/"}},
      {"overlong three bytes", {"\xe0\x80\x80z"}, {"z"}},
      {"a surrogate", {"\xed\xa0\x80z"}, {"z"}},
      {"past U+10FFFF", {"\xf4\x90\x80\x80z"}, {"z"}},
      {"no such character on the PC", {"\xe2\x82\xac\xf0\x9f\x98\x80" "a"}, {"a"}},
      {"a lone Esc waits", {"\x1b"}, {}, true},
      {"a lone Esc after the pause", {"\x1b", kPause}, {esc}},
      {"Esc and a letter together", {"\x1bx"}, {esc, "x"}},
      {"Esc Esc", {"\x1b\x1b", kPause}, {esc, esc}},
      {"Esc and Enter", {"\x1b\r"}, {esc, "\r"}},
      {"Esc then Up", {"\x1b\x1b[A"}, {esc, keys::kUp}},
      {"Up", {"\x1b[A"}, {keys::kUp}},
      {"Up in pieces", {"\x1b", "[", "A"}, {keys::kUp}},
      {"F1 three ways", {"\x1bOP\x1b[11~\x1b[[A"}, {keys::F(1), keys::F(1), keys::F(1)}},
      {"Delete split in its digits", {"\x1b[3", "~"}, {keys::kDel}},
      {"Ctrl+Up swallowed", {"\x1b[1;5Ax"}, {"x"}},
      {"Ctrl+Up cut short, then a pause", {"\x1b[1;5", kPause, "x"}, {"x"}},
      {"cut short by the next sequence", {"\x1b[1;5\x1b[B"}, {keys::kDown}},
      {"cut short by Enter", {"\x1b[1;\r"}, {"\r"}},
      {"an unknown key between two known", {"\x1b[A\x1b[99~\x1b[B"}, {keys::kUp, keys::kDown}},
      {"bracketed paste markers", {"\x1b[200~pq\x1b[201~"}, {"p", "q"}},
      {"a paste marker in pieces", {"\x1b[20", "0~h", "i\x1b[2", "01~"}, {"h", "i"}},
      {"a focus report", {"\x1b[I\x1b[Oa"}, {"a"}},
      {"an unknown SS3 key", {"\x1bOxy"}, {"y"}},
      {"Esc [ cut short", {"\x1b[", kPause, "a"}, {"a"}},
      {"Esc O cut short", {"\x1bO", kPause, "a"}, {"a"}},
      {"an endless sequence", {"\x1b[" + std::string(100, '1') + "mz"}, {"z"}},
      {"an endless sequence, then a pause", {"\x1b[" + std::string(100, '1'), kPause, "5z"}, {"5", "z"}},
      {"a pause with nothing held", {kPause, "a"}, {"a"}},
  };
  for (const BytesRow& row : rows) {
    SCOPED_TRACE(row.label);
    // A new decoder for each row, or the Esc left waiting by one row would run into the next.
    KeyDecoder decoder(CommonKeyBindings());
    EXPECT_EQ(Decode(decoder, row.pieces), row.want);
    // Catches a decoder that gives the right keys but still holds leftover bytes, which would
    // spoil the next key typed.
    EXPECT_EQ(decoder.Waiting(), row.waitingAfter);
  }
}

// With a table, high bytes are looked up one by one instead of being joined as UTF-8; \xe9\xf1
// would be a broken character there.
TEST(KeyDecoder, SingleByteLocale) {
  HighByteTable latin1{};
  // Latin-1 gives each byte the code point of the same number: entry 0x69 is for byte 0xE9 and
  // holds U+00E9.
  for (std::size_t i = 0; i < latin1.size(); ++i) latin1[i] = static_cast<char32_t>(0x80 + i);
  KeyDecoder decoder(CommonKeyBindings(), latin1);
  // e acute and n tilde are on the PC; the currency sign and C1 controls not.
  EXPECT_EQ(Decode(decoder, {"\xe9\xf1\xa4\x85\x1b[A"}), (std::vector<Key>{"\x82", "\xa4", keys::kUp}));
  EXPECT_FALSE(decoder.Waiting());
}

TEST(KeyDecoder, BindingsDecide) {
  // A binding that a longer one begins with waits for the pause.
  KeyDecoder decoder({{"\x1b[2", keys::kIns}, {"\x1b[2~", keys::F(5)}, {"\x1b[Z", ExtendedKey(15)}});
  EXPECT_EQ(Decode(decoder, {"\x1b[2", kPause}), std::vector<Key>{keys::kIns});
  // The ~ comes before any pause, so the longer binding wins over Ins.
  EXPECT_EQ(Decode(decoder, {"\x1b[2~\x1b[Z"}), (std::vector<Key>{keys::F(5), ExtendedKey(15)}));
  // Only what the bindings name: Up is not among them here.
  EXPECT_EQ(Decode(decoder, {"\x1b[Aa"}), std::vector<Key>{"a"});
}

// In these rows the palette is set only with 16 colours or more, a terminal that can change them,
// and permission. The cube is chosen only with 256 colours that cannot be changed, where
// permission is given.
TEST(ColourPlan, Decisions) {
  struct Row {
    ColourCaps caps;
    ColourMode mode;
    bool palette;
  };
  // The two numbers are colours and pairs, normally colours squared (8 and 64). The last row has
  // eight colours but a single pair, which is too few to use them, so it falls back to mono.
  const Row rows[] = {
      {{false, 0, 0, false, true}, ColourMode::kMono, false},
      {{true, 8, 64, false, true}, ColourMode::kEight, false},
      {{true, 8, 64, true, true}, ColourMode::kEight, false},
      {{true, 16, 256, false, true}, ColourMode::kSixteen, false},
      {{true, 16, 256, true, true}, ColourMode::kSixteen, true},
      {{true, 256, 65536, true, true}, ColourMode::kSixteen, true},
      {{true, 256, 65536, false, true}, ColourMode::kCube, false},
      {{true, 256, 65536, true, false}, ColourMode::kSixteen, false},
      {{true, 256, 65536, false, false}, ColourMode::kSixteen, false},
      {{true, 8, 1, false, true}, ColourMode::kMono, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.caps.colours << " colours, " << row.caps.pairs << " pairs, change "
                                    << row.caps.canChange << ", allowed " << row.caps.paletteAllowed);
    ColourPlan plan = ChooseColours(row.caps);
    EXPECT_EQ(plan.mode, row.mode);
    EXPECT_EQ(plan.setPalette, row.palette);
  }
}

TEST(ColourMap, DosToAnsiOrder) {
  // The PC has blue in bit 0 and red in bit 2, ANSI the reverse; green and the bright bit stay. So
  // 3 (0011) becomes 6 (0110), and 12 (1100) becomes 9 (1001).
  const int want[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(AnsiIndex(dos), want[dos]) << dos;
}

TEST(ColourMap, VgaPalette) {
  EXPECT_EQ(VgaRgb(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(VgaRgb(1), (Rgb{0, 0, 0xAA}));
  // Brown is the exception: the regular pattern would give 0xAA, 0xAA, 0, but its green is halved.
  // Its bright partner 14 follows the pattern again.
  EXPECT_EQ(VgaRgb(6), (Rgb{0xAA, 0x55, 0}));
  EXPECT_EQ(VgaRgb(8), (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(VgaRgb(14), (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(VgaRgb(15), (Rgb{0xFF, 0xFF, 0xFF}));
}

// A cube index is 16 + 36r + 6g + b, with levels 0, 95, 135, 175, 215 and 255. Colour 6 is
// 170,85,0, nearest to levels 3, 1 and 0: 16 + 108 + 6 = 130.
TEST(ColourMap, CubeNearest) {
  EXPECT_EQ(NearestXterm256(VgaRgb(0)), 16);
  EXPECT_EQ(NearestXterm256(VgaRgb(15)), 231);
  EXPECT_EQ(NearestXterm256(VgaRgb(4)), 124);   // 175,0,0
  EXPECT_EQ(NearestXterm256(VgaRgb(1)), 19);    // 0,0,175
  EXPECT_EQ(NearestXterm256(VgaRgb(6)), 130);   // 175,95,0
  EXPECT_EQ(NearestXterm256(VgaRgb(12)), 203);  // 255,95,95
  EXPECT_EQ(LookFor(12, 8, ColourMode::kCube).fg, 203);
}

// Results are in ANSI order, so PC 12 on 8 becomes 9 on 8. Bold stays off, as bright colours have
// indexes of their own from 8 to 15.
TEST(ColourMap, SixteenColours) {
  EXPECT_EQ(LookFor(15, 1, ColourMode::kSixteen), (CellLook{15, 4, false, false}));
  EXPECT_EQ(LookFor(0, 11, ColourMode::kSixteen), (CellLook{0, 14, false, false}));
  EXPECT_EQ(LookFor(12, 8, ColourMode::kSixteen), (CellLook{9, 8, false, false}));
  // Bright backgrounds are colours, never blink.
  for (int bg = 8; bg < 16; ++bg) EXPECT_GE(LookFor(0, bg, ColourMode::kSixteen).bg, 8);
}

TEST(ColourMap, EightColours) {
  // Bright foreground by bold; bright background as its dark counterpart.
  EXPECT_EQ(LookFor(14, 1, ColourMode::kEight), (CellLook{3, 4, true, false}));
  // 11 loses its bright bit and becomes 3, which is 6 in ANSI order.
  EXPECT_EQ(LookFor(0, 11, ColourMode::kEight), (CellLook{0, 6, false, false}));
  // Would vanish: the contrasting colour instead.
  EXPECT_EQ(LookFor(9, 1, ColourMode::kEight), (CellLook{7, 4, true, false}));     // light blue on blue
  // 15 as a background folds to 7 and meets the foreground 7, so the text turns black. Below, 8 on
  // 0 meets at 0 and turns to 7 instead, without bold.
  EXPECT_EQ(LookFor(7, 15, ColourMode::kEight), (CellLook{0, 7, false, false}));   // grey on white
  EXPECT_EQ(LookFor(8, 0, ColourMode::kEight), (CellLook{7, 0, false, false}));    // dark grey on black
  EXPECT_EQ(LookFor(3, 11, ColourMode::kEight), (CellLook{0, 6, false, false}));   // cyan on bright cyan
  // Same colour on purpose (hidden text) stays hidden.
  EXPECT_EQ(LookFor(4, 4, ColourMode::kEight), (CellLook{1, 1, false, false}));
  // Every different pair stays readable.
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 16; ++bg) {
      // Equal pairs are hidden text, checked above.
      if (fg == bg) continue;
      CellLook look = LookFor(fg, bg, ColourMode::kEight);
      // Bold is left out of the comparison: a pair that differs by bold alone does not count as
      // readable.
      EXPECT_NE(look.fg, look.bg) << fg << " on " << bg;
      EXPECT_LT(look.fg, 8);
      EXPECT_LT(look.bg, 8);
    }
}

// -1 leaves the terminal's own colour in place; only bold and reverse carry the difference.
TEST(ColourMap, Mono) {
  EXPECT_EQ(LookFor(7, 0, ColourMode::kMono), (CellLook{-1, -1, false, false}));
  EXPECT_EQ(LookFor(15, 0, ColourMode::kMono), (CellLook{-1, -1, true, false}));
  EXPECT_EQ(LookFor(0, 11, ColourMode::kMono), (CellLook{-1, -1, false, true}));
  // A coloured background alone does not bring reverse video: white on blue is only bold, while
  // black on bright cyan above is reversed.
  EXPECT_EQ(LookFor(15, 1, ColourMode::kMono), (CellLook{-1, -1, true, false}));
}

TEST(ScreenText, GoodbyeOnClearedScreen) {
  TextScreen s;
  // An untouched screen gives no text at all, not even a line end.
  EXPECT_EQ(ExitText(s, true), "");
  s.Print("Buh-bye.", true);
  EXPECT_EQ(ExitText(s, true), "Buh-bye.\n");
}

TEST(ScreenText, RowsTrimmedAndConverted) {
  TextScreen s;
  s.Locate(3, 5);
  s.Print("\xAF Menu");
  s.Locate(5, 1);
  s.Print("\xCD\xCD   ");
  // Locate counts from 1, so column 5 means four leading spaces. The blank rows above the first
  // text are dropped, the one between the two texts stays as an empty line, and the spaces after
  // the double bars are cut.
  EXPECT_EQ(ExitText(s, true), "    \xC2\xBB Menu\n\n\xE2\x95\x90\xE2\x95\x90\n");
  // Without UTF-8 the menu mark becomes a plain >.
  EXPECT_EQ(ExitText(s, false).substr(0, 5), "    >");
}

// Terminfo strings may hold delays such as $<50>, which tputs acts on. Written out directly they
// would appear on the screen as text. A $ with no < after it is ordinary text and stays.
TEST(Restore, PaddingRemoved) {
  EXPECT_EQ(WithoutPadding("\x1b[H\x1b[2J$<50>"), "\x1b[H\x1b[2J");
  EXPECT_EQ(WithoutPadding("a$<2*/>b"), "ab");
  EXPECT_EQ(WithoutPadding("cost $5"), "cost $5");
}

// A child takes over a "terminal" (a pipe: the modes cannot be set on it,
// the byte string can be read back) and ends in `how`. What the parent sees:
// how the child ended and what reached the pipe.
struct Ending {
  // As waitpid gives it, to be read with WIFEXITED, WIFSIGNALED and their like.
  int status = 0;
  std::string written;
};

// `how` runs in the child's copy of memory, so nothing it changes reaches the parent except
// through the pipe and the status.
template <typename How>
Ending RunChild(How how) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    RestoreOnAnyExit restore(fds[1], nullptr, "<given back>");
    how();
    // If `how` returns, the child must stop here, or it would go on running the parent's tests.
    // _exit also skips destructors and exit handlers, so this path ends with status 0 and an empty
    // pipe.
    _exit(0);
  }
  // The parent's own copy of the write end must go, or the read loop below would never see the end
  // of the pipe.
  close(fds[1]);
  Ending e;
  char buf[64];
  // Reads until the child's end has closed the pipe, and only then waits for it, so a child with
  // much to write cannot block on a full pipe.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) e.written.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  waitpid(pid, &e.status, 0);
  return e;
}

TEST(Restore, EverySignalThatEndsTheGameGivesTheTerminalBackFirst) {
  // SIGKILL and SIGSTOP cannot be caught and so are not listed. Of the real-time signals only the
  // first and the last are tried.
  std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1,
                              SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU,   SIGXFSZ, SIGVTALRM,
                              SIGPROF, SIGSYS,  SIGSTKFLT, SIGPOLL, SIGPWR, SIGRTMIN, SIGRTMAX};
  for (int sig : signals) {
    SCOPED_TRACE(strsignal(sig));
    Ending e = RunChild([sig] { raise(sig); });
    // The child must still die of the same signal, so that whoever started the game sees the true
    // cause.
    EXPECT_TRUE(WIFSIGNALED(e.status) && WTERMSIG(e.status) == sig) << "status " << e.status;
    // An exact match, so a string written twice fails too.
    EXPECT_EQ(e.written, "<given back>");
  }
}

TEST(Restore, OtherWaysOutGiveTheTerminalBackOnce) {
  // std::exit does not destroy local objects, so the destructor of `restore` in RunChild cannot be
  // what writes the string here.
  Ending exited = RunChild([] { std::exit(3); });
  EXPECT_TRUE(WIFEXITED(exited.status) && WEXITSTATUS(exited.status) == 3) << exited.status;
  EXPECT_EQ(exited.written, "<given back>");
  // std::terminate ends in abort(): the string goes out once, not again for SIGABRT.
  Ending terminated = RunChild([] { std::terminate(); });
  EXPECT_TRUE(WIFSIGNALED(terminated.status) && WTERMSIG(terminated.status) == SIGABRT) << terminated.status;
  EXPECT_EQ(terminated.written, "<given back>");
}

TEST(Restore, ASanitizerReportGivesTheTerminalBack) {
  // A signed overflow: a report and the end under UBSan, only a wrong sum
  // without it.
  Ending e = RunChild([] {
    // volatile keeps the compiler from working out the sum beforehand and dropping the addition.
    volatile int big = INT_MAX;
    volatile int sum = big + 1;
    (void)sum;
  });
  // Status 0 with an empty pipe means the lambda returned and RunChild reached its _exit(0):
  // nothing reported the overflow.
  if (WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0 && e.written.empty()) GTEST_SKIP() << "no sanitizer in this build";
  EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) != 0) << e.status;
  EXPECT_EQ(e.written, "<given back>");
}

TEST(Restore, NothingWhenGivenBackTheUsualWayOrIgnored) {
  // After the front end has given the terminal back, exit() writes nothing.
  Ending after = RunChild([] {
    { RestoreOnAnyExit inner(STDERR_FILENO, nullptr, "x"); }
    // The object made in RunChild still exists at this point, yet its string must not appear once
    // the inner one has been destroyed.
    std::exit(4);
  });
  EXPECT_TRUE(WIFEXITED(after.status) && WEXITSTATUS(after.status) == 4);
  EXPECT_EQ(after.written, "");
  // Started ignoring SIGHUP (nohup): the game goes on, as it did.
  int fds[2];
  // RunChild does not fit here: it sets up the restore before `how` runs, and SIGHUP has to be
  // ignored before that.
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGHUP, SIG_IGN);
    RestoreOnAnyExit restore(fds[1], nullptr, "<given back>");
    raise(SIGHUP);
    // Status 5 shows that raise() returned and the child went on.
    _exit(5);
  }
  close(fds[1]);
  char buf[16];
  // Waits until the child has ended; 0 is the end of the pipe with nothing written to it.
  EXPECT_EQ(read(fds[0], buf, sizeof buf), 0);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 5) << status;
}

}  // namespace
}  // namespace gf::term

namespace gf::term {
namespace {

TEST(KeyDecode, CommonSequencesAreEscapeSequencesOfKnownKeys) {
  std::set<std::string> seen;
  for (const KeySequence& k : CommonKeySequences()) {
    std::string s = k.sequence;
    // Two bytes would not do: Esc and a letter arriving together must stay two keys, as the
    // decoder test above expects.
    EXPECT_GE(s.size(), 3u) << s;
    EXPECT_EQ(s[0], '\x1b');
    // A sequence listed twice could name two different keys. The message leaves out the Esc, so
    // that a failure does not send a live sequence to the terminal.
    EXPECT_TRUE(seen.insert(s).second) << "twice: " << s.substr(1);
    // Each code must be one that the curses path also turns into a key.
    EXPECT_TRUE(DecodeCursesInput(true, static_cast<std::uint32_t>(k.code)).has_value()) << s.substr(1);
  }
}

}  // namespace
}  // namespace gf::term
