// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/terminal/terminal_front_end.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <deque>
#include <fcntl.h>
#include <langinfo.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include <curses.h>
#include <term.h>

#include "platform/clock.h"
#include "platform/cp437.h"
#include "platform/prompt_wakeup.h"
#include "platform/terminal/colour_map.h"
#include "platform/terminal/half_blocks.h"
#include "platform/terminal/key_decode.h"
#include "platform/terminal/picture_writer.h"
#include "platform/terminal/screen_text.h"
#include "platform/terminal/terminal_restore.h"

// <term.h> defines the capability names as macros; none is used below.
#undef lines
#undef columns

namespace gf {
namespace {

using Clock = std::chrono::steady_clock;

bool EnvironmentSays(const char* name, const char* value) {
  const char* v = std::getenv(name);
  return v && std::strcmp(v, value) == 0;
}

std::string Capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return term::WithoutPadding(s);
}

// The game draws its screen cell by cell: a terminal that cannot place the
// cursor (TERM=dumb, a printing terminal, a type terminfo does not know)
// would show nothing of it. Asked before curses starts, so such a terminal
// gets one line and no curses output.
void RequireCursorPlacing() {
  const char* name = std::getenv("TERM");
  const std::string term = name && *name ? std::string("TERM=") + name : "TERM";
  const char* need =
      "; the game needs a terminal that can place the cursor, at least 80 x 25 (or play it as plain text: gfhike2 --plain)";
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    if (!name || !*name) throw std::runtime_error("TERM is not set" + std::string(need));
    throw std::runtime_error(term + " is a terminal type unknown here" + need);
  }
  const bool places = !Capability("cup").empty() && tigetflag(const_cast<char*>("hc")) <= 0;
  del_curterm(cur_term);
  if (!places) throw std::runtime_error(term + " cannot place the cursor" + need);
}

// Terminals that draw the block characters themselves say who they are in
// the environment; elsewhere the font decides, and only half blocks are sure.
term::BlockDrawing BlockDrawingOfTerminal() {
  const char* t = std::getenv("TERM");
  const std::string term = t ? t : "";
  if (std::getenv("KITTY_WINDOW_ID") || std::getenv("WEZTERM_EXECUTABLE") || term == "xterm-kitty" ||
      term.rfind("foot", 0) == 0)
    return term::BlockDrawing::Sextants;
  if (std::getenv("VTE_VERSION") || std::getenv("KONSOLE_VERSION") || std::getenv("WT_SESSION") ||
      std::getenv("ALACRITTY_WINDOW_ID"))
    return term::BlockDrawing::Quadrants;
  return term::BlockDrawing::Unknown;
}

// A setting that names no style is refused before the terminal is taken,
// as a misspelt GFHIKE_DISPLAY is.
term::BlockStyle BlockStyleOfTerminal(bool utf8) {
  const char* setting = std::getenv("GFHIKE_BLOCKS");
  if (setting && *setting && !term::BlockStyleNamed(setting))
    throw std::runtime_error(std::string("GFHIKE_BLOCKS is \"") + setting +
                             "\"; it may be \"half\", \"quadrants\", \"sextants\" or \"braille\"");
  return term::ChooseBlockStyle(setting && *setting ? std::optional<std::string_view>(setting) : std::nullopt, utf8,
                                BlockDrawingOfTerminal());
}

// A capability (as Capability() gives it) with its parameters filled in;
// empty where the terminal has none.
std::string Parameterised(const std::string& capability, int a, int b = 0) {
  if (capability.empty()) return {};
  return term::WithoutPadding(tiparm(capability.c_str(), a, b));
}

bool HasFlag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

// setf and setb number the colours blue first, as DOS does.
int SwapRedAndBlue(int colour) { return (colour & ~5) | ((colour & 1) << 2) | ((colour & 4) >> 2); }

