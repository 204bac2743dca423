// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/save_screens.h"

#include <optional>
#include <string>

#include "engine/screen/screen_helpers.h"
#include "launcher/launcher_context.h"
#include "launcher/launcher_texts.h"
#include "launcher/save_codec.h"
#include "launcher/save_file.h"
#include "launcher/slot_list.h"
#include "platform/machine.h"
#include "state/game_state.h"
#include "state/program.h"

namespace gf {

namespace {
constexpr int kNameColumn = 18;
constexpr int kNameFieldWidth = 51;  // columns 18 to 68

// The save file as it stands; nullopt (after telling the player) when it is
// there but cannot be read, since writing over it would lose every slot.
std::optional<SaveFile> ReadSaveFile(LauncherContext& c) {
  const FileRead read = c.files.Read(kSaveFileName, kSaveFileLimit);
  if (read.status == FileRead::Status::Failed) {
    ShowMessage(c.m, launcher_text::WithReason("Can't read the save file", read.reason, launcher_text::kSaveUnreadableJoke));
    return std::nullopt;
  }
  SaveFile file = read.Ok() ? ParseSaveFile(read.bytes) : SaveFile{};
  file.cut = read.cut;
  return file;
}

bool ConfirmOverwrite(Machine& m) {
  DrawFramedWindow(m, 20, 10, 60, 14, 1, "", TitleColumn::Launcher);
  constexpr const char* kSure = "Save Game - Are you sure? (Y/N)";
  m.PrintAt(12, 25, kSure);
  return AskYesNo(m, kSure);
}

std::string ReadSlotName(Machine& m, int slot, bool inUse) {
  if (inUse) {
    constexpr const char* kKeepOrType = "Type new name or press ENTER to keep same name";
    m.PrintAt(17, 17, kKeepOrType);
    m.Tell({.kind = MeaningKind::Line, .lines = {kKeepOrType}});
    m.PeekKey();  // the key stays: it starts the name, and Enter alone keeps it
  }
  m.PrintAt(17, 17, "                Enter new name                ");
  if (!inUse) TellText(m, MeaningKind::Window, "", {"Enter new name"});
  m.Colour(15, 0);
  m.PrintAt(slot + 6, kNameColumn, std::string(kNameFieldWidth, ' '));
  m.Locate(slot + 6, kNameColumn);
  return m.ReadLine("", {.width = kNameFieldWidth, .maxLength = kNameFieldWidth, .recall = Machine::Recall::None});
}

// Writes the slot into the save file as it stands now, not as it stood when
// the slot list opened: another copy of the game may have saved meanwhile,
// and only this slot's name and record change. False when nothing was written.
bool WriteSlot(LauncherContext& c, int slot, const std::string& name) {
  const std::optional<std::vector<std::string>> record = EncodeRecord(c.s);
  if (!record) {
    ShowMessage(c.m, launcher_text::kStateTooWeird);
    return false;
  }
  // A file far too long keeps what of its start can be the game's.
  const FileStore::Outcome outcome = c.files.Update(kSaveFileName, [&](const FileRead& now) {
    SaveFile file = now.Ok() ? ParseSaveFile(now.bytes) : SaveFile{};
    if (now.cut) file = SoundPart(file);
    file.names[slot - 1] = name;
    PutRecord(file, slot, *record);
    return std::optional<std::string>(FormatSaveFile(file));
  });
  if (outcome == FileStore::Outcome::Unreadable) {
    ShowMessage(c.m, launcher_text::kSaveUnreadable);
    return false;
  }
  if (outcome != FileStore::Outcome::Written) {
    ShowMessage(c.m, launcher_text::kSaveUnwritable,
                std::string(launcher_text::kSaveUnwritable) + " (Tried " + c.files.PathOf(kSaveFileName).string() + ".)");
    return false;
  }
  c.s.SaveName = name;
  return true;
}

[[noreturn]] void ShowCheatAndEnd(Machine& m) {
  ShowMessage(m, "Trying to cheat, are we?");
  ShowMessage(m, "You're lucky I don't delete your hard drive for that.");
  m.Cls();
  throw EndGame{};
}
}  // namespace

void SaveGameScreen(LauncherContext& c) {
  for (;;) {
    std::optional<SaveFile> file = ReadSaveFile(c);
    if (!file) return;
    const std::optional<int> slot =
        ChooseSlot(c.m, SlotListMode::Save, file->names, StartSlotFor(file->names, c.s.SaveName));
    if (!slot) return;
    std::string& name = file->names[*slot - 1];
    const bool inUse = !name.empty();
    const std::string typed = ReadSlotName(c.m, *slot, inUse);

    if (inUse && name != c.s.SaveName) {
      SlotNames shown = file->names;
      if (!typed.empty()) shown[*slot - 1] = typed;  // Enter alone keeps the name: show it
      DrawSlotList(c.m, SlotListMode::Save, shown);
      if (!ConfirmOverwrite(c.m)) continue;
    }
    const SlotNames before = file->names;
    if (!typed.empty()) name = typed;
    if (name.empty()) continue;  // an empty slot must get a name

    DrawSlotList(c.m, SlotListMode::Save, file->names);
    // A save that failed leaves the list as the disk has it.
    if (!WriteSlot(c, *slot, name)) DrawSlotList(c.m, SlotListMode::Save, before);
    return;
  }
}

void RestoreGameScreen(LauncherContext& c) {
  const std::optional<SaveFile> file = ReadSaveFile(c);
  if (!file) return;
  const std::optional<int> slot = ChooseSlot(c.m, SlotListMode::Restore, file->names, 1);
  if (!slot) return;
  const std::string& name = file->names[*slot - 1];
  if (name.empty()) {
    ShowMessage(c.m, "You're a MORON.");
    return;
  }
  if (file->cut) {
    ShowMessage(c.m, launcher_text::kRecordGarbled);
    return;
  }
  const std::optional<std::vector<std::string>> record = FindRecord(*file, *slot);
  if (!record) {
    ShowMessage(c.m, launcher_text::kRecordMissing);
    return;
  }
  const DecodedRecord decoded = DecodeRecord(*record, c.s);
  if (decoded.Tampered()) ShowCheatAndEnd(c.m);
  if (decoded.status == DecodedRecord::Status::CutShort) {
    ShowMessage(c.m, launcher_text::kRecordCutShort);
    return;
  }
  if (decoded.status == DecodedRecord::Status::Garbled) {
    ShowMessage(c.m, launcher_text::kRecordGarbled);
    return;
  }
  c.s = decoded.state;
  c.s.SaveName = name;
  c.s.InGame = 1;
}

}  // namespace gf
