// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_choice.h"

namespace gf {

// Settles the display in three tiers: the last display option in `args`, else a non-empty
// variable, else a guess from the two flags.
DisplayChoice ChooseDisplay(const std::vector<std::string>& args, const char* displayVariable, bool fromTerminal,
                            bool haveWindowSystem) {
  DisplayChoice c;
  std::optional<Display> asked;
  for (const std::string& a : args) {
    if (a == "--window") asked = Display::Window;
    else if (a == "--terminal") asked = Display::Terminal;
    else if (a == "--plain") asked = Display::Plain;
  }
  // An option hides the variable altogether, so a misspelt value is an error only when no option
  // was given.
  if (!asked && displayVariable && *displayVariable) {
    const std::string v = displayVariable;
    if (v == "window") asked = Display::Window;
    else if (v == "terminal") asked = Display::Terminal;
    else if (v == "plain") asked = Display::Plain;
    else c.error = "GFHIKE_DISPLAY is \"" + v + "\"; it may be \"window\", \"terminal\" or \"plain\"";
  }
  if (asked) {
    c.display = *asked;
  } else {
    c.display = fromTerminal || !haveWindowSystem ? Display::Terminal : Display::Window;
  }
  // Even a window asked for by name may give way here.
  c.fallBackToTerminal = c.display == Display::Window && fromTerminal;
  return c;
}

}  // namespace gf