// The sequences the picture is written with, from the terminal's
// description (curses has read it, with its own fixes for the terminal).
term::PictureSequences PictureSequencesOfTerminal() {
  term::PictureSequences s;
  s.moveTo = [cup = Capability("cup")](int row, int col) { return Parameterised(cup, row, col); };
  const std::string setaf = Capability("setaf"), setab = Capability("setab");
  if (!setaf.empty() && !setab.empty()) {
    s.foreground = [setaf](int c) { return Parameterised(setaf, c); };
    s.background = [setab](int c) { return Parameterised(setab, c); };
  } else {
    s.foreground = [setf = Capability("setf")](int c) { return Parameterised(setf, SwapRedAndBlue(c)); };
    s.background = [setb = Capability("setb")](int c) { return Parameterised(setb, SwapRedAndBlue(c)); };
  }
  if (std::string csr = Capability("csr"); !csr.empty())
    s.scrollRegion = [csr](int top, int bottom) { return Parameterised(csr, top, bottom); };
  if (std::string cuf = Capability("cuf"); !cuf.empty()) s.moveRight = [cuf](int n) { return Parameterised(cuf, n); };
  if (std::string ech = Capability("ech"); !ech.empty()) s.eraseChars = [ech](int n) { return Parameterised(ech, n); };
  s.normal = Capability("sgr0") + Capability("op");
  s.bold = Capability("bold");
  s.reverse = Capability("rev");
  s.clear = Capability("clear");
  s.scrollUp = Capability("ind");
  s.erasesInBackground = HasFlag("bce");
  s.lastCellScrolls = HasFlag("am") && !HasFlag("xenl");
  return s;
}

// This ncurses sends what it has written at every cursor move until the
// screen has once been left and taken back, so a frame reached the
// terminal in a dozen writes, each a syscall and a partial picture for the
// terminal to show. Leaving the screen at once, before anything is drawn or
// any mode set, and taking it back makes every update a single write.
void WriteEachUpdateAtOnce() {
  endwin();
  doupdate();
}

// The keys the terminal description names (and the common sequences it may
// leave out), as curses knows them.
std::vector<term::KeyBinding> TerminalKeyBindings() {
  std::vector<term::KeyBinding> out;
  for (int code = KEY_MIN; code <= KEY_MAX; ++code) {
    auto key = term::DecodeCursesInput(true, static_cast<std::uint32_t>(code));
    if (!key) continue;
    for (int n = 0;; ++n) {
      char* sequence = keybound(code, n);
      if (sequence == nullptr) break;
      out.push_back({sequence, *key});
      std::free(sequence);
    }
  }
  for (term::KeyBinding& b : term::CommonKeyBindings()) out.push_back(std::move(b));
  return out;
}

// A single-byte locale's characters above 127; none where the locale has
// none (the C locale), and then the bytes are taken as UTF-8.
std::optional<term::HighByteTable> HighBytesOfLocale(bool utf8) {
  if (utf8 || MB_CUR_MAX != 1) return std::nullopt;
  term::HighByteTable table{};
  bool any = false;
  for (int b = 0x80; b <= 0xff; ++b) {
    const wint_t ch = std::btowc(b);
    if (ch == WEOF) continue;
    table[static_cast<std::size_t>(b - 0x80)] = static_cast<char32_t>(ch);
    any = true;
  }
  if (!any) return std::nullopt;
  return table;
}

// How long the bytes of one key may take to come in, so that a lone Esc is
// the Esc key after this long rather than after curses' usual second.
std::chrono::milliseconds EscapeDelay() {
  if (const char* v = std::getenv("ESCDELAY")) {
    char* end = nullptr;
    const long ms = std::strtol(v, &end, 10);
    if (end != v && *end == '\0' && ms >= 0 && ms <= 10000) return std::chrono::milliseconds(ms);
  }
  return std::chrono::milliseconds(25);
}

// A resize, told by SIGWINCH: the handler notes it and wakes the key wait
// through a pipe. The game's own handler, installed before curses starts,
// so that curses leaves the signal to it.
volatile std::sig_atomic_t g_resized = 0;
int g_resizePipe[2] = {-1, -1};

// Notes a signal in its flag and wakes the key wait; safe in a handler.
void NoteAndWake(volatile std::sig_atomic_t& flag) {
  const int saved = errno;
  flag = 1;
  if (g_resizePipe[1] >= 0) {
    [[maybe_unused]] ssize_t n = write(g_resizePipe[1], "w", 1);
  }
  errno = saved;
}

