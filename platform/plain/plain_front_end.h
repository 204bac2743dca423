// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain-text front end (--plain), for screen readers, braille
// displays, dumb terminals and scripts. It prints what the screen helpers
// tell it the screen means (meaning.h), never the cells, and reads
// standard input a line at a time, each line asked for with "> ":
//  - at a command, the line is the command; at a line to type, the line;
//  - a question takes one of its keys, a menu its item's number or name;
//    another line gets one line saying what is expected and is asked again;
//  - a box that only waits for a key takes no line: its text is printed and
//    the game goes on (with `pause`, "[more]" waits for a line first), and
//    a long text is printed whole (with `pause`, page by page);
//  - anywhere else the line's first character is the key, an empty line is
//    Enter, and "[enter]", "[esc]", "[up]", "[f1]" ... name the other keys
//    (everywhere: "[f1]" at a command presses F1).
// No line is read but where the game waits for the player, so a line typed
// ahead waits for its prompt. The end of input ends the game in order.
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/front_end.h"
#include "platform/plain/transcript.h"

namespace gf {

struct PlainStreams {
  int input = 0;               // a file descriptor, read a line at a time
  std::FILE* output = stdout;  // the lines the player reads
  // Print each line read after its prompt, as a terminal's echo would
  // (for input that is not a terminal), so the output reads as a session.
  bool echo = false;
  // --pause: a stop after each box and page, "[more]".
  bool pause = false;
  // Lines to play instead of `input` (a replayed transcript).
  std::optional<std::vector<std::string>> script = {};
  // Also gets every line printed and every line read (as "> line"); when
  // it stops, one line says so.
  TranscriptFile* transcript = nullptr;
  // Gets the same lines as the transcript (the speech of --speak).
  std::function<void(const std::string&)> listener = {};
};

std::unique_ptr<FrontEnd> MakePlainFrontEnd(PlainStreams streams = {});

}  // namespace gf
