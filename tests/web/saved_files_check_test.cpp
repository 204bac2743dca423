// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/saved_files_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "arcade/speed_file.h"
#include "files/text_lines.h"
#include "launcher/fkey_macros.h"
#include "launcher/launcher_texts.h"
#include "launcher/save_file.h"
#include "tests/launcher/mall_game.h"

namespace gf {
namespace {

// A save file with slot 2 named and holding `record`.
std::string SaveWith(const std::vector<std::string>& record, bool named = true) {
  SaveFile file;
  // The names count from 0 and PutRecord takes the slot's number, so names[1] belongs to slot 2.
  // With named false the record is still written, which leaves a record in a slot without a name.
  if (named) file.names[1] = "the mall";
  PutRecord(file, 2, record);
  return FormatSaveFile(file);
}

// Takes the lines by value, so the shared record passed in stays as it was. The index counts from
// 0 and must lie inside the list, because operator[] does not check it.
std::vector<std::string> Edited(std::vector<std::string> lines, std::size_t at, std::string line) {
  lines[at] = std::move(line);
  return lines;
}

// Joins the lines as given instead of going through FormatMacroFile, so a case can spell out a
// file with a line too few or a macro too long.
std::string MacroLines(std::vector<std::string> lines) { return JoinLines(lines); }

struct ImportCase {
  const char* name;
  const char* file;
  std::string bytes;
  std::string complaint;  // "" when the file is taken
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class SavedFileCheckTest : public ::testing::TestWithParam<ImportCase> {};

TEST_P(SavedFileCheckTest, TakesWhatTheGameWroteAndRefusesTheRest) {
  const ImportCase& c = GetParam();
  EXPECT_EQ(SavedFileComplaint(c.file, c.bytes), c.complaint);
}

const std::vector<std::string>& Mall() { return test::kMallRecord; }
// Shared by two cases: a missing line and an overlong macro must draw the same complaint.
const std::string kMangled = "That fkeys.gf2 is mangled. Your F-keys would type gibberish.";

INSTANTIATE_TEST_SUITE_P(
    Files, SavedFileCheckTest,
    ::testing::Values(
        ImportCase{"ASavedGame", kSaveFileName, SaveWith(Mall()), ""},
        ImportCase{"NoSavesAtAll", kSaveFileName, "", ""},
        ImportCase{"ARecordOfAFreeSlotIsNotRead", kSaveFileName, SaveWith({"junk"}, false), ""},
        ImportCase{"ANameWithoutItsGame", kSaveFileName, JoinLines({"", "the mall", "", "", "", "", "", "", ""}),
                   std::string(launcher_text::kRecordMissing)},
        ImportCase{"ARoomNameEditedByHand", kSaveFileName, SaveWith(Edited(Mall(), 12, "mall99")),
                   "Trying to cheat, are we?"},
        ImportCase{"ARecordCutShort", kSaveFileName,
                   SaveWith(std::vector<std::string>(Mall().begin(), Mall().begin() + 30)),
                   std::string(launcher_text::kRecordCutShort)},
        ImportCase{"ARecordOfJunk", kSaveFileName, SaveWith(Edited(Mall(), 1, "lots")),
                   std::string(launcher_text::kRecordGarbled)},
        ImportCase{"TheFKeysAsTheEditorWritesThem", kMacroFileName, FormatMacroFile(DefaultMacros()), ""},
        ImportCase{"FKeysWithALineMissing", kMacroFileName,
                   MacroLines({"look\x01", "inventory\x01", "get ", "n\x01", "s\x01", "e\x01", "w\x01", "look at ", "give "}),
                   kMangled},
        ImportCase{"AnFKeyLongerThanTheEditorTakes", kMacroFileName,
                   MacroLines({"look at the big fat crowbar\x01", "inventory\x01", "get ", "n\x01", "s\x01", "e\x01",
                               "w\x01", "look at ", "give ", "menu\x01"}),
                   kMangled},
        ImportCase{"TheArcadeSpeed", arcade::kSpeedFileName, arcade::SpeedFileText(4500), ""},
        ImportCase{"ASpeedOfWords", arcade::kSpeedFileName, "warp nine\r\n",
                   "That speed.gf2 is garbage. No arcade ever ran at that speed."},
        ImportCase{"AFileTheGameNeverKeeps", "autoexec.bat", "echo hi\r\n",
                   "The game keeps no file by that name. Nice try, though."}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gf
