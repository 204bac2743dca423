/*
 * Builds the tunnel sentence by counting down the exits still to be named, so that the number left
 * after a word decides whether a comma, "and" or the full stop follows it.
 */
#include "areas/area2/exit_sentence.h"

#include <array>
#include <utility>

namespace gf::area2 {

std::string ExitSentence(const GridExits& open) {
  int toCome = open.CompassCount();
  std::string sentence = toCome == 1 ? "     The only exit is to the " : "     There are tunnels to the ";
  const std::array<std::pair<bool, const char*>, 4> order = {{
      {open.north, "north"}, {open.south, "south"}, {open.east, "east"}, {open.west, "west"}}};
  for (const auto& [isOpen, word] : order) {
    if (!isOpen) continue;
    --toCome;
    sentence += word;
    // With south, east and west open the count starts at 3: "south" leaves 2 and takes ", ",
    // "east" leaves 1 and takes " and ", "west" leaves 0 and takes ".".
    sentence += toCome >= 2 ? ", " : toCome == 1 ? " and " : ".";
  }
  return sentence;
}

}  // namespace gf::area2
