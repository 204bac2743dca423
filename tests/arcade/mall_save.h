// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A gfhike2.sgf whose slot 1, "Arcade run", is a game standing in mall3,
// outside the arcade: the real-terminal and real-window tests restore it
// and walk south.
#include <filesystem>
#include <fstream>

#include "launcher/save_codec.h"
#include "launcher/save_file.h"

namespace gf::test {

inline bool WriteMallSave(const std::filesystem::path& folder) {
  GameState s;
  s.CurrentRoom = "mall3";
  s.CurrentArea = "gfar3";
  s.Score = 40;
  s.ItemCount = 2;
  const auto record = EncodeRecord(s);
  if (!record) return false;
  SaveFile file;
  file.names[0] = "Arcade run";
  PutRecord(file, 1, *record);
  std::ofstream out(folder / kSaveFileName, std::ios::binary);
  out << FormatSaveFile(file);
  return static_cast<bool>(out);
}

}  // namespace gf::test
