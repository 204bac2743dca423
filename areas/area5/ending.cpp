// SPDX-License-Identifier: GPL-3.0-or-later
// After the villain falls: the epilogue, the final score, and the cast
// list fading in and out on a black screen. Then the game is over.
#include "areas/area5/area5_program.h"
#include "platform/machine.h"
#include "state/number_form.h"

namespace gf {

namespace {
// The pause between two shades of a fading line, in the platform's loop
// units: as long as the count to 15000 the fades were made with.
constexpr double kFadeStep = 15000;
constexpr double kCreditSeconds = 4;
// Keys hammered during the last fight must not close the epilogue unread.
constexpr int kEpilogueKeysDropped = 97;

std::string Glyph(int code) { return std::string(1, static_cast<char>(code)); }
}  // namespace

std::vector<std::string> CreditLines() {
  return {
      "-Cast of Characters-",
      "Ascii Characters 65-122 as The Alphabet",
      "Ascii Characters 48-57 as The Numbers",
      "Characters 184 (" + Glyph(184) + "), 190(" + Glyph(190) + "), 212(" + Glyph(212) + "), and 213(" + Glyph(213) +
          ") as The Border",
      "Featuring Character 176 (" + Glyph(176) + ") as The Background",
      "And Introducing Characters 48h and 50h as the Keypad Scan Codes",
      "-Credits-",
      "Everything by The Chief Nitwit, Because Nobody Else Would Touch It",
      "The Name `Hamletopolis' Borrowed From a Friend, Who Still Wants It Back",
      "The World's Largest Nun Was Lifted From a Stand-Up Act.  She Forgives Us.",
      "Lance Sparkwood Was Created by His Parents, Who Have Asked Not to Be Credited",
      "God appears courtesy of The Almighty Enterprises, inc.",
      "No ABC sitcom actors were harmed in the making of this game.",
      "Neither were any animals, monsters, or fast food restaurant employees.",
      "Sadly, the Pop Star in the Ambulance Is Expected to Make a Full Recovery.",
      "R.I.P. Atari",
      "Special Thanks to Lance Sparkwood's Eleven Lawyers for Not Suing.  Yet.",
      "A Nitwitware Production",
      "Now go find something else to do.",
  };
}

void Area5::Ending() {
  m.ShowKeyLine(false);
  // The last fight's points came after the backdrop was drawn.
  DrawScoreBar(m, s.Score);
  DrawFramedWindow(m, 4, 4, 77, 19, 1, "Epilogue");
  const char* const epilogue[] = {
      "     The taxi driver drops you off at a bus station, and you catch",
      "the first bus home.  With no giraffes on board, you're sure the",
      "trip will be completely uneventful.",
      "",
      "     Out of the bus window you see a troll beating the stuffing out",
      "of the hot-dog-stand worker, who is still clutching his banner.  A",
      "little further on, a famous pop singer is carried into an ambulance,",
      "and a huge crowd marches past chanting `Chief Nitwit for President!'",
      "You lie back in your seat, glad that this adventure is finally over,",
      "and try to get some sleep.",
  };
  int row = 6;
  for (const char* line : epilogue) m.PrintAt(row++, 6, line);
  m.PrintAt(17, 37, "THE END");
  std::vector<std::string> told(std::begin(epilogue), std::end(epilogue));
  told.emplace_back("THE END");
  TellText(m, MeaningKind::Box, "", std::move(told));
  m.DiscardKeys(kEpilogueKeysDropped);
  m.WaitKey();

  Reply("Your Score:" + NumberText(s.Score) + " out of a possible 300.");
  if (s.Score == 300) Reply("Whoah!  You don't suck at this game, do you?");

  m.Colour(15, 0);
  m.Cls();
  for (const std::string& line : CreditLines()) {
    FadeInLine(line);
    CreditPause();
    FadeOutLine(line);
  }
  m.Colour(15);
  throw EndGame{};
}

namespace {
int CreditColumn(std::string_view text) { return 40 - static_cast<int>(text.size()) / 2; }
}  // namespace

void Area5::FadeInLine(std::string_view text) {
  m.PrintAt(12, 1, std::string(79, ' '));
  for (int shade : {8, 7}) {
    m.Colour(shade);
    m.PrintAt(12, CreditColumn(text), text);
    m.Delay(kFadeStep);
  }
  m.Colour(15);
  m.PrintAt(12, CreditColumn(text), text);
}

void Area5::FadeOutLine(std::string_view text) {
  for (int shade : {7, 8}) {
    m.Colour(shade);
    m.PrintAt(12, CreditColumn(text), text);
    m.Delay(kFadeStep);
  }
  m.Colour(0);
  m.PrintAt(12, CreditColumn(text), text);
}

// A key ends the wait early and is used up; the fades are never shortened.
void Area5::CreditPause() { m.WaitKeyFor(kCreditSeconds); }

}  // namespace gf