extern "C" void NoteResize(int) { NoteAndWake(g_resized); }

// Back from a stop (Ctrl-Z, then fg): curses draws its own screen again,
// which is not the picture the game drew past it, so the whole screen is
// drawn anew, as after a resize.
volatile std::sig_atomic_t g_continued = 0;

extern "C" void NoteContinued(int) { NoteAndWake(g_continued); }

// Input, modes and screen of one terminal, from construction to destruction.
//
// The terminal runs in cbreak mode rather than raw mode: Ctrl-C then still
// raises SIGINT, whose handler gives the terminal back and ends the game, as
// Ctrl-Break ended a DOS program; Ctrl-Z suspends as usual. The game itself
// never reads control keys other than Enter, Tab, Backspace and Esc.
class TerminalFrontEnd final : public FrontEnd {
 public:
  TerminalFrontEnd();
  ~TerminalFrontEnd() override;

  void Present(const TextScreen& screen) override;
  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override;
  void Sleep(double seconds) override;
  double Now() override;
  void SetCursorVisible(bool visible) override;
  Capabilities Abilities() const override { return {true, false}; }
  void PresentGraphics(const GraphicsScreen& screen) override;

 private:
  void DrawGraphics(const term::BlockPicture& next, bool all, std::uint64_t scrolled);
  void TakeScreenBackForCurses();
  void WriteOut(const std::string& bytes);
  bool LargeEnough() const { return LINES >= kScreenRows && COLS >= kScreenCols; }
  void WaitUntilLargeEnough();
  void ShowTooSmall();
  int DrawChanged();  // the number of cells drawn
  void RedrawAll();
  bool PlaceCursor();  // true when the cursor moved
  void HandleResize();
  cchar_t CellToCurses(const Cell& cell);
  cchar_t ToCurses(wchar_t ch, std::uint8_t fg, std::uint8_t bg);
  short PairFor(const term::CellLook& look);
  void SetUpColours();
  std::string RestoreSequence() const;
  enum class Woke { kTimeUp, kInput, kResize };
  Woke WaitForInput(std::optional<Clock::duration> wait);
  bool TakeResize();  // true when the size changed since last asked
  void StopNotingResizes();

  SCREEN* screen_ = nullptr;
  int outFd_ = STDOUT_FILENO;
  termios savedModes_{};
  bool haveSavedModes_ = false;
  std::optional<term::RestoreOnAnyExit> restore_;
  struct sigaction previousResize_{}, previousContinue_{};
  bool utf8_ = false;
  std::optional<term::KeyDecoder> decoder_;
  std::deque<Key> keys_;  // decoded, not yet taken
  Clock::time_point lastInput_{};
  Clock::duration escapeDelay_{};
  term::ColourPlan colours_;
  std::array<std::array<short, 3>, 16> originalPalette_{};
  std::unordered_map<int, short> pairs_;
  short nextPair_ = 1;

  TextScreen wanted_;  // the last screen the game presented
  bool havePresented_ = false;
  std::array<std::array<Cell, kScreenCols>, kScreenRows> shown_{};
  bool shownValid_ = false;  // false: every cell is drawn on the next update
  bool cursorVisible_ = false;
  int cursorRow_ = -1, cursorCol_ = -1;  // where the cursor was last put
  bool showingGraphics_ = false;    // a picture is on the terminal, not the text screen
  term::PictureComposer composer_;  // its cells and the screen they show, worked out as it changes
  // Writes it, and knows what the terminal shows of it; made with the first
  // picture, so a game that never shows one does not carry it.
  std::optional<term::PictureWriter> picture_;
  bool cursesScreenStale_ = false;  // the picture was written past curses, which must clear before it draws
  std::string frameBytes_;  // one frame's bytes, kept so that a frame allocates nothing
};

