// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which display the game opens: `--window` / `--terminal` / `--plain`, else
// GFHIKE_DISPLAY=window|terminal|plain, else the terminal when started from
// one and the window when there is a display to open it on.
#include <optional>
#include <string>
#include <vector>

namespace gf {

enum class Display { Terminal, Window, Plain };

struct DisplayChoice {
  Display display = Display::Terminal;
  bool fallBackToTerminal = false;  // a window that cannot open gives way to the terminal
  std::string error;                // a bad GFHIKE_DISPLAY: said in one line, and the game does not start
};

// `args` are the command line without the program's name; other options
// are left to whoever reads them.
DisplayChoice ChooseDisplay(const std::vector<std::string>& args, const char* displayVariable, bool fromTerminal,
                            bool haveWindowSystem);

}  // namespace gf
