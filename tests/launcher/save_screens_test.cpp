// SPDX-License-Identifier: GPL-3.0-or-later
// The save and restore screens, and what they do to the save file.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "files/file_store.h"
#include "launcher/launcher_texts.h"
#include "launcher/save_codec.h"
#include "launcher/save_file.h"
#include "tests/launcher/launcher_test_support.h"
#include "tests/launcher/mall_game.h"

namespace gf {
namespace {

using test::LauncherRig;
using test::MallGame;
// The pointer the tests look for in column 12. Slot n is drawn on row 6 + n, so row 7 is slot 1
// and row 9 is slot 3.
constexpr unsigned char kMark = 175;

// The whole file after saving MallGame() into empty slot 3 as "Taco time, baby".
const std::string kGoldenFile =
    "\r\n"
    "\r\n"
    "Taco time, baby\r\n"
    "\r\n\r\n\r\n\r\n\r\n\r\n"
    "\x0e\x15 3\r\n"
    "8\r\n 13 \r\nC\r\n 15 \r\n"
    "8\r\n 7 \r\nE\r\n 11 \r\n"
    "8\r\n 7 \r\nG\r\n 20 \r\n"
    "taco bell\r\n"
    "8\r\n 10 \r\nC\r\n 12 \r\n"
    "9\r\n 7 \r\nC\r\n 12 \r\n"
    "7\r\n 10 \r\n;\r\n 14 \r\n"
    "=\r\n 10 \r\nC\r\n 11 \r\n"
    "7\r\n 7 \r\nE\r\n 11 \r\n"
    "7\r\n 34 \r\nI\r\n 12 \r\n"
    " 329 \r\n"
    "8\r\n 7 \r\nC\r\n 11 \r\n"
    "7\r\n 7 \r\nC\r\n 16 \r\n";

// A save file with the given names; every named slot holds `game`.
std::string FileWith(const std::array<std::string, 9>& names, const GameState& game) {
  SaveFile f;
  f.names = names;
  // An unnamed slot gets no record. The names left out of a caller's braces are empty, so {"",
  // "old"} fills slot 2 alone. The game must be one EncodeRecord accepts, since its result is used
  // unchecked.
  for (int n = 1; n <= 9; ++n)
    if (!names[n - 1].empty()) PutRecord(f, n, *EncodeRecord(game));
  return FormatSaveFile(f);
}

// From the in-game menu into the save screen.
void OpenSave(LauncherRig& r) {
  // InGame decides what the second menu entry is: with it set, Down and Enter open the save
  // screen; the same keys in OpenRestore open the restore screen. A test must therefore assign
  // h.state before this call, or it would overwrite the flag. The keys are only queued and take
  // effect in Run.
  r.h.state.InGame = 1;
  r.Keys().Press(keys::kDown).Press(keys::kEnter);
}

void OpenRestore(LauncherRig& r) { r.Keys().Press(keys::kDown).Press(keys::kEnter); }

void Down(LauncherRig& r, int times) {
  for (int i = 0; i < times; ++i) r.Keys().Press(keys::kDown);
}

// Recognises the menu by its title. The slot lists draw slot 2's name on the same row, so the two
// screens cannot be confused unless a test uses this title as a name.
bool OnMenu(const LauncherRig& r) { return r.h.Text(8, 30, 20) == "Beyond Hamletopolis!"; }

TEST(SaveScreen, SlotList) {
  LauncherRig r;
  r.folder.Put(kSaveFileName, FileWith({"", "Bob's game, part 2"}, MallGame()));
  r.h.state = MallGame();
  r.h.state.SaveName = "";
  OpenSave(r);
  // Run gives "" when the keys run out with no program to start and the game not ended. The screen
  // stays as it was at that moment, which is what the checks below read.
  EXPECT_EQ(r.Run(), "");
  EXPECT_EQ(r.h.Text(5, 35, 11), "[Save Game]");
  EXPECT_EQ(r.h.At(5, 10).ch, 213);
  EXPECT_EQ(r.h.At(19, 70).ch, 190);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(r.h.Text(6 + n, 14, 4), " " + std::to_string(n) + " -") << n;
  EXPECT_EQ(r.h.Text(8, 18, 18), "Bob's game, part 2");
  EXPECT_EQ(r.h.At(8, 18).fg, 15);
  EXPECT_EQ(r.h.At(8, 18).bg, 6);
  EXPECT_EQ(r.h.Text(17, 29, 23), "Select save game number");
  // No slot carries the game's empty name as its own save, so the pointer starts on slot 1.
  EXPECT_EQ(r.h.At(7, 12).ch, kMark);
}

TEST(SaveScreen, StartsOnTheGamesOwnSlot) {
  LauncherRig r;
  // Two slots share the name, and the first of them, slot 3 on row 9, must win. The blank on row 7
  // shows that the pointer was not also drawn at its usual start.
  r.folder.Put(kSaveFileName, FileWith({"a", "", "mine", "mine"}, MallGame()));
  r.h.state.SaveName = "mine";
  OpenSave(r);
  r.Run();
  EXPECT_EQ(r.h.At(9, 12).ch, kMark);
  EXPECT_EQ(r.h.At(7, 12).ch, ' ');
}

TEST(SaveScreen, IntoAnEmptySlotWritesTheGoldenFile) {
  LauncherRig r;
  r.h.state = MallGame();
  r.h.state.SaveName = "";
  OpenSave(r);
  Down(r, 2);
  // Then runs its checks in the middle of the script, once the keys before it are used up; after
  // Run the prompt would be gone. The black field from column 18 to column 68 is 51 wide, the
  // longest name that can be typed.
  r.Keys().Press(keys::kEnter).Then([&] {
    EXPECT_EQ(r.h.Text(17, 17, 46), "                Enter new name                ");
    EXPECT_EQ(r.h.At(9, 18).bg, 0);
    EXPECT_EQ(r.h.At(9, 68).bg, 0);
  });
  r.Keys().Line("Taco time, baby");
  EXPECT_EQ(r.Run(), "");
  // Compares the whole file byte by byte, so the nine name lines, the marker, the record and the
  // line ends are all fixed at once.
  EXPECT_EQ(r.folder.Get(kSaveFileName), kGoldenFile);
  EXPECT_EQ(r.h.state.SaveName, "Taco time, baby");
  EXPECT_EQ(r.h.state.InGame, 1);
  EXPECT_TRUE(OnMenu(r));
  EXPECT_TRUE(r.h.Messages().empty());
}

TEST(SaveScreen, EmptySlotNeedsAName) {
  LauncherRig r;
  OpenSave(r);
  // The first Enter picks the slot and the second enters an empty name. With no old name to fall
  // back on, the screen returns to the list and no file is created.
  r.Keys().Press(keys::kEnter).Press(keys::kEnter);  // slot 1, no name
  r.Run();
  EXPECT_EQ(r.h.Text(17, 29, 23), "Select save game number") << "the slot list again";
  EXPECT_FALSE(r.folder.Has(kSaveFileName));
}

TEST(SaveScreen, OwnSlotAsksNothingAndEnterKeepsTheName) {
  LauncherRig r;
  GameState old = MallGame();
  // A different score makes the old record differ from the new one, so the checks at the end can
  // tell which slot was rewritten.
  old.Score = 5;
  r.folder.Put(kSaveFileName, FileWith({"mine", "other"}, old));
  r.h.state = MallGame();
  r.h.state.SaveName = "mine";
  OpenSave(r);
  r.Keys().Press(keys::kEnter).Then([&] {
    EXPECT_EQ(r.h.Text(17, 17, 46), "Type new name or press ENTER to keep same name");
  });
  // This Enter keeps the name and saves at once. A question in between would leave the script
  // short of a key, and the menu would not be reached.
  r.Keys().Press(keys::kEnter);
  r.Run();
  EXPECT_TRUE(OnMenu(r));
  const SaveFile f = ParseSaveFile(r.folder.Get(kSaveFileName));
  EXPECT_EQ(f.names[0], "mine");
  EXPECT_EQ(f.names[1], "other");
  // The new record is last; slot 2's record is untouched and now first.
  EXPECT_EQ(f.records[0], MarkerLine(2));
  EXPECT_EQ(f.records[kRecordLines + 1], MarkerLine(1));
  EXPECT_EQ(f.records.size(), 2u * (kRecordLines + 1));
  EXPECT_EQ(*FindRecord(f, 1), *EncodeRecord(MallGame()));
  EXPECT_EQ(*FindRecord(f, 2), *EncodeRecord(old));
}

// The typed text replaces the old name and is not added to it: the result is "Zed", not "mineZed".
// The game then takes the new name as its own, so its next save starts on this slot.
TEST(SaveScreen, TheFirstKeyStartsTheNewName) {
  LauncherRig r;
  r.folder.Put(kSaveFileName, FileWith({"mine"}, MallGame()));
  r.h.state.SaveName = "mine";
  OpenSave(r);
  r.Keys().Press(keys::kEnter).Line("Zed");
  r.Run();
  EXPECT_EQ(ParseSaveFile(r.folder.Get(kSaveFileName)).names[0], "Zed");
  EXPECT_EQ(r.h.state.SaveName, "Zed");
}

// The script ends while the question is still open. The list already shows the typed name, but the
// file must not change before the answer.
TEST(SaveScreen, AnotherGamesSlotAsks) {
  LauncherRig r;
  const std::string before = FileWith({"mine", "theirs"}, MallGame());
  r.folder.Put(kSaveFileName, before);
  r.h.state.SaveName = "mine";
  OpenSave(r);
  Down(r, 1);
  r.Keys().Press(keys::kEnter).Line("grabbed");
  r.Run();
  EXPECT_EQ(r.h.Text(12, 25, 31), "Save Game - Are you sure? (Y/N)");
  EXPECT_EQ(r.h.At(12, 25).bg, 1);
  EXPECT_EQ(r.h.At(10, 20).ch, 213);
  EXPECT_EQ(r.h.Text(8, 18, 7), "grabbed") << "the list shows the new name";
  EXPECT_EQ(r.folder.Get(kSaveFileName), before);
}

TEST(SaveScreen, EnterAloneOnAnotherGamesSlotShowsTheNameItKeeps) {
  LauncherRig r;
  r.folder.Put(kSaveFileName, FileWith({"mine", "theirs"}, MallGame()));
  r.h.state.SaveName = "mine";
  OpenSave(r);
  Down(r, 1);
  r.Keys().Press(keys::kEnter).Press(keys::kEnter).Then([&] {
    EXPECT_EQ(r.h.Text(12, 25, 31), "Save Game - Are you sure? (Y/N)");
    // The row must show the kept name again, in the list's colours, not the emptied entry field.
    // Eleven characters are read so that the blank after the name is checked too.
    EXPECT_EQ(r.h.Text(8, 14, 11), " 2 -theirs ") << "the name the slot keeps";
    EXPECT_EQ(r.h.At(8, 18).bg, 6);
  });
  r.Keys().Type("Y");
  r.Run();
  EXPECT_TRUE(OnMenu(r));
  EXPECT_EQ(ParseSaveFile(r.folder.Get(kSaveFileName)).names[1], "theirs");
  // The game now belongs to the slot it took over, even though no name was typed.
  EXPECT_EQ(r.h.state.SaveName, "theirs");
}

TEST(SaveScreen, ATypedNameStopsAtTheEndOfItsField) {
  LauncherRig r;
  r.h.state = MallGame();
  OpenSave(r);
  Down(r, 4);
  r.Keys().Press(keys::kEnter).Type(std::string(60, 'z')).Then([&] {
    // Of the 60 keys the field takes 51, in columns 18 to 68. Column 69 stays blank and the border
    // stands in column 70.
    EXPECT_EQ(r.h.Text(11, 18, 52), std::string(51, 'z') + " ");
    EXPECT_EQ(r.h.At(11, 70).ch, 179) << "the frame's border";
  });
  r.Keys().Press(keys::kEnter);
  r.Run();
  EXPECT_EQ(ParseSaveFile(r.folder.Get(kSaveFileName)).names[4], std::string(51, 'z'));
}

// The limit on typed names does not protect the list, since the file can hold a longer one. The
// name is cut to 51 characters for display, and the check of slot 3's row shows that the rest did
// not run on into it.
TEST(SaveScreen, ALongNameFromTheFileIsShownWithinTheFrame) {
  LauncherRig r;
  r.folder.Put(kSaveFileName, FileWith({"", std::string(200, 'L')}, MallGame()));
  OpenSave(r);
  r.Run();
  EXPECT_EQ(r.h.Text(8, 18, 51), std::string(51, 'L'));
  for (int row = 6; row <= 18; ++row) EXPECT_EQ(r.h.At(row, 70).ch, 179) << row;
  EXPECT_EQ(r.h.Text(9, 14, 5), " 3 - ");
}

TEST(SaveScreen, NoStartsOverAndYesWrites) {
  LauncherRig no;
  const std::string before = FileWith({"mine", "theirs"}, MallGame());
  no.folder.Put(kSaveFileName, before);
  no.h.state.SaveName = "mine";
  OpenSave(no);
  Down(no, 1);
  // The "x" is neither answer and must be passed over; the N after it leads back to the slot list
  // with the file unchanged.
  no.Keys().Press(keys::kEnter).Line("grabbed").Type("xN");
  no.Run();
  EXPECT_EQ(no.h.Text(17, 29, 23), "Select save game number");
  EXPECT_EQ(no.folder.Get(kSaveFileName), before);

  LauncherRig yes;
  yes.folder.Put(kSaveFileName, before);
  yes.h.state.SaveName = "mine";
  OpenSave(yes);
  Down(yes, 1);
  // A small letter counts as well as the capital used elsewhere.
  yes.Keys().Press(keys::kEnter).Line("grabbed").Type("y");
  yes.Run();
  EXPECT_TRUE(OnMenu(yes));
  EXPECT_EQ(ParseSaveFile(yes.folder.Get(kSaveFileName)).names[1], "grabbed");
  EXPECT_EQ(yes.h.state.SaveName, "grabbed");
}

TEST(SaveScreen, EscGoesBackToTheMenu) {
  LauncherRig r;
  OpenSave(r);
  r.Keys().Press(keys::kEsc);
  r.Run();
  EXPECT_TRUE(OnMenu(r));
  EXPECT_FALSE(r.folder.Has(kSaveFileName));
}

// The file ends after two names. Saving into slot 9 has to write the empty lines in between, or
// "nine" would be read back as slot 3.
TEST(SaveScreen, ShortFileGetsItsNineNames) {
  LauncherRig r;
  r.folder.Put(kSaveFileName, "one\r\ntwo\r\n");
  OpenSave(r);
  Down(r, 8);
  r.Keys().Press(keys::kEnter).Line("nine");
  r.Run();
  const std::string bytes = r.folder.Get(kSaveFileName);
  const std::string names = "one\r\ntwo\r\n\r\n\r\n\r\n\r\n\r\n\r\nnine\r\n";
  EXPECT_EQ(bytes.substr(0, names.size()), names);
  EXPECT_EQ(ParseSaveFile(bytes).names[8], "nine");
  EXPECT_TRUE(FindRecord(ParseSaveFile(bytes), 9));
}

TEST(SaveScreen, UnwritableFileKeepsTheOldOneAndSaysSo) {
  LauncherRig r;
  const std::string before = FileWith({"mine"}, MallGame());
  r.folder.Put(kSaveFileName, before);
  // A folder under the name of the new file makes it impossible to write, while the old save file
  // stays readable. The blank typed later answers the message.
  std::filesystem::create_directory(r.folder / PendingName(kSaveFileName));
  r.h.state.SaveName = "mine";
  OpenSave(r);
  r.Keys().Press(keys::kEnter).Line("renamed").Type(" ");
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{std::string(launcher_text::kSaveUnwritable)});
  EXPECT_EQ(r.folder.Get(kSaveFileName), before);
  // The game may take the new name only once the file is written; otherwise it would look for a
  // slot that does not exist.
  EXPECT_EQ(r.h.state.SaveName, "mine");
  EXPECT_TRUE(OnMenu(r));
}

TEST(SaveScreen, InterruptedBeforeTheReplaceLeavesTheOldFile) {
  // Thrown out of Run to act as the death of the process at that point.
  struct Killed {};
  for (bool killed : {false, true}) {
    LauncherRig r;
    const std::string before = FileWith({"mine"}, MallGame());
    r.folder.Put(kSaveFileName, before);
    // The hook is called when the new file is ready but has not yet taken the old one's place.
    // Returning false makes the save fail in the ordinary way, throwing ends it at once; in both
    // cases the old file must be whole.
    r.setup.beforeReplace = [killed]() -> bool {
      if (killed) throw Killed{};
      return false;
    };
    r.h.state.SaveName = "mine";
    OpenSave(r);
    r.Keys().Press(keys::kEnter).Line("renamed").Type(" ");
    if (killed)
      EXPECT_THROW(r.Run(), Killed);
    else
      r.Run();
    EXPECT_EQ(r.folder.Get(kSaveFileName), before) << killed;
  }
}

// Saves `game` into the named slot of the save file in `folder`, as another
// copy of the game in the same folder would.
void SaveFromAnotherGame(const std::filesystem::path& folder, int slot, const std::string& name, const GameState& game) {
  // Runs a second launcher from start to finish, so it can be called from within another rig's
  // Then. The slot must be empty: for one in use the screen would ask for a yes, which this script
  // does not give. The empty SaveName makes the pointer start on slot 1, so slot - 1 Downs are
  // enough.
  LauncherRig other;
  other.setup.folder = folder;
  other.h.state = game;
  other.h.state.SaveName = "";
  OpenSave(other);
  Down(other, slot - 1);
  other.Keys().Press(keys::kEnter);
  other.Keys().Line(name);
  other.Run();
}

TEST(SaveScreen, AnotherGameSavingMeanwhileKeepsItsSave) {
  LauncherRig r;
  GameState theirs = MallGame();
  theirs.Score = 5;
  r.h.state = MallGame();
  r.h.state.SaveName = "";
  OpenSave(r);
  // Our slot list is open, and we are typing a name when the other game saves.
  r.Keys().Press(keys::kEnter).Type("my").Then([&] { SaveFromAnotherGame(r.folder.Path(), 2, "theirs", theirs); });
  r.Keys().Line(" game");
  r.Run();
  // Both saves survive only if the file is read again at the moment of writing. Names and records
  // remembered from when the list was opened know nothing of slot 2 and would wipe it out.
  const SaveFile f = ParseSaveFile(r.folder.Get(kSaveFileName));
  EXPECT_EQ(f.names[0], "my game");
  EXPECT_EQ(f.names[1], "theirs");
  ASSERT_TRUE(FindRecord(f, 1));
  ASSERT_TRUE(FindRecord(f, 2));
  EXPECT_EQ(*FindRecord(f, 1), *EncodeRecord(MallGame()));
  EXPECT_EQ(*FindRecord(f, 2), *EncodeRecord(theirs));
}

TEST(SaveScreen, ALinkPlantedAsTheNewFileIsNotFollowed) {
  LauncherRig r;
  test::TempFolder elsewhere;
  elsewhere.Put("precious", "keep me\n");
  // The link sits where the save writes its new file. Opening that name for writing would go
  // through the link and overwrite "precious"; the link itself has to be removed first.
  std::filesystem::create_symlink(elsewhere / "precious", r.folder / PendingName(kSaveFileName));
  r.h.state = MallGame();
  r.h.state.SaveName = "";
  OpenSave(r);
  Down(r, 2);
  r.Keys().Press(keys::kEnter).Line("Taco time, baby");
  r.Run();
  EXPECT_EQ(elsewhere.Get("precious"), "keep me\n");
  EXPECT_EQ(r.folder.Get(kSaveFileName), kGoldenFile);
  // symlink_status looks at the link itself. A plain exists would follow it, and would report
  // nothing for a link whose target is gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(r.folder / PendingName(kSaveFileName))));
  EXPECT_TRUE(r.h.Messages().empty());
}

TEST(SaveScreen, AStaleNewFileFromAKilledSaveIsReplaced) {
  LauncherRig r;
  // The leftover is longer than a real save and cannot be opened for writing by an ordinary user.
  // It must be removed rather than reused: leftover bytes would show in the comparison with the
  // golden file.
  r.folder.Put(PendingName(kSaveFileName), std::string(100000, '\0'));
  std::filesystem::permissions(r.folder / PendingName(kSaveFileName), std::filesystem::perms::owner_read);
  r.h.state = MallGame();
  r.h.state.SaveName = "";
  OpenSave(r);
  Down(r, 2);
  r.Keys().Press(keys::kEnter).Line("Taco time, baby");
  r.Run();
  EXPECT_EQ(r.folder.Get(kSaveFileName), kGoldenFile);
  EXPECT_FALSE(r.folder.Has(PendingName(kSaveFileName)));
  EXPECT_TRUE(r.h.Messages().empty());
}

TEST(SaveScreen, ASaveFileThatIsALinkIsWrittenThrough) {
  LauncherRig r;
  test::TempFolder elsewhere;
  std::filesystem::create_directory(elsewhere / "saves");
  elsewhere.Put("saves/mine.sgf", FileWith({"", "old"}, MallGame()));
  // A relative target is resolved from the folder of the link, so this relies on both temporary
  // folders having the same parent.
  std::filesystem::create_symlink("../" + elsewhere.Path().filename().string() + "/saves/mine.sgf",
                                  r.folder / kSaveFileName);
  r.h.state = MallGame();
  r.h.state.SaveName = "";
  OpenSave(r);
  Down(r, 2);
  r.Keys().Press(keys::kEnter).Line("through");
  r.Run();
  // Replacing the file by name would have turned the link into a plain file and left the real one
  // behind. The save has to find the target and replace that; the check below shows that no new
  // file is left beside it.
  EXPECT_TRUE(std::filesystem::is_symlink(r.folder / kSaveFileName));
  const SaveFile f = ParseSaveFile(elsewhere.Get("saves/mine.sgf"));
  EXPECT_EQ(f.names[1], "old");
  EXPECT_EQ(f.names[2], "through");
  EXPECT_FALSE(elsewhere.Has("saves/mine.sgf.new"));
  EXPECT_TRUE(r.h.Messages().empty());
}

TEST(SaveScreen, UnreadableFileIsLeftAlone) {
  LauncherRig r;
  // A folder in the place of the save file exists but cannot be read. That must not pass for a
  // missing file, which counts as nine empty slots and may be written. The reason in the message
  // is the system's own text.
  std::filesystem::create_directory(r.folder / kSaveFileName);
  OpenSave(r);
  r.Keys().Type(" ");
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{"Can't read the save file: Is a directory. Computer's being a jerk."});
  EXPECT_TRUE(OnMenu(r));
}