TerminalFrontEnd::TerminalFrontEnd() {
  AskForPromptWakeUps();
  // Only the character set comes from the player's locale: the game speaks
  // English, reads its numbers and reports system errors as the plain mode
  // does, whatever the locale's language.
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  composer_ = term::PictureComposer(BlockStyleOfTerminal(utf8_));
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("Goofhike II needs a terminal (standard input and output)");
  RequireCursorPlacing();
  haveSavedModes_ = tcgetattr(outFd_, &savedModes_) == 0;
  if (pipe2(g_resizePipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for resizes");
  struct sigaction onResize {};
  onResize.sa_handler = NoteResize;
  sigemptyset(&onResize.sa_mask);
  onResize.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &onResize, &previousResize_);
  struct sigaction onContinue = onResize;
  onContinue.sa_handler = NoteContinued;
  sigaction(SIGCONT, &onContinue, &previousContinue_);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    StopNotingResizes();
    throw std::runtime_error("this terminal type is unknown to curses (check TERM)");
  }
  set_term(screen_);
  WriteEachUpdateAtOnce();
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // The keyboard is read here, byte by byte, never by curses (its reader
  // stalls for good after one byte the locale cannot decode); curses only
  // puts the keypad into the mode its terminal description describes, and
  // names the sequences. It must not stop drawing when keys are waiting.
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  typeahead(-1);
  decoder_.emplace(TerminalKeyBindings(), HighBytesOfLocale(utf8_));
  escapeDelay_ = EscapeDelay();
  curs_set(0);
  leaveok(stdscr, TRUE);
  SetUpColours();
  restore_.emplace(outFd_, haveSavedModes_ ? &savedModes_ : nullptr, RestoreSequence());
}

TerminalFrontEnd::~TerminalFrontEnd() {
  if (colours_.setPalette) {
    // The terminal's own palette back: by its reset string where it has one,
    // else the colours curses knew before the game changed them.
    if (std::string reset = Capability("oc"); !reset.empty()) {
      putp(reset.c_str());
    } else {
      for (short slot = 0; slot < 16; ++slot) {
        const auto& o = originalPalette_[static_cast<std::size_t>(slot)];
        init_color(slot, o[0], o[1], o[2]);
      }
      wrefresh(stdscr);
    }
  }
  curs_set(1);
  keypad(stdscr, FALSE);
  endwin();
  restore_.reset();
  delscreen(screen_);
  StopNotingResizes();
  if (havePresented_) {
    std::string text = term::ExitText(wanted_, utf8_);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

void TerminalFrontEnd::SetUpColours() {
  term::ColourCaps caps;
  caps.hasColours = has_colors();
  if (caps.hasColours) {
    start_color();
    caps.colours = COLORS;
    caps.pairs = COLOR_PAIRS;
    caps.canChange = can_change_color();
  }
  caps.paletteAllowed = !EnvironmentSays("GFHIKE_PALETTE", "0");
  colours_ = term::ChooseColours(caps);
  if (colours_.setPalette) {
    for (short slot = 0; slot < 16; ++slot) {
      auto& o = originalPalette_[static_cast<std::size_t>(slot)];
      color_content(slot, &o[0], &o[1], &o[2]);
    }
    for (int dos = 0; dos < 16; ++dos) {
      term::Rgb c = term::VgaRgb(dos);
      auto scale = [](std::uint8_t v) { return static_cast<short>(v * 1000 / 255); };
      init_color(static_cast<short>(term::AnsiIndex(dos)), scale(c.r), scale(c.g), scale(c.b));
    }
  }
}

// What the signal handler writes: plain attributes, the terminal's own
// colours and palette, a visible cursor, the keypad back in its normal mode,
// and the normal screen (or the bottom line where there is no second screen).
std::string TerminalFrontEnd::RestoreSequence() const {
  std::string s = Capability("sgr0") + Capability("op");
  if (colours_.setPalette) s += Capability("oc");
  s += Capability("cnorm") + Capability("rmkx");
  std::string rmcup = Capability("rmcup");
  if (!rmcup.empty()) {
    s += rmcup;
  } else {
    char* cup = tigetstr(const_cast<char*>("cup"));
    if (cup && cup != reinterpret_cast<char*>(-1)) s += term::WithoutPadding(tiparm(cup, LINES - 1, 0));
    s += "\r\n";
  }
  return s;
}

short TerminalFrontEnd::PairFor(const term::CellLook& look) {
  if (look.fg < 0) return 0;
  const int key = look.fg * 256 + look.bg;
  if (auto it = pairs_.find(key); it != pairs_.end()) return it->second;
  // Pairs are made as colours are first used; a terminal with fewer pairs
  // than the game's combinations falls back to the default pair.
  if (nextPair_ >= COLOR_PAIRS || nextPair_ >= 32767) return 0;
  short pair = nextPair_++;
  init_pair(pair, static_cast<short>(look.fg), static_cast<short>(look.bg));
  pairs_.emplace(key, pair);
  return pair;
}

cchar_t TerminalFrontEnd::ToCurses(wchar_t ch, std::uint8_t fg, std::uint8_t bg) {
  term::CellLook look = term::LookFor(fg, bg, colours_.mode);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.reverse) attrs |= A_REVERSE;
  wchar_t text[2] = {ch == 0 ? L' ' : ch, 0};
  cchar_t out{};
  setcchar(&out, text, attrs, PairFor(look), nullptr);
  return out;
}

cchar_t TerminalFrontEnd::CellToCurses(const Cell& cell) {
  const wchar_t ch = utf8_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.ch))
                           : static_cast<wchar_t>(static_cast<unsigned char>(Cp437ToAscii(cell.ch)));
  return ToCurses(ch, cell.fg, cell.bg);
}

