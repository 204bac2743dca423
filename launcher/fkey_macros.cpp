// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/fkey_macros.h"

#include <vector>

#include "engine/screen/screen_helpers.h"
#include "files/file_store.h"
#include "files/text_lines.h"
#include "launcher/launcher_texts.h"
#include "platform/machine.h"

namespace gf {

// Keeps the ten function-key strings in step between memory, the macro file and the machine.
// Loading reads the file up to a byte limit, lays its lines over the defaults, or takes the
// defaults alone when the read is not Ok. It then assigns the keys and returns the same array, so
// the caller's copy matches what the keys type. Formatting is the way back and changes nothing but
// the final Enter.
Macros DefaultMacros() {
  return {MakeMacro("look", true), MakeMacro("inventory", true), MakeMacro("get", false),
          MakeMacro("n", true),    MakeMacro("s", true),         MakeMacro("e", true),
          MakeMacro("w", true),    MakeMacro("look at", false),  MakeMacro("give", false),
          MakeMacro("menu", true)};
}

std::string MakeMacro(std::string_view command, bool autoEnter) {
  return std::string(command) + (autoEnter ? kAutoEnter : ' ');
}

Macros ParseMacroFile(std::string_view bytes) {
  Macros macros = DefaultMacros();
  const std::vector<std::string> lines = SplitLines(bytes);
  for (std::size_t n = 0; n < macros.size() && n < lines.size(); ++n) {
    std::string field = ReadField(lines[n]);
    // The marker is taken off before the filter below, which would drop code 1 as a control
    // character. A command that is cut short still keeps its Enter this way.
    const bool autoEnter = !field.empty() && field.back() == kAutoEnterInFile;
    if (autoEnter) field.pop_back();
    // Only what the editor could have typed: a damaged file must not give a
    // key a megabyte to type or characters that move the cursor.
    std::string command;
    for (char ch : field) {
      const auto c = static_cast<unsigned char>(ch);
      if (c >= 32 && c != 127) command.push_back(ch);
      // Tested after the push, so the 19th character is kept. Blanks count too, since trimming
      // comes later.
      if (command.size() == static_cast<std::size_t>(kMacroCommandMax)) break;
    }
    // A line with no usable text still replaces the default: without the marker, the key types a
    // lone blank.
    macros[n] = MakeMacro(TrimBlanks(command), autoEnter);
  }
  return macros;
}

std::string FormatMacroFile(const Macros& macros) {
  std::vector<std::string> lines;
  for (std::string text : macros) {
    // `text` is a copy, so the caller's macros keep code 13.
    if (!text.empty() && text.back() == kAutoEnter) text.back() = kAutoEnterInFile;
    lines.push_back(text);
  }
  return JoinLines(lines);
}

void AssignMacros(Machine& m, const Macros& macros) {
  for (int n = 1; n <= kFunctionKeys; ++n) m.SetFunctionKey(n, macros[n - 1]);
}

Macros LoadMacros(Machine& m, const FileStore& files) {
  const FileRead read = files.Read(kMacroFileName, kMacroFileLimit);
  if (read.status == FileRead::Status::Failed)
    ShowMessage(m, launcher_text::WithReason("Can't read fkeys.gf2", read.reason, launcher_text::kMacrosUnreadableJoke));
  const Macros macros = read.Ok() ? ParseMacroFile(read.bytes) : DefaultMacros();
  AssignMacros(m, macros);
  return macros;
}

}  // namespace gf
