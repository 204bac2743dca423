// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/fkey_setup.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/screen/screen_helpers.h"
#include "files/text_lines.h"
#include "launcher/launcher_context.h"
#include "launcher/launcher_texts.h"
#include "platform/machine.h"
#include "state/number_form.h"

namespace gf {

namespace {
constexpr int kEntryWidth = 69;  // columns 6 to 74
constexpr int kEntryEnd = 74;
constexpr char kEnterShown = 27;  // Enter shows as the key line's arrow

std::string Shown(std::string macro) {
  if (!macro.empty() && macro.back() == kAutoEnter) macro.back() = kEnterShown;
  return macro;
}

// The list of keys; meanwhile each key types its own number, so pressing
// it picks it.
void DrawEditor(LauncherContext& c) {
  Machine& m = c.m;
  DrawFramedWindow(m, 16, 3, 64, 19, 6, "F-Key Setup", TitleColumn::Launcher);
  m.Colour(15, 6);
  std::vector<std::string> told;
  for (int n = 1; n <= 9; ++n) {
    m.SetFunctionKey(n, NumberText(static_cast<float>(n)));
    told.push_back("F" + std::to_string(n) + ": " + Shown(c.macros[n - 1]));
    m.PrintAt(4 + n, 33, told.back());
  }
  m.SetFunctionKey(10, "0");
  told.push_back("F10: " + Shown(c.macros[9]));
  m.PrintAt(14, 33, told.back());
  TellText(m, MeaningKind::Window, "F-Key Setup", std::move(told));
  constexpr const char* kPick = "Press the F-key you want to change (F1-F10)";
  constexpr const char* kLeave = "Press <ESC> to return to menu.";
  m.PrintAt(16, 19, kPick);
  m.PrintAt(17, 25, kLeave);
  // Each key and its number answer, and Esc.
  Meaning pick{.kind = MeaningKind::Question, .lines = {kPick, kLeave}, .answers = {keys::kEsc}};
  for (int n = 1; n <= 10; ++n) pick.answers.insert(pick.answers.end(), {keys::F(n), std::to_string(n % 10)});
  m.Tell(pick);
}

// 1-10 for the key picked, nullopt on Esc.
std::optional<int> PickKey(Machine& m) {
  for (;;) {
    const Key k = m.WaitKey();
    if (k == keys::kEsc) return std::nullopt;
    if (k.size() == 1 && k[0] >= '0' && k[0] <= '9') return k[0] == '0' ? 10 : k[0] - '0';
  }
}

// The command typed; nullopt when Esc on the empty entry keeps the old one.
std::optional<std::string> ReadCommand(Machine& m, int key) {
  for (;;) {
    DrawFramedWindow(m, 4, 10, 77, 14, 1, "", TitleColumn::Launcher);
    m.Colour(15, 0);
    m.PrintAt(12, 6, std::string(kEntryWidth, ' '));
    m.Colour(15, 1);
    const std::string prompt = "Enter new command for F" + std::to_string(key) + ":";
    m.PrintAt(12, 6, prompt + " ");
    TellText(m, MeaningKind::Window, "", {prompt});
    m.Colour(15, 0);
    const int width = kEntryEnd - m.Screen().Col() + 1;
    const std::optional<std::string> line = m.ReadLineOrEsc("", {.width = width, .recall = Machine::Recall::None});
    if (!line) return std::nullopt;
    if (line->find(',') == std::string::npos) return TrimBlanks(*line);
    ShowMessage(m, launcher_text::kNoCommas);
  }
}

bool AskAutoEnter(Machine& m) {
  DrawFramedWindow(m, 18, 10, 62, 14, 3, "", TitleColumn::Launcher);
  constexpr const char* kAutoEnter = "Add automatic ENTER to this F-key (Y/N)?";
  m.PrintAt(12, 20, kAutoEnter);
  return AskYesNo(m, kAutoEnter);
}

// The keys changed here go into the file as it stands now, so a key another
// copy of the game changed meanwhile keeps its change.
void SaveAndReload(LauncherContext& c, const std::array<bool, kFunctionKeys>& changed) {
  const FileStore::Outcome outcome = c.settings.Update(kMacroFileName, [&](const FileRead& now) {
    Macros macros = now.Ok() ? ParseMacroFile(now.bytes) : DefaultMacros();
    for (int n = 0; n < kFunctionKeys; ++n)
      if (changed[n]) macros[n] = c.macros[n];
    return std::optional<std::string>(FormatMacroFile(macros));
  });
  if (outcome != FileStore::Outcome::Written) {
    // The keys still get the edited commands; only the file is behind.
    ShowMessage(c.m, launcher_text::kMacrosUnwritable);
    AssignMacros(c.m, c.macros);
  } else {
    c.macros = LoadMacros(c.m, c.settings);
  }
  c.m.ShowKeyLine(false);
}
}  // namespace

void SetUpFKeys(LauncherContext& c) {
  std::array<bool, kFunctionKeys> changed{};
  for (;;) {
    DrawEditor(c);
    const std::optional<int> key = PickKey(c.m);
    if (!key) break;
    const std::optional<std::string> command = ReadCommand(c.m, *key);
    if (!command) continue;
    if (static_cast<int>(command->size()) > kMacroCommandMax) {
      ShowMessage(c.m, "F-key commands must be less than 20 characters!");
      continue;
    }
    c.macros[*key - 1] = MakeMacro(*command, AskAutoEnter(c.m));
    changed[*key - 1] = true;
  }
  SaveAndReload(c, changed);
}

}  // namespace gf
