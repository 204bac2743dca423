// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/machine.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace gf {

// Gives the game a text or graphics screen, a keyboard buffer, sound, pauses and random numbers on
// top of one front end. Drawing calls go to the screen the mode selects, and Present passes it on
// only when its version differs from the one last shown. Calls that wait or sleep present first,
// so the player sees the current picture meanwhile. Keys come in through Pull to one buffer, where
// a function key with a text is expanded at the front before it is read; EditLine builds line
// input on WaitKey.
MachineOptions MachineOptions::FromEnvironment() {
  MachineOptions o;
  if (const char* wipe = std::getenv("GFHIKE_WIPE"); wipe && std::string(wipe) == "0") o.pacing = false;
  if (const char* seed = std::getenv("GFHIKE_SEED"); seed && *seed) {
    char* end = nullptr;
    unsigned long v = std::strtoul(seed, &end, 10);
    // The whole text must be a number: "42" is taken, while "12x" stops at the x and leaves the
    // seed unset.
    if (end && *end == '\0') o.seed = static_cast<std::uint32_t>(v);
  }
  return o;
}

Machine::Machine(FrontEnd& front, MachineOptions options)
    : front_(front), options_(options), nextSeed_(options.seed) {}

// Shows whatever was drawn after the last wait; the front end is held by reference and must
// outlive the machine.
Machine::~Machine() { Present(); }

bool Machine::OnGraphics() const { return mode_ != ScreenMode::Text; }

GraphicsScreen& Machine::GraphicsMade() const {
  if (!graphics_) graphics_.emplace();
  return *graphics_;
}

void Machine::Locate(int row, int col) {
  if (OnGraphics()) GraphicsMade().Locate(row, col);
  else screen_.Locate(row, col);
}

void Machine::Colour(int fg) {
  if (OnGraphics()) GraphicsMade().Colour(fg);
  else screen_.Colour(fg);
}

void Machine::Colour(int fg, int bg) {
  if (OnGraphics()) GraphicsMade().Colour(fg, bg);
  else screen_.Colour(fg, bg);
}

void Machine::Print(std::string_view text, bool newline) {
  if (OnGraphics()) {
    GraphicsMade().Print(text, newline);
    return;
  }
  screen_.Print(text, newline);
  PaceDrawing();
}

void Machine::Cls() {
  if (OnGraphics()) GraphicsMade().Cls();
  else screen_.Cls();
}

void Machine::SetScreen(ScreenMode mode) {
  mode_ = mode;
  if (mode == ScreenMode::Text) {
    screen_.Cls();
    presentedVersion_ = ~0ull;  // the text screen comes back into view
  } else {
    // The old picture goes first (never both at once); the new one counts
    // its versions on from it, so it is never taken for the old.
    const std::uint64_t next = graphics_ ? graphics_->Version() + 1 : 0;
    graphics_.emplace(mode, next);
    presentedGraphics_ = ~0ull;
  }
}

void Machine::Sound(double hertz, double ticks) {
  const double seconds = ticks / kTicksPerSecond;
  // Written as a negation so that a length that is not a number is turned away along with zero and
  // negative ones.
  if (!(seconds > 0)) return;
  Present();
  if (front_.Abilities().sound) front_.Tone(hertz, seconds);
  // Tone returns at once, so this sleep holds the time; it also runs without a speaker, which
  // keeps the game's pace the same.
  front_.Sleep(seconds);
}

void Machine::Play(std::string_view text) {
  for (const Tone& t : music_.Parse(text)) Sound(t.hertz, t.seconds * kTicksPerSecond);
}

void Machine::PaceDrawing() {
  if (!options_.pacing) return;
  if (screen_.Writes() - pacedAt_ < static_cast<std::uint64_t>(kPaceCells)) return;
  // Counts from here, not from the last multiple of kPaceCells, so one very long print costs a
  // single pause.
  pacedAt_ = screen_.Writes();
  Present();
  front_.Sleep(kPaceSeconds);
}

void Machine::ShowKeyLine(bool shown) { screen_.SetKeyLine(shown, fkeys_); }

void Machine::Present() {
  // On a front end without pixels the text screen is shown even in a graphics mode.
  if (OnGraphics() && front_.Abilities().pixels) {
    if (GraphicsMade().Version() == presentedGraphics_) return;
    presentedGraphics_ = GraphicsMade().Version();
    front_.PresentGraphics(GraphicsMade());
    return;
  }
  if (screen_.Version() == presentedVersion_) return;
  presentedVersion_ = screen_.Version();
  front_.Present(screen_);
}

