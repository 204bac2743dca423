// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DOS-class PC as the game programs see it: the text screen, the
// keyboard with its function-key assignment, the line editor, the clock and
// a random source per program start. It lives as long as the process, so a
// hand-over between programs keeps the screen, type-ahead and F-keys.
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/front_end.h"
#include "platform/graphics_screen.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/text_screen.h"

namespace gf {

// The original counted empty loops for its short pauses; one unit of those
// loops is this many seconds, so the pace is the same on every machine. Ten
// microseconds is a turn of such a loop on the PCs it was written for: the
// arcade's slowest speed (16000) waits 0.16 s a step, a fade of 15000 counts
// takes 0.15 s.
inline constexpr double kSecondsPerLoopUnit = 0.00001;

// Drawing pace: the title backdrop (about 2,000 cells) takes about 0.15 s,
// so its left-to-right wipe can be seen.
inline constexpr int kPaceCells = 80;
inline constexpr double kPaceSeconds = 0.15 * kPaceCells / 2080.0;

struct MachineOptions {
  bool pacing = true;                  // GFHIKE_WIPE=0 turns it off
  std::optional<std::uint32_t> seed;   // GFHIKE_SEED fixes it
  // Reads GFHIKE_WIPE and GFHIKE_SEED.
  static MachineOptions FromEnvironment();
};

class Machine {
 public:
  explicit Machine(FrontEnd& front, MachineOptions options = {});
  // Shows the last screen, so the front end leaves what the game printed
  // last (a goodbye on a cleared screen) in the player's terminal.
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // --- text screen -------------------------------------------------------
  // Locate, Colour, Print and Cls work on the active screen: the text screen,
  // or the graphics screen while one is switched on.
  void Locate(int row, int col);
  void Colour(int fg);
  void Colour(int fg, int bg);
  void Print(std::string_view text, bool newline = false);
  void PrintAt(int row, int col, std::string_view text) {
    Locate(row, col);
    Print(text);
  }
  void Cls();
  void ShowKeyLine(bool shown);
  const TextScreen& Screen() const { return screen_; }

  // --- graphics screens --------------------------------------------------
  // Switches to a graphics screen or back to the text screen; the screen
  // switched to starts cleared, as BASIC's SCREEN did. A front end without
  // pixels (see Abilities) keeps showing the text screen.
  void SetScreen(ScreenMode mode);
  ScreenMode ActiveScreen() const { return mode_; }
  // The graphics screen to draw on (the last one switched to). Its picture
  // is made the first time it is wanted, so a game played in text never
  // holds the 640 x 350 pixels.
  GraphicsScreen& Graphics() { return GraphicsMade(); }
  const GraphicsScreen& Graphics() const { return GraphicsMade(); }
  Capabilities Abilities() const { return front_.Abilities(); }

  // --- sound -------------------------------------------------------------
  // A tone of `hertz` for `ticks` clock ticks (18.2 a second); returns when
  // it has sounded. Without a speaker it is a wait of the same length.
  void Sound(double hertz, double ticks);
  // Plays a music string (see music.h) to its end. Throws BadMusic.
  void Play(std::string_view music);

  // --- keyboard ----------------------------------------------------------
  Key InKey();                 // one key without waiting; "" when none
  // The same without showing the screen first: for a game that shows each
  // frame itself, once, so a half-drawn frame is never seen.
  Key InKeyUnshown();
  Key WaitKey();               // waits and consumes
  Key PeekKey();               // waits and leaves the key in the buffer
  void DiscardKeys(int n);     // drops up to n keys that are already there
  std::optional<Key> WaitKeyFor(double seconds);  // consumes, or nullopt on timeout

  // --- function keys -----------------------------------------------------
  void SetFunctionKey(int n, std::string text);  // n = 1..10
  const std::string& FunctionKey(int n) const { return fkeys_[n - 1]; }

  // --- line editor -------------------------------------------------------
  // Prints the prompt at the cursor and reads one line after it, in the
  // current colour. Enter ends it (the line comes back without it).
  // Left/Right/Home/End/Del edit inside the line, Esc clears it and Up/Down
  // recall earlier lines. Lines read with Recall::None (a save name, say)
  // neither recall nor join the command history.
  enum class Recall { Commands, None };
  struct LineField {
    // Cells the text may use after the prompt (0: to the end of the row but
    // one); a longer line scrolls inside them, so nothing is drawn past.
    int width = 0;
    // Characters the line may hold (0: as many as the rest of the row).
    int maxLength = 0;
    Recall recall = Recall::Commands;
  };
  std::string ReadLine(std::string_view prompt, const LineField& field);
  std::string ReadLine(std::string_view prompt) { return ReadLine(prompt, LineField{}); }
  // The same, except that Esc on an empty line ends the entry: nullopt.
  std::optional<std::string> ReadLineOrEsc(std::string_view prompt, const LineField& field);

  // --- clock -------------------------------------------------------------
  void Sleep(double seconds);
  void Delay(double loopUnits) { Sleep(loopUnits * kSecondsPerLoopUnit); }
  double TimeOfDay() { return front_.Now(); }
  double SteadyTime() { return front_.SteadyNow(); }

  // A new random source for a program start: from the run's fixed seed
  // when one is set (each start its own), otherwise the time of day.
  Random NewRandom();

  // --- meaning -----------------------------------------------------------
  // Tells the front end what was just drawn (see meaning.h).
  void Tell(const Meaning& meaning) { front_.Tell(meaning); }

  // Makes everything drawn so far visible (waits do this by themselves).
  void Present();
  bool Pacing() const { return options_.pacing; }

 private:
  bool OnGraphics() const;
  GraphicsScreen& GraphicsMade() const;
  void PaceDrawing();
  void Pull(std::optional<double> timeout);
  void ExpandFunctionKey();
  Key Take();
  std::optional<std::string> EditLine(std::string_view prompt, const LineField& field, bool escEnds);

  FrontEnd& front_;
  MachineOptions options_;
  TextScreen screen_;
  ScreenMode mode_ = ScreenMode::Text;
  mutable std::optional<GraphicsScreen> graphics_;
  MusicPlayer music_;
  std::deque<Key> buffer_;
  std::array<std::string, 10> fkeys_{};
  std::vector<std::string> history_;
  std::optional<std::uint32_t> nextSeed_;  // the next start's seed in a seeded run
  std::uint64_t pacedAt_ = 0;
  std::uint64_t presentedVersion_ = ~0ull;
  std::uint64_t presentedGraphics_ = ~0ull;
};

}  // namespace gf