int TerminalFrontEnd::DrawChanged() {
  int drawn = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenCols; ++c) {
      const Cell& cell = wanted_.At(r + 1, c + 1);
      if (shownValid_ && shown_[r][c] == cell) continue;
      cchar_t cc = CellToCurses(cell);
      // The bottom-right cell reports ERR (the cursor cannot move past it)
      // but is drawn all the same.
      mvwadd_wch(stdscr, r, c, &cc);
      shown_[r][c] = cell;
      ++drawn;
    }
  }
  shownValid_ = true;
  return drawn;
}

bool TerminalFrontEnd::PlaceCursor() {
  if (!cursorVisible_) return false;
  const bool moved = cursorRow_ != wanted_.Row() - 1 || cursorCol_ != wanted_.Col() - 1;
  cursorRow_ = wanted_.Row() - 1;
  cursorCol_ = wanted_.Col() - 1;
  wmove(stdscr, cursorRow_, cursorCol_);
  return moved;
}

void TerminalFrontEnd::Present(const TextScreen& screen) {
  wanted_ = screen;
  havePresented_ = true;
  if (showingGraphics_) {  // back from a graphics screen: every cell anew
    showingGraphics_ = false;
    shownValid_ = false;
    werase(stdscr);
    TakeScreenBackForCurses();
  }
  if (TakeResize()) {
    HandleResize();
    return;
  }
  if (!LargeEnough()) {
    WaitUntilLargeEnough();
    return;
  }
  const int drawn = DrawChanged();
  const bool moved = PlaceCursor();
  // Only the cells changed above go out; an unchanged screen writes nothing.
  if (drawn == 0 && !moved) return;
  wrefresh(stdscr);
}

void TerminalFrontEnd::RedrawAll() {
  if (showingGraphics_) {
    DrawGraphics(composer_.Compose(*composer_.Shown(), COLS, LINES), true, 0);
    return;
  }
  werase(stdscr);
  shownValid_ = false;
  DrawChanged();
  PlaceCursor();
  clearok(curscr, TRUE);
  wrefresh(stdscr);
}

void TerminalFrontEnd::PresentGraphics(const GraphicsScreen& screen) {
  const GraphicsScreen* shown = composer_.Shown();
  const bool fresh = !showingGraphics_ || shown == nullptr || shown->Mode() != screen.Mode();
  // The game presents at every wait; a frame it did not draw on costs nothing.
  if (!fresh && screen.Version() == shown->Version() && screen.Scrolls() == shown->Scrolls() && LargeEnough())
    return;
  const std::uint64_t scrolled = fresh ? 0 : screen.Scrolls() - shown->Scrolls();
  showingGraphics_ = true;
  // Worked out even for a terminal too small: the composer keeps the screen
  // to show once the terminal is large enough again.
  const term::BlockPicture& next = composer_.Compose(screen, COLS, LINES);
  if (!LargeEnough()) {
    WaitUntilLargeEnough();
    return;
  }
  DrawGraphics(next, fresh, scrolled);
}

