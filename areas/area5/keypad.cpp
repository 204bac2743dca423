// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad beside the east hallway's door: six digits, then the verdict.
#include "areas/area5/area5_program.h"

namespace gf {

void Area5::KeypadDialog() {
  DrawFramedWindow(m, 26, 10, 54, 14, 7, "");
  m.PrintAt(12, 28, "ENTER ACCESS CODE:");
  m.Colour(15, 0);
  m.Print("      ");
  m.Locate(12, 46);
  m.Tell({.kind = MeaningKind::Line, .lines = {"ENTER ACCESS CODE:"}});
  // There is no zero on the pad and no way to correct or cancel: every
  // other key is ignored until six digits are in.
  KeypadDigits.clear();
  while (KeypadDigits.size() < kAccessCode.size()) {
    const Key k = m.WaitKey();
    if (k.size() != 1 || k[0] < '1' || k[0] > '9') continue;
    m.Print(k);
    KeypadDigits += k;
  }
  if (KeypadDigits == kAccessCode) {
    Reply("The door swings open.");
    s.KeypadDoor = 1;
    return;
  }
  Reply("ACCESS DENIED");
  if (s.KeypadDoor == 1) {
    Reply("The door swings shut.");
    s.KeypadDoor = 0;
  }
}

}  // namespace gf