void Machine::SetFunctionKey(int n, std::string text) {
  if (n < 1 || n > 10) return;
  fkeys_[n - 1] = std::move(text);
  // The key line displays these texts, so it is set again when one changes while it is shown.
  if (screen_.KeyLineShown()) screen_.SetKeyLine(true, fkeys_);
}

void Machine::Pull(std::optional<double> timeout) {
  if (auto k = front_.NextKey(timeout)) buffer_.push_back(*k);
}

// A function key with an assigned text becomes that text, one key per
// character, at the moment it is read (as BASIC's KEY did).
void Machine::ExpandFunctionKey() {
  while (!buffer_.empty()) {
    int n = FunctionKeyNumber(buffer_.front());
    if (n == 0 || fkeys_[n - 1].empty()) return;
    buffer_.pop_front();
    const std::string& text = fkeys_[n - 1];
    // Pushed in reverse because each goes to the front: the text "ab" puts b, then a, and is read
    // as a, b, ahead of keys typed later.
    for (auto it = text.rbegin(); it != text.rend(); ++it) buffer_.push_front(Key(1, *it));
  }
}

// The buffer must hold a key; the callers see to that.
Key Machine::Take() {
  ExpandFunctionKey();
  Key k = buffer_.front();
  buffer_.pop_front();
  return k;
}

Key Machine::InKey() {
  Present();
  return InKeyUnshown();
}

Key Machine::InKeyUnshown() {
  // The front end is polled only when nothing is buffered, so earlier keys are read first.
  if (buffer_.empty()) Pull(0.0);
  ExpandFunctionKey();
  if (buffer_.empty()) return "";
  return Take();
}

Key Machine::WaitKey() {
  Present();
  ExpandFunctionKey();
  while (buffer_.empty()) {
    Pull(std::nullopt);
    ExpandFunctionKey();
  }
  return Take();
}

// Leaves the key in the buffer for the next read; an assigned function key has by then become its
// characters.
Key Machine::PeekKey() {
  Present();
  ExpandFunctionKey();
  while (buffer_.empty()) {
    Pull(std::nullopt);
    ExpandFunctionKey();
  }
  return buffer_.front();
}

// Counts keys after expansion, so a function key standing for "ab" uses up two of the n. Stops
// early rather than wait for more.
void Machine::DiscardKeys(int n) {
  for (int i = 0; i < n; ++i) {
    if (buffer_.empty()) Pull(0.0);
    ExpandFunctionKey();
    if (buffer_.empty()) return;
    buffer_.pop_front();
  }
}

std::optional<Key> Machine::WaitKeyFor(double seconds) {
  Present();
  ExpandFunctionKey();
  if (buffer_.empty()) Pull(seconds);
  ExpandFunctionKey();
  if (buffer_.empty()) return std::nullopt;
  return Take();
}

void Machine::Sleep(double seconds) {
  Present();
  front_.Sleep(seconds);
}

Random Machine::NewRandom() {
  // Milliseconds since midnight: noon gives 43200000, and a whole day still fits in 32 bits.
  if (!nextSeed_) return Random(static_cast<std::uint32_t>(front_.Now() * 1000.0));
  // A fixed seed fixes the run: the first start takes it, every later one
  // the next number of a sequence it begins, so a run replays exactly and
  // yet leaving an area and coming back does not replay its last draws.
  const std::uint32_t seed = *nextSeed_;
  // Unsigned arithmetic wraps at 32 bits, and each step can be undone, so two different seeds
  // never lead to the same next one.
  std::uint32_t z = seed + 0x9e3779b9u;
  z = (z ^ (z >> 16)) * 0x85ebca6bu;
  z = (z ^ (z >> 13)) * 0xc2b2ae35u;
  nextSeed_ = z ^ (z >> 16);
  return Random(seed);
}

namespace {
bool Printable(const Key& k) {
  if (k.size() != 1) return false;
  // Plain char may be signed, which would turn the codes from 128 up negative and fail both tests.
  auto c = static_cast<unsigned char>(k[0]);
  return (c >= 32 && c < 127) || c >= 128;
}
}  // namespace

std::string Machine::ReadLine(std::string_view prompt, const LineField& field) {
  // With escEnds false the editor returns a line every time, so the fallback is not reached.
  return EditLine(prompt, field, false).value_or("");
}