TEST(RestoreScreen, SlotList) {
  LauncherRig r;
  r.folder.Put(kSaveFileName, FileWith({"", "", "", "", "", "", "", "", "last one"}, MallGame()));
  OpenRestore(r);
  r.Run();
  EXPECT_EQ(r.h.Text(5, 34, 14), "[Restore Game]");
  EXPECT_EQ(r.h.Text(17, 29, 23), "Select load game number");
  EXPECT_EQ(r.h.Text(15, 14, 12), " 9 -last one");
  // Slot 9 is on row 15. The pointer stays on slot 1 although it is empty, so the restore screen
  // does not search for a slot in use.
  EXPECT_EQ(r.h.At(7, 12).ch, kMark);
}

TEST(RestoreScreen, RestoreThenReturnToGame) {
  LauncherRig r;
  GameState other = MallGame();
  other.Score = 1;
  other.CurrentArea = "gfar2";
  SaveFile f = ParseSaveFile(FileWith({"other", "", "mine"}, other));
  // FileWith put the other game into slot 3 as well; this replaces it, so slots 1 and 3 differ in
  // score and area and restoring the wrong one would show.
  PutRecord(f, 3, *EncodeRecord(MallGame()));
  r.folder.Put(kSaveFileName, FormatSaveFile(f));
  // Must be overwritten by the restored record, which the full comparison below checks.
  r.h.state.TestMode = 1;  // dead and back at the title menu
  OpenRestore(r);
  Down(r, 2);
  r.Keys().Press(keys::kEnter).Then([&] {
    EXPECT_EQ(r.h.Text(10, 31, 14), "Return to Game");
    GameState want = MallGame();
    want.SaveName = "mine";
    EXPECT_EQ(r.h.state, want);
  });
  r.Keys().Press(keys::kEnter);
  // Restoring only changes the menu; it takes a further Enter on "Return to Game" to leave the
  // launcher. The program to start is the restored area with ".dat" added, and InGame is cleared
  // on the way out.
  EXPECT_EQ(r.Run(), "gfar3.dat");
  EXPECT_EQ(r.h.state.InGame, 0);
  EXPECT_EQ(r.h.state.CurrentRoom, "taco bell");
}