// Draws the cells of the picture that differ from what the terminal shows,
// past curses, in one write. When the picture scrolled by whole text rows,
// the terminal scrolls its rows first (a few bytes instead of a screenful),
// so only the new bottom rows and what else changed are drawn.
void TerminalFrontEnd::DrawGraphics(const term::BlockPicture& next, bool all, std::uint64_t scrolled) {
  if (!picture_) picture_.emplace(PictureSequencesOfTerminal(), colours_.mode, utf8_);
  if (all) picture_->Forget();
  frameBytes_.clear();
  picture_->Write(next, scrolled, COLS, LINES, frameBytes_);
  cursesScreenStale_ = true;
  WriteOut(frameBytes_);
}

// Curses still holds the screen it drew last; after a picture it clears the
// terminal and draws the whole of its own screen on its next update, and
// the picture is drawn whole the next time.
void TerminalFrontEnd::TakeScreenBackForCurses() {
  if (picture_) picture_->Forget();
  if (!cursesScreenStale_) return;
  cursesScreenStale_ = false;
  clearok(curscr, TRUE);
}

void TerminalFrontEnd::WriteOut(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(outFd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{outFd_, POLLOUT, 0};
      poll(&out, 1, -1);
    } else {
      return;  // the terminal is gone: the key wait will say so
    }
  }
}

void TerminalFrontEnd::ShowTooSmall() {
  TakeScreenBackForCurses();
  werase(stdscr);
  char need[80], have[80];
  std::snprintf(need, sizeof need, "Goofhike II needs a terminal of at least %d x %d;", kScreenCols, kScreenRows);
  std::snprintf(have, sizeof have, "this one is %d x %d. Please make it larger.", COLS, LINES);
  // Each half on its own line, word-wrapped to the width there is.
  const int width = std::max(COLS, 1);
  int row = 0;
  for (const char* part : {need, have}) {
    std::string line, word;
    auto flush = [&] {
      if (row < LINES) mvwaddnstr(stdscr, row, 0, line.c_str(), width);
      ++row;
      line.clear();
    };
    std::string text = std::string(part) + ' ';
    for (char ch : text) {
      if (ch != ' ') {
        word += ch;
        continue;
      }
      if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) flush();
      if (!line.empty()) line += ' ';
      line += word;
      word.clear();
    }
    if (!line.empty()) flush();
  }
  shownValid_ = false;
  wrefresh(stdscr);
}

// Blocks until the terminal is 80 x 25 or larger; keys typed meanwhile are
// dropped. Then the whole screen is drawn again.
void TerminalFrontEnd::WaitUntilLargeEnough() {
  if (LargeEnough()) return;
  const bool cursor = cursorVisible_;
  curs_set(0);
  while (!LargeEnough()) {
    ShowTooSmall();
    while (WaitForInput(std::nullopt) != Woke::kResize) keys_.clear();
    TakeResize();
  }
  keys_.clear();
  if (cursor) curs_set(1);
  RedrawAll();
}

void TerminalFrontEnd::HandleResize() {
  if (!LargeEnough())
    WaitUntilLargeEnough();
  else
    RedrawAll();
}

void TerminalFrontEnd::StopNotingResizes() {
  sigaction(SIGWINCH, &previousResize_, nullptr);
  sigaction(SIGCONT, &previousContinue_, nullptr);
  for (int& fd : g_resizePipe) {
    close(fd);
    fd = -1;
  }
}

