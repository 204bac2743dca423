// SPDX-License-Identifier: GPL-3.0-or-later
// Writes gfhike2.sgf into the current folder with one slot, "at the
// villain": a game that has come through every area and stands before the
// last fight with the flotation seat among the couch cushions, 224 points
// in. The real-terminal test restores it from the title menu and plays on
// to the credits.
#include <cstdio>
#include <fstream>

#include "launcher/save_codec.h"
#include "launcher/save_file.h"

int main() {
  gf::GameState s;
  s.CurrentArea = "gfar5";
  s.CurrentRoom = "lancefight";
  s.CrashCountdown = -4;
  s.Score = 224;
  s.Salmon = 1;
  s.Cushion = 1;
  s.Seat = 2;
  s.Parrot = 2;
  s.Key = 3;
  s.KeypadDoor = 1;
  s.GiraffeState = 1;
  s.GiraffeRecognised = 2;
  s.GridX = 5;
  s.ItemCount = 2;
  const auto record = gf::EncodeRecord(s);
  if (!record) return 1;
  gf::SaveFile file;
  file.names[0] = "at the villain";
  gf::PutRecord(file, 1, *record);
  std::ofstream out(gf::kSaveFileName, std::ios::binary);
  out << gf::FormatSaveFile(file);
  return out ? 0 : 1;
}
