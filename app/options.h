// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line and the settings it can stand for.
#include <optional>
#include <string>
#include <vector>

namespace gf {

// The display options (--window, --terminal, --plain) are read by
// ChooseDisplay (display_choice.h); here they are only known.
struct Options {
  std::optional<std::string> transcript;  // --transcript FILE or GFHIKE_TRANSCRIPT
  std::optional<std::string> replay;      // --replay TRANSCRIPT: plays its input again, as plain text
  bool pause = false;                     // --pause or GFHIKE_PAUSE=1: plain text stops after each box
  bool speak = false;                     // --speak or GFHIKE_SPEAK=1: read aloud through speech-dispatcher
  bool help = false;
  bool version = false;
  std::string error;  // one line for the player when the command line is wrong
};

// `args` without the program name; `env` looks a variable up (nullptr when unset).
Options ParseOptions(const std::vector<std::string>& args, const char* (*env)(const char*));

std::string HelpText();
std::string VersionText();

}  // namespace gf
