#pragma once
// The plain-text front end (--plain), for screen readers, braille
// displays, dumb terminals and scripts: at every wait for input it prints
// the text that newly appeared on the screen, and it reads standard input
// a line at a time. At the line editor the line is the line; where the game
// waits for one key, the line's first character is the key, a name in
// brackets gives the others ("[enter]", "[esc]", "[up]", "[f1]" ...), an
// empty line is Enter, and while a menu shows, its item's number chooses
// it. The end of input ends the game in order.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "platform/front_end.h"

namespace gf {

struct PlainStreams {
  int input = 0;                 // a file descriptor, read a line at a time
  std::FILE* output = stdout;    // the lines the player reads
  // Also gets every line told, and each input line as "> line".
  std::function<void(const std::string&)> transcript;
};

std::unique_ptr<FrontEnd> MakePlainFrontEnd(PlainStreams streams = {});

}  // namespace gf
