// SPDX-License-Identifier: GPL-3.0-or-later
// Test tool: writes the mall game's gfhike2.sgf (see mall_save.h).
//
//   mall_save FOLDER
#include <cstdio>

#include "tests/arcade/mall_save.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mall_save FOLDER\n");
    return 2;
  }
  return gf::test::WriteMallSave(argv[1]) ? 0 : 1;
}
