// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/music.h"

#include <cctype>
#include <cmath>
#include <string>

namespace gf {

// Turns a music string into a list of timed tones without playing them. Parse drives a Reader over
// the text, one command letter at a time: notes and pauses append tones, while the octave, length,
// tempo and style commands change settings kept in the MusicPlayer, which later notes and later
// strings use. A malformed string surfaces as BadMusic, and Parse then puts back the settings it
// began with. Pitch is equal-tempered around note 46 at 440 Hz, so twelve notes up doubles it:
// note 58 is 880 Hz.
double NoteHertz(int n) { return 440.0 * std::pow(2.0, (n - 46) / 12.0); }

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == ';')) ++pos_;
  }
  bool Done() {
    SkipBlanks();
    return pos_ >= text_.size();
  }
  // Checks no bounds, so Done must have returned false just before; that call also skips blanks,
  // so the character read is not one.
  char Next() { return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++]))); }
  bool Take(char c) {
    SkipBlanks();
    if (pos_ < text_.size() && std::toupper(static_cast<unsigned char>(text_[pos_])) == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // A number if one follows, else -1.
  int Number() {
    SkipBlanks();
    if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) return -1;
    int v = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      // The cap keeps a long run of digits from overflowing int; 100000 is still above every range
      // checked here, so it is refused.
      v = std::min(v * 10 + (text_[pos_] - '0'), 100000);
      ++pos_;
    }
    return v;
  }
  int Dots() {
    int n = 0;
    while (Take('.')) ++n;
    return n;
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw BadMusic("music \"" + std::string(text_) + "\": " + what + " at position " + std::to_string(pos_));
  }
  int Ranged(int low, int high, const char* what) {
    // A missing number arrives as -1, below every low bound passed here, so it fails with the same
    // message.
    const int v = Number();
    if (v < low || v > high) Fail(std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high));
    return v;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<Tone> MusicPlayer::Parse(std::string_view macro) {
  MusicPlayer saved = *this;
  std::vector<Tone> tones;
  Reader in(macro);
  // A length of 1/len of a whole note (four beats), lengthened by half for each dot.
  auto seconds = [&](int len, int dots) {
    // At tempo 120 a length of 4 gives 240 / 120 / 4 = 0.5 s; one dot makes it 0.75 s, two 1.125
    // s.
    double s = 240.0 / tempo_ / len;
    for (int i = 0; i < dots; ++i) s *= 1.5;
    return s;
  };
  auto note = [&](int number, int len, int dots) {
    const double whole = seconds(len, dots);
    if (number == 0) {
      tones.push_back({0, whole});
      return;
    }
    const double share = style_ == Style::Legato ? 1.0 : style_ == Style::Staccato ? 0.75 : 0.875;
    tones.push_back({NoteHertz(number), whole * share});
    if (share < 1.0) tones.push_back({0, whole * (1.0 - share)});
  };
  try {
    while (!in.Done()) {
      const char c = in.Next();
      if (c >= 'A' && c <= 'G') {
        static constexpr int kStep[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
        int step = kStep[c - 'A'];
        if (in.Take('+') || in.Take('#')) ++step;
        else if (in.Take('-')) --step;
        int n = octave_ * 12 + step + 1;
        // C- in octave 0 comes to 0, which note() would take as a rest, and B+ in octave 6 to 85;
        // the clamp holds them at 1 and 84.
        n = std::max(1, std::min(n, 84));
        int len = in.Number();
        if (len == -1) len = length_;
        else if (len < 1 || len > 64) in.Fail("a note's length must be 1 to 64");
        note(n, len, in.Dots());
      } else if (c == 'N') {
        const int n = in.Ranged(0, 84, "a note number");
        note(n, length_, in.Dots());
      } else if (c == 'O') {
        octave_ = in.Ranged(0, 6, "the octave");
      } else if (c == '<') {
        octave_ = std::max(octave_ - 1, 0);
      } else if (c == '>') {
        octave_ = std::min(octave_ + 1, 6);
      } else if (c == 'L') {
        length_ = in.Ranged(1, 64, "the length");
      } else if (c == 'T') {
        tempo_ = in.Ranged(32, 255, "the tempo");
      } else if (c == 'P') {
        const int len = in.Ranged(1, 64, "a pause");
        tones.push_back({0, seconds(len, in.Dots())});
      } else if (c == 'M') {
        if (in.Take('L')) style_ = Style::Legato;
        else if (in.Take('N')) style_ = Style::Normal;
        else if (in.Take('S')) style_ = Style::Staccato;
        else if (!in.Take('F') && !in.Take('B')) in.Fail("M must be followed by L, N, S, F or B");
      } else {
        in.Fail(std::string("unknown command '") + c + "'");
      }
    }
  } catch (const BadMusic&) {
    *this = saved;
    throw;
  }
  return tones;
}

}  // namespace gf
