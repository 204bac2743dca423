// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#ifndef GFHIKE_VERSION
// Turns the environment and the command line into one Options, and holds the help and version
// texts. ParseOptions reads the variables first, so an argument can replace what they set. It then
// walks the arguments in order and stops at the first wrong one, with `error` filled in for the
// caller to print; the fields set before that stay as they were.
#define GFHIKE_VERSION "0"
#endif

namespace gf {

namespace {
// A file name after `name` ("--name FILE" or "--name=FILE"); empty, with
// `error` set, when it is missing. A name beginning with "-" is another
// option forgotten its file (`--transcript --plain`), never taken as a
// file; such a file is written "--name=./-file".
std::string FileArgument(const std::string& name, const std::vector<std::string>& args, std::size_t& i,
                         std::string& error) {
  // The caller has matched args[i] with Names, so it is either `name` itself or `name` followed by
  // "=".
  const std::string& a = args[i];
  std::string file;
  if (a == name) {
    // Moving `i` on keeps the loop in ParseOptions from reading the file as an argument of its
    // own; as the last argument, the option leaves `file` empty.
    if (i + 1 < args.size()) file = args[++i];
  } else {
    // For "--replay=a.txt" the name is 8 long, so the file starts at 9, past the "=".
    file = a.substr(name.size() + 1);
  }
  if (file.empty()) error = name + " needs a file name (try --help)";
  else if (file.starts_with("-"))
    error = name + " needs a file name, not '" + file + "' (a file whose name begins with - is " + name + "=./" + file + ")";
  return file;
}

// The "=" is part of the match, so "--replayed" is not taken for "--replay".
bool Names(const std::string& arg, const std::string& name) { return arg == name || arg.starts_with(name + "="); }
}  // namespace

Options ParseOptions(const std::vector<std::string>& args, const char* (*env)(const char*)) {
  Options o;
  if (const char* file = env("GFHIKE_TRANSCRIPT"); file && *file) o.transcript = file;
  // Just "1" turns these two on; "0", "yes" or an empty value leaves them off.
  if (const char* pause = env("GFHIKE_PAUSE"); pause && std::string(pause) == "1") o.pause = true;
  if (const char* speak = env("GFHIKE_SPEAK"); speak && std::string(speak) == "1") o.speak = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // The loop goes on after this, so a wrong argument further along still sets `error`.
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--pause") {
      o.pause = true;
    } else if (a == "--speak") {
      o.speak = true;
    } else if (a == "--plain" || a == "--window" || a == "--terminal") {
      // the display: ChooseDisplay's business
    } else if (Names(a, "--transcript") || Names(a, "--replay")) {
      const bool transcript = Names(a, "--transcript");
      const std::string file = FileArgument(transcript ? "--transcript" : "--replay", args, i, o.error);
      // `error` was empty before the call, as the loop returns as soon as it is set; text in it
      // now comes from FileArgument.
      if (!o.error.empty()) return o;
      (transcript ? o.transcript : o.replay) = file;
    } else {
      o.error = (a.starts_with("-") ? "unknown option " : "unexpected argument ") + std::string("'") + a + "' (try --help)";
      return o;
    }
  }
  return o;
}

std::string HelpText() {
  return "Usage: gfhike2 [--terminal | --window | --plain [--pause]] [--speak]\n"
         "       [--transcript FILE]   or: gfhike2 --replay TRANSCRIPT [--transcript FILE]\n"
         "Goofhike II - Beyond Hamletopolis!, a comic text adventure.\n"
         "  --terminal, --window  this terminal or a window (the terminal when run in one)\n"
         "  --plain [--pause]  plain text, lines out and in; --pause: [more] after boxes\n"
         "  --speak            read aloud (speech-dispatcher); boxes go on by themselves\n"
         "  --transcript FILE  append what is seen and typed to FILE\n"
         "  --replay FILE      play a transcript's game again, as plain text\n"
         "  --help, --version  this text; the version and the licence\n"
         "Settings: GFHIKE_SEED=N (dice), GFHIKE_WIPE=0, GFHIKE_PALETTE=0, GFHIKE_PAUSE=1,\n"
         "GFHIKE_SPEAK=1, GFHIKE_DISPLAY=window|terminal|plain, GFHIKE_TRANSCRIPT=FILE,\n"
         "ESCDELAY=MS. Files go to GFHIKE_DIR, else to this folder if it holds the game's\n"
         "files, else saves to $XDG_DATA_HOME/gfhike2 (~/.local/share/gfhike2), F-keys\n"
         "and speed to $XDG_CONFIG_HOME/gfhike2 (~/.config/gfhike2). More in gfhike2(6).\n"
         "Found a bug? Mail its transcript (--transcript FILE; --replay FILE plays it\n"
         "again) to <gfhike2@nitwitware.invalid>.\n";
}

// The std::string in front makes each + an append; GFHIKE_VERSION must therefore be something a
// string can append, such as a quoted literal.
std::string VersionText() {
  return std::string("gfhike2 (Goofhike II) ") + GFHIKE_VERSION + "\n" +
         "Copyright (C) 2026 The Goofhike II developers\n"
         "Licence GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace gf