TEST(RestoreScreen, EmptySlotCallsYouNames) {
  LauncherRig r;
  r.folder.Put(kSaveFileName, FileWith({"", "mine"}, MallGame()));
  r.h.state.Score = 12;
  // Taken after the score is set, so a refused restore that had cleared the state first would be
  // noticed.
  const GameState before = r.h.state;
  OpenRestore(r);
  r.Keys().Press(keys::kEnter).Type(" ");
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{"You're a MORON."});
  EXPECT_EQ(r.h.state, before);
  EXPECT_TRUE(OnMenu(r));
}

TEST(RestoreScreen, MissingFileIsNineEmptySlots) {
  LauncherRig r;
  OpenRestore(r);
  Down(r, 4);
  r.Keys().Press(keys::kEnter).Type(" ");
  r.Run();
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{"You're a MORON."});
  // Looking for a save must not create the file.
  EXPECT_FALSE(r.folder.Has(kSaveFileName));
}

struct BrokenRecord {
  const char* what;
  int line;         // 1-46 of slot 1's record, 0: drop the record
  const char* text;  // nullptr: cut the file off at that line
  std::string_view message;
};

class RestoreBroken : public testing::TestWithParam<BrokenRecord> {};

TEST_P(RestoreBroken, SaysSoAndLeavesTheGameAlone) {
  const BrokenRecord& c = GetParam();
  SaveFile f = ParseSaveFile(FileWith({"mine"}, MallGame()));
  if (c.line == 0) {
    // The name stays in the list, so the slot looks used but has no record. That has a message of
    // its own, unlike an unnamed slot.
    f.records.clear();
  } else if (!c.text) {
    // The marker counts as one of the lines kept: 30 leaves the marker and 29 of the record's 46
    // lines.
    f.records.resize(c.line);
  } else {
    f.records[c.line] = c.text;  // records[0] is the marker
  }
  LauncherRig r;
  r.folder.Put(kSaveFileName, FormatSaveFile(f));
  r.h.state.Score = 12;
  r.h.state.CurrentRoom = "mattress";
  const GameState before = r.h.state;
  OpenRestore(r);
  r.Keys().Press(keys::kEnter).Type(" ");
  EXPECT_EQ(r.Run(), "");
  EXPECT_EQ(r.h.Messages(), std::vector<std::string>{std::string(c.message)}) << c.what;
  // Lines before the fault decode well, so a decoder that wrote straight into the game would leave
  // it half changed.
  EXPECT_EQ(r.h.state, before) << c.what;
  EXPECT_TRUE(OnMenu(r));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RestoreBroken,
    testing::Values(BrokenRecord{"no record", 0, nullptr, launcher_text::kRecordMissing},
                    BrokenRecord{"cut short", 30, nullptr, launcher_text::kRecordCutShort},
                    BrokenRecord{"garbled number", 35, " 3x4 ", launcher_text::kRecordGarbled},
                    BrokenRecord{"garbled character", 20, "", launcher_text::kRecordGarbled},
                    BrokenRecord{"number beyond float range", 2, " 1e300 ", launcher_text::kRecordGarbled},
                    BrokenRecord{"item count in the billions", 4, " 1e9 ", launcher_text::kRecordGarbled}),
    [](const auto& info) {
      std::string label;
      for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) label += *c;
      return label;
    });

