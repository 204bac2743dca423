#pragma once
// The launcher's own files (save file, F-key file) in one folder, the
// current directory unless told otherwise. Writes are atomic: the new text
// goes to a file beside the old one, is flushed to disk, and only then
// replaces it, so a killed process or a full disk never leaves half a file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace gf {

struct FileRead {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;
  std::string bytes;
  bool Ok() const { return status == Status::Ok; }
};

class FileStore {
 public:
  // `createFolder`: make the folder (and its parents) on the first write,
  // for a folder of our own such as ~/.local/share/gfhike2.
  explicit FileStore(std::filesystem::path folder = ".", bool createFolder = false)
      : folder_(std::move(folder)), createFolder_(createFolder) {}

  std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }

  FileRead Read(const std::string& name) const;

  // Replaces the file with `bytes`; false when nothing could be written, in
  // which case the old file is as it was.
  bool Write(const std::string& name, const std::string& bytes) const;

  // Called after the new file is on disk and before it replaces the old
  // one; returning false abandons the write there (tests use it to stand
  // in for a crash at the worst moment).
  void SetBeforeReplace(std::function<bool()> hook) { beforeReplace_ = std::move(hook); }

 private:
  std::filesystem::path folder_;
  bool createFolder_ = false;
  std::function<bool()> beforeReplace_;
};

// Where the player's files go: GFHIKE_DIR when set; else the current folder
// when it is a game folder (it holds the game's files, the DOS way); else
// $XDG_DATA_HOME/gfhike2, by default ~/.local/share/gfhike2. Arguments are
// the variables' values (nullptr: unset).
struct WritableFolder {
  std::filesystem::path path;
  bool ours = false;  // a folder of the game's own, made when first needed
};
WritableFolder ChooseWritableFolder(const char* gfhikeDir, const char* xdgDataHome, const char* home,
                                    const std::filesystem::path& current = ".");
// A folder holding the game's files: its save file, F-key file or instructions.
bool IsGameFolder(const std::filesystem::path& folder);

// The name of the file a write goes to before it replaces `name`.
inline std::string PendingName(const std::string& name) { return name + ".new"; }

}  // namespace gf
