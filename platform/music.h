// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PC speaker's tones and BASIC's music macro language, turned into timed
// tones in pure code; a front end only plays them.
//
// Notes A-G (with "+" or "#" sharp, "-" flat, a length such as "C8", dots
// lengthening by half each), "N0"-"N84" by number, "O0"-"O6" octave (octave
// 3 starts at middle C, so O3A is 440 Hz) and "<" ">" a step down or up,
// "L1"-"L64" the note length, "T32"-"T255" quarter notes a minute, "P1"-"P64"
// pauses, "ML" legato (the whole length sounds), "MN" normal (7/8 sounds,
// the rest is silence), "MS" staccato (3/4). "MF" and "MB" are accepted and
// ignored: music always plays in the foreground here. Blanks are skipped.
// Octave, length, tempo and style carry on from one string to the next, as
// in BASIC, so a tune may be played a note at a time.
#include <stdexcept>
#include <string_view>
#include <vector>

namespace gf {

// The clock the speaker's lengths are counted in: 18.2 ticks a second.
inline constexpr double kTicksPerSecond = 18.2;

struct Tone {
  double hertz = 0;    // 0: silence
  double seconds = 0;
  bool operator==(const Tone&) const = default;
};

// A music string that the player cannot read; the message names the place.
struct BadMusic : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

class MusicPlayer {
 public:
  // The tones of one string, a note's silent part as a tone of 0 Hz.
  // Throws BadMusic, leaving the player's settings as they were.
  std::vector<Tone> Parse(std::string_view macro);

  int Octave() const { return octave_; }
  int Length() const { return length_; }
  int Tempo() const { return tempo_; }

 private:
  enum class Style { Normal, Legato, Staccato };
  int octave_ = 4;
  int length_ = 4;
  int tempo_ = 120;
  Style style_ = Style::Normal;
};

// The frequency of note n (1-84; 1 is C of octave 0, 37 middle C).
double NoteHertz(int n);

}  // namespace gf