struct CheatCase {
  const char* label;
  int line;
  const char* text;
};

class RestoreCheat : public testing::TestWithParam<CheatCase> {};

// The counterpart of RestoreBroken: a record whose lines can be read but whose room or score does
// not match its stored length is taken for an edit. The two keys answer the two messages, and the
// "(end)" from Run ends the game instead of returning to the menu.
TEST_P(RestoreCheat, EndsTheGame) {
  SaveFile f = ParseSaveFile(FileWith({"mine"}, MallGame()));
  f.records[GetParam().line] = GetParam().text;
  LauncherRig r;
  r.folder.Put(kSaveFileName, FormatSaveFile(f));
  OpenRestore(r);
  r.Keys().Press(keys::kEnter).Type("ab");
  EXPECT_EQ(r.Run(), "(end)");
  EXPECT_EQ(r.h.Messages(), (std::vector<std::string>{"Trying to cheat, are we?",
                                                      "You're lucky I don't delete your hard drive for that."}));
  // The screen must be left blank across its 24 rows of 80 columns.
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(r.h.Row(row), std::string(80, ' ')) << row;
}

// The stored score is 329, or 47 times 7, with a length for two digits. " 2100 " is 300, a digit
// longer; " 330 " is not a multiple of 7, so its text gains a fraction; "K" claims three digits
// for the unchanged 47.
INSTANTIATE_TEST_SUITE_P(Edits, RestoreCheat,
                         testing::Values(CheatCase{"LongerRoom", 13, "taco bell and grill"},
                                         CheatCase{"RoomLength", 12, " 25 "}, CheatCase{"LongerScore", 38, " 2100 "},
                                         CheatCase{"ScoreWithAFraction", 38, " 330 "},
                                         CheatCase{"ScoreLength", 36, "K"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gf
