#include "app/options.h"

#ifndef GFHIKE_VERSION
#define GFHIKE_VERSION "0"
#endif

namespace gf {

Options ParseOptions(const std::vector<std::string>& args, const char* (*env)(const char*)) {
  Options o;
  if (const char* file = env("GFHIKE_TRANSCRIPT"); file && *file) o.transcript = file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--plain" || a == "--window" || a == "--terminal") {
      // the display: ChooseDisplay's business
    } else if (a == "--transcript" || a.starts_with("--transcript=")) {
      std::string file;
      if (a == "--transcript") {
        if (i + 1 == args.size()) {
          o.error = "--transcript needs a file name (try --help)";
          return o;
        }
        file = args[++i];
      } else {
        file = a.substr(sizeof("--transcript=") - 1);
      }
      if (file.empty()) {
        o.error = "--transcript needs a file name (try --help)";
        return o;
      }
      o.transcript = file;
    } else {
      o.error = (a.starts_with("-") ? "unknown option " : "unexpected argument ") + std::string("'") + a + "' (try --help)";
      return o;
    }
  }
  return o;
}

std::string HelpText() {
  return "Usage: gfhike2 [--terminal | --window | --plain] [--transcript FILE]\n"
         "Goofhike II - Beyond Hamletopolis!, a comic text adventure.\n"
         "  --terminal, --window  this terminal, or a window of its own (the default\n"
         "                        is the terminal when started from one)\n"
         "  --plain            plain text: lines out, lines in (screen readers, scripts)\n"
         "  --transcript FILE  append what is seen and typed to FILE\n"
         "  --help, --version  this text; the version\n"
         "Settings: GFHIKE_SEED=N fixes the dice, GFHIKE_WIPE=0 draws without the wipe,\n"
         "GFHIKE_PALETTE=0 keeps the terminal's colours, GFHIKE_DISPLAY=window|terminal|\n"
         "plain, GFHIKE_TRANSCRIPT=FILE, GFHIKE_BLOCKS=half|quadrants|sextants|braille\n"
         "draws the arcade in a terminal with those blocks. Saves go to GFHIKE_DIR, else\n"
         "to this folder when it holds the game's files, else to $XDG_DATA_HOME/gfhike2\n"
         "(~/.local/share).\n";
}

std::string VersionText() { return std::string("gfhike2 (Goofhike II) ") + GFHIKE_VERSION + "\n"; }

}  // namespace gf
