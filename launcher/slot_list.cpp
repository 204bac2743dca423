// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/slot_list.h"

#include "engine/screen/screen_helpers.h"
#include "platform/machine.h"
#include "state/number_form.h"

namespace gf {

namespace {
constexpr int kMarkColumn = 12;
constexpr int kFirstSlotRow = 7;  // slot n is on row n + 6
constexpr std::size_t kNameCells = 51;  // columns 18 to 68, inside the frame

const char* TitleOf(SlotListMode mode) { return mode == SlotListMode::Save ? "Save Game" : "Restore Game"; }
const char* PromptOf(SlotListMode mode) {
  return mode == SlotListMode::Save ? "Select save game number" : "Select load game number";
}
}  // namespace

void DrawSlotList(Machine& m, SlotListMode mode, const SlotNames& names) {
  DrawFramedWindow(m, 10, 5, 70, 19, 6, TitleOf(mode), TitleColumn::Launcher);
  // Slot 3 is drawn on row 9 as " 3 -" from column 14, which puts its name at column 18. Longer
  // names are cut to stay inside the frame.
  for (int n = 1; n <= kSaveSlots; ++n)
    m.PrintAt(n + 6, 14, NumberText(static_cast<float>(n)) + " -" + names[n - 1].substr(0, kNameCells));
}

std::optional<int> ChooseSlot(Machine& m, SlotListMode mode, const SlotNames& names, int startSlot) {
  DrawSlotList(m, mode, names);
  m.PrintAt(17, 29, PromptOf(mode));
  // startSlot must be 1 to 9: slot 1 gives row 7 and slot 9 row 15, the bounds the selector gets
  // below.
  const int start = startSlot + 6;
  m.PrintAt(start, kMarkColumn, std::string(1, cp437::kMenuMark));
  MenuText text{.title = std::string(TitleOf(mode)) + " - " + PromptOf(mode)};
  // Free slots keep an entry too, so the items match the rows one for one.
  for (const std::string& name : names) text.items.push_back(name.empty() ? "(empty)" : name.substr(0, kNameCells));
  const MenuChoice choice = RunMenuSelector(m, text, kMarkColumn, kFirstSlotRow, kFirstSlotRow + kSaveSlots - 1, start);
  if (choice.Escaped()) return std::nullopt;
  // Undoes the row offset: row 9 is slot 3 again.
  return choice.row - 6;
}

int StartSlotFor(const SlotNames& names, const std::string& saveName) {
  // Without this an empty name would match the first free slot instead of falling back to slot 1.
  if (saveName.empty()) return 1;
  for (int n = 1; n <= kSaveSlots; ++n)
    if (names[n - 1] == saveName) return n;
  return 1;
}

}  // namespace gf