std::optional<std::string> Machine::ReadLineOrEsc(std::string_view prompt, const LineField& field) {
  return EditLine(prompt, field, true);
}

std::optional<std::string> Machine::EditLine(std::string_view prompt, const LineField& field, bool escEnds) {
  Print(prompt);
  Tell({.kind = MeaningKind::Line,
        .lines = prompt.empty() || prompt == ">" ? std::vector<std::string>{} : std::vector<std::string>{std::string(prompt)},
        .answers = escEnds ? std::vector<Key>{keys::kEsc} : std::vector<Key>{}});
  const int row = screen_.Row();
  const int startCol = screen_.Col();
  // With 80 columns and a field starting at column 10, room is 70: the text fills columns 10 to 79
  // and the cursor can still stand on 80.
  const int room = std::max(kScreenCols - startCol, 0);  // keep the line on its row
  const std::size_t limit = static_cast<std::size_t>(field.maxLength > 0 && field.maxLength < room ? field.maxLength : room);
  const std::size_t width = static_cast<std::size_t>(field.width > 0 && field.width < room ? field.width : room);
  const int fg = screen_.Fg(), bg = screen_.Bg();

  std::string line;
  std::size_t pos = 0;
  std::size_t offset = 0;  // the first character shown in the field
  const std::vector<std::string> noHistory;
  const std::vector<std::string>& history = field.recall == Recall::Commands ? history_ : noHistory;
  // history.size() stands for the line being typed; smaller values are places in the history.
  std::size_t recall = history.size();
  std::string draft;

  // The part of the line in view, the cursor's cell in it, and blanks for
  // the rest of the field, so deleting leaves nothing behind.
  auto redraw = [&] {
    if (pos < offset) offset = pos;
    // Scrolls just far enough to show the cursor: in a field 10 wide, position 12 gives offset 2.
    // The next step pulls the view back when the line gets shorter.
    if (pos > offset + width) offset = pos - width;
    offset = std::min(offset, line.size() > width ? line.size() - width : 0);
    std::string shown = line.substr(std::min(offset, line.size()), width);
    shown.resize(width, ' ');
    screen_.Colour(fg, bg);
    screen_.Locate(row, startCol);
    screen_.Print(shown);
    screen_.Locate(row, startCol + static_cast<int>(pos - offset));
  };

  front_.SetCursorVisible(true);
  screen_.Locate(row, startCol);
  bool ended = false;
  for (;;) {
    Key k = WaitKey();
    if (k == keys::kEnter) break;
    if (Printable(k)) {
      if (line.size() < limit) {
        line.insert(pos, k);
        ++pos;
      }
    } else if (k == keys::kBackspace || k == "\x7f") {
      if (pos > 0) line.erase(--pos, 1);
    } else if (k == keys::kDel) {
      if (pos < line.size()) line.erase(pos, 1);
    } else if (k == keys::kLeft) {
      if (pos > 0) --pos;
    } else if (k == keys::kRight) {
      if (pos < line.size()) ++pos;
    } else if (k == keys::kHome) {
      pos = 0;
    } else if (k == keys::kEnd) {
      pos = line.size();
    } else if (k == keys::kEsc) {
      // Esc on a line with text only clears it, so leaving such a line takes a second Esc.
      if (escEnds && line.empty()) {
        ended = true;
        break;
      }
      line.clear();
      pos = 0;
    } else if (k == keys::kUp) {
      if (recall > 0) {
        // The draft is saved only on leaving the typed line, so going up again keeps it and Down
        // can bring it back.
        if (recall == history.size()) draft = line;
        line = history[--recall];
        pos = line.size();
      }
    } else if (k == keys::kDown) {
      if (recall < history.size()) {
        ++recall;
        line = recall == history.size() ? draft : history[recall];
        pos = line.size();
      }
    } else {
      continue;  // other keys do nothing on a line
    }
    // A recalled command may be longer than this field allows.
    if (line.size() > limit) line.resize(limit);
    if (pos > line.size()) pos = line.size();
    redraw();
  }
  front_.SetCursorVisible(false);
  if (ended) return std::nullopt;
  if (field.recall == Recall::Commands && !line.empty() && (history_.empty() || history_.back() != line))
    history_.push_back(line);
  front_.LineEntered(line);
  // Leave the cursor after the line, as BASIC's LINE INPUT did.
  screen_.Locate(row, startCol + static_cast<int>(std::min(line.size() - std::min(offset, line.size()), width)));
  return line;
}

}  // namespace gf
