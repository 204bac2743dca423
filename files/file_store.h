// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher's own files (save file, F-key file, and the arcade's speed
// file) in one folder, the current directory unless told otherwise.
//
// A file is only ever written by Update: under an advisory lock on the
// folder it reads the file as it is now, lets the caller change it, and
// writes the result atomically: the new text goes to a fresh file beside
// the old one, is flushed to disk, and only then replaces it. So a killed
// process or a full disk never leaves half a file, and two copies of the
// game in one folder never write back a file the other has changed since.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace gf {

struct FileRead {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  std::string bytes;
  // Longer than its reader's limit: `bytes` holds only the start. No game
  // wrote it; each reader treats it as damaged.
  bool cut = false;
  // Why a Failed file could not be read, in the system's words ("Permission
  // denied", "Is a directory").
  std::string reason;
  bool Ok() const { return status == Status::Ok; }
};

// More than any of the store's files can hold (nine saved games); each
// reader asks for less where its format holds less.
inline constexpr std::size_t kStoreFileLimit = 64 * 1024;

// Reads at most `limit` bytes of the file at `path`. Only a regular file is
// read: a pipe, a device or a folder is Failed with the reason, and is never
// waited on; a dangling link is Missing.
FileRead ReadFileUpTo(const std::filesystem::path& path, std::size_t limit);

class FileStore {
 public:
  // `createFolder`: make the folder (and its parents) on the first write,
  // for a folder of our own such as ~/.local/share/gfhike2. What the game
  // makes is its player's alone: folders 0700, files 0600.
  explicit FileStore(std::filesystem::path folder = ".", bool createFolder = false)
      : folder_(std::move(folder)), createFolder_(createFolder) {}

  std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }

  FileRead Read(const std::string& name, std::size_t limit = kStoreFileLimit) const;

  enum class Outcome { Written, Unchanged, Unreadable, Unwritable };
  // The file as it stands (Ok or Missing) in, the new text out; nullopt
  // leaves the file alone. When the file is there but cannot be read, or
  // cannot be written, the old file stays as it was. A file that is a
  // symbolic link is written through: its target is replaced, the link stays.
  // The replacement keeps the old file's mode (and its group, where the
  // process may set it); a new file is the player's alone (0600). A file
  // longer than kStoreFileLimit comes to `change` cut, as Read gives it.
  using Change = std::function<std::optional<std::string>(const FileRead& now)>;
  Outcome Update(const std::string& name, const Change& change) const;

  // Called with the lock held, after the new file is on disk and before it
  // replaces the old one; returning false abandons the write there (tests
  // use it to stand in for a crash at the worst moment).
  void SetBeforeReplace(std::function<bool()> hook) { beforeReplace_ = std::move(hook); }

 private:
  // Read without bringing the folder up to date first (see storage.h).
  FileRead ReadHere(const std::string& name, std::size_t limit) const;
  bool Replace(const std::filesystem::path& target, const std::string& bytes) const;

  std::filesystem::path folder_;
  bool createFolder_ = false;
  std::function<bool()> beforeReplace_;
};

// Where the player's files go: GFHIKE_DIR when set, or else the current
// folder when it is a game folder (it holds the game's files, the DOS way),
// keeps them all together. Else the saves go to $XDG_DATA_HOME/gfhike2 (by
// default ~/.local/share/gfhike2) and the settings, F-keys and speed, to
// $XDG_CONFIG_HOME/gfhike2 (~/.config/gfhike2). Arguments are the
// variables' values (nullptr: unset).
struct WritableFolder {
  std::filesystem::path path;  // the saves
  bool ours = false;           // folders of the game's own, made when first needed
  std::filesystem::path settings = {};  // empty: with the saves
  const std::filesystem::path& SettingsFolder() const { return settings.empty() ? path : settings; }
};
WritableFolder ChooseWritableFolder(const char* gfhikeDir, const char* xdgDataHome, const char* xdgConfigHome,
                                    const char* home, const std::filesystem::path& current = ".");
// Settings files an older copy left with the saves move to the settings
// folder, once: one already there is the player's newer choice and wins.
void MoveOldSettings(const WritableFolder& folder, std::initializer_list<const char*> names);
// A folder holding the game's files: its save file, F-key file or instructions.
bool IsGameFolder(const std::filesystem::path& folder);

// The name of the file a write goes to before it replaces `name`.
inline std::string PendingName(const std::string& name) { return name + ".new"; }

}  // namespace gf