// The terminal's size now, taken into curses; true when it changed, or the
// game is back from a stop: the screen is then to be drawn whole.
bool TerminalFrontEnd::TakeResize() {
  if (!g_resized && !g_continued) return false;
  const bool continued = g_continued;
  g_resized = 0;
  g_continued = 0;
  char drain[64];
  while (read(g_resizePipe[0], drain, sizeof drain) > 0) {
  }
  winsize size{};
  if (ioctl(outFd_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return continued;
  if (size.ws_row == LINES && size.ws_col == COLS) return continued;
  resizeterm(size.ws_row, size.ws_col);
  return true;
}

// Blocks up to `wait` (nullopt: for ever) for the keyboard or a resize; what
// the keyboard has is read and decoded into keys_. When the keyboard is no
// longer there (the terminal was closed) the game ends as on a hang-up rather
// than spinning on reads that fail. The wait is to the microsecond, not
// rounded up to a millisecond: an arcade frame's deadline is kept by it.
TerminalFrontEnd::Woke TerminalFrontEnd::WaitForInput(std::optional<Clock::duration> wait) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_resizePipe[0], POLLIN, 0}};
  if (g_resized || g_continued) return Woke::kResize;
  timespec timeout{};
  if (wait) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(*wait, Clock::duration::zero())).count();
    timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
    timeout.tv_nsec = static_cast<long>(ns % 1000000000);
  }
  const int ready = ppoll(fds, 2, wait ? &timeout : nullptr, nullptr);
  if (g_resized || g_continued) return Woke::kResize;
  if (ready < 0) return errno == EINTR ? Woke::kInput : Woke::kTimeUp;
  if (ready == 0) return Woke::kTimeUp;
  if (fds[1].revents & POLLIN) {
    g_resized = 1;  // told by the pipe alone: the note raced with taking one
    return Woke::kResize;
  }
  if (fds[0].revents & POLLIN) {
    char bytes[512];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0) {
      lastInput_ = Clock::now();
      decoder_->Feed(std::string_view(bytes, static_cast<std::size_t>(n)), keys_);
      return Woke::kInput;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return Woke::kInput;
    throw InputEnded{};  // end of input or a read error: the terminal is gone
  }
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw InputEnded{};
  return Woke::kInput;
}

std::optional<Key> TerminalFrontEnd::NextKey(std::optional<double> timeoutSeconds) {
  if (TakeResize()) HandleResize();
  if (!LargeEnough()) WaitUntilLargeEnough();
  const bool forever = !timeoutSeconds;
  const Clock::time_point deadline =
      forever ? Clock::time_point::max()
              : Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(std::max(0.0, *timeoutSeconds)));
  auto until = [](Clock::time_point when) { return std::max(Clock::duration::zero(), when - Clock::now()); };
  for (;;) {
    if (!keys_.empty()) {
      Key key = std::move(keys_.front());
      keys_.pop_front();
      return key;
    }
    // Bytes of a key held back wait for the rest of it at most the escape
    // delay after the last of them came.
    const bool holding = decoder_->Waiting();
    const Clock::time_point rest = lastInput_ + escapeDelay_;
    if (holding && Clock::now() >= rest) {
      decoder_->TimedOut(keys_);
      continue;
    }
    std::optional<Clock::duration> wait;
    if (!forever) wait = until(deadline);
    if (holding) wait = wait ? std::min(*wait, until(rest)) : until(rest);
    switch (WaitForInput(wait)) {
      case Woke::kResize:
        TakeResize();
        HandleResize();
        break;
      case Woke::kInput:
        break;
      case Woke::kTimeUp:
        if (holding && Clock::now() >= rest) break;
        if (!forever && Clock::now() >= deadline) return std::nullopt;
        break;
    }
  }
}

void TerminalFrontEnd::Sleep(double seconds) { SleepSeconds(seconds); }

double TerminalFrontEnd::Now() { return TimeOfDaySeconds(); }

void TerminalFrontEnd::SetCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  leaveok(stdscr, visible ? FALSE : TRUE);
  curs_set(visible ? 1 : 0);
  if (showingGraphics_) return;  // curses would place it in a screen it no longer knows
  if (visible && havePresented_ && LargeEnough()) {
    cursorRow_ = cursorCol_ = -1;
    PlaceCursor();
  }
  wrefresh(stdscr);
}

}  // namespace

std::unique_ptr<FrontEnd> MakeTerminalFrontEnd() { return std::make_unique<TerminalFrontEnd>(); }

}  // namespace gf
