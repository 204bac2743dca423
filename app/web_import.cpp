// SPDX-License-Identifier: GPL-3.0-or-later
// The page's "Import saves" asks the game whether it would read each file
// the player brought back (see saves_transfer.js). Called while the game
// waits for a key; it only reads, so it never waits itself.
#include <emscripten.h>

#include <string>

#include "app/saved_files_check.h"

EM_JS(int, gf_web_import_length, (), { return Module.gfImporting.bytes.length; });
EM_JS(void, gf_web_import_copy, (char* name, char* into), {
  stringToUTF8(Module.gfImporting.name, name, 64);
  HEAPU8.set(Module.gfImporting.bytes, into);
});
EM_JS(void, gf_web_import_answer, (const char* complaint), { Module.gfImporting.complaint = UTF8ToString(complaint); });

extern "C" EMSCRIPTEN_KEEPALIVE void gf_web_check_import() {
  std::string name(64, '\0');
  std::string bytes(static_cast<std::size_t>(gf_web_import_length()), '\0');
  gf_web_import_copy(name.data(), bytes.data());
  name.resize(name.find('\0'));
  gf_web_import_answer(gf::SavedFileComplaint(name, bytes).c_str());
}
