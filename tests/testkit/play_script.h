// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted play: a path through the game as one small text file.
//
//   # a comment
//   set CurrentRoom="plane" Seat=0 Score=0     state before the program starts
//   > get seat                                 a typed command (and Enter)
//   = Got it!                                  the next message box (a key closes it)
//   key Enter                                  a raw key: a character, or Enter, Esc,
//                                              Space, Up, Down, Left, Right, F1..F10
//   ? Seat=1 ItemCount=5                       state when the game next asks for a key
//   @ 8 36 [Aboard Plane]                      screen text at row, column, likewise
//   end gfar2.dat                              how the program ended: a hand-over
//                                              target, or "-" when the script ran out
//   seed 338                                   the program's random seed (default: the folder's)
//   rng 4 0 2                                  the results of the program's next whole-number
//                                              random draws, in order (then the seed's numbers
//                                              go on); a draw outside the range drawn fails
//   program gfar2.dat                          the program to run (default: the folder's)
//   chain                                      run the whole chain of programs through the
//                                              runner, from that program on
//   in gfar2.dat                               (chained) what follows happens in the next
//                                              program started, which must be this one; its
//                                              "rng" lines are that start's draws
//
// A play file is UTF-8: letters of the PC's character set ("ñ") stand for
// their code page 437 bytes. Every "=" line is a message box, in order;
// the script fails when the game shows boxes the script does not list, or
// misses one it does.
#include <cstdint>
#include <string>
#include <vector>

namespace gf::test {

struct PlayOutcome {
  std::vector<std::string> failures;  // empty: the script passed
  std::vector<std::string> messages;  // every box the game showed
  std::string ended;                  // hand-over target, "-" or "(end)"
};

// Runs `program` (e.g. "gfar1.dat") over the script, with the script's
// seed or else `defaultSeed`.
PlayOutcome RunPlayScript(const std::string& script, std::string program, std::uint32_t defaultSeed = 1);

// Reads a play script file.
std::string ReadPlayFile(const std::string& path);

// The *.play files of a folder, sorted, and a test name for each.
std::vector<std::string> PlayFiles(const std::string& folder);
std::string PlayTestName(const std::string& file);

}  // namespace gf::test
