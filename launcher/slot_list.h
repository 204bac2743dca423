// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of nine save slots that both the save and the restore screen show.
#include <array>
#include <optional>
#include <string>

#include "launcher/save_file.h"

namespace gf {

class Machine;

enum class SlotListMode { Save, Restore };

using SlotNames = std::array<std::string, kSaveSlots>;

// The window and the numbered names.
void DrawSlotList(Machine& m, SlotListMode mode, const SlotNames& names);

// Draws the list with its prompt and lets the player pick a slot (1-9),
// starting on `startSlot`; nullopt on Esc.
std::optional<int> ChooseSlot(Machine& m, SlotListMode mode, const SlotNames& names, int startSlot);

// The slot the save screen starts on: the first one named `saveName`, else 1.
int StartSlotFor(const SlotNames& names, const std::string& saveName);

}  // namespace gf
