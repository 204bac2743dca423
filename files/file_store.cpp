// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/storage.h"

namespace gf {

FileRead ReadFileUpTo(const std::filesystem::path& path, std::size_t limit) {
  FileRead result;
  const auto fail = [&result](std::string reason) {
    result.status = FileRead::Status::Failed;
    result.reason = std::move(reason);
    result.bytes.clear();
    return result;
  };
  constexpr const char* kNotAFile = "Not a regular file";
  // Looked at before it is opened: opening a pipe would wait for a writer,
  // and opening a device can do things.
  // No such file, or no such folder to hold it: missing, not unreadable.
  const auto missing = [] { return errno == ENOENT || errno == ENOTDIR; };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return missing() ? result : fail(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return fail(std::strerror(EISDIR));
  if (!S_ISREG(st.st_mode)) return fail(kNotAFile);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return missing() ? result : fail(std::strerror(errno));
  // The same file, still regular: it may have been swapped since the look.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(kNotAFile);
  }
  // Room for what the file says it holds, and one byte past the limit at
  // most, which tells a file that is too long: a small file never costs a
  // buffer as big as its limit. A file that holds more than it said (one
  // growing, or one of /proc) gets more room as it is read.
  const auto said = static_cast<std::uintmax_t>(st.st_size);
  result.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(said, limit)) + 1);
  std::size_t done = 0;
  for (;;) {
    if (done == result.bytes.size()) {
      if (done > limit) break;
      result.bytes.resize(std::min(limit + 1, 2 * done));
    }
    const ssize_t n = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string reason = std::strerror(errno);
      ::close(fd);
      return fail(reason);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  result.cut = done > limit;
  result.bytes.resize(std::min(done, limit));
  result.status = FileRead::Status::Ok;
  return result;
}

FileRead FileStore::Read(const std::string& name, std::size_t limit) const {
  StorageRefresh();
  return ReadHere(name, limit);
}

FileRead FileStore::ReadHere(const std::string& name, std::size_t limit) const { return ReadFileUpTo(PathOf(name), limit); }

namespace {

// The folder's lock, held while it lives. Every copy of the game takes it
// before it reads a file it means to write back.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself survive a power cut; a failure here is not worth
// reporting, since the new file is already in place.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a path finally names, following symbolic links (a link to a
// link, a link to a file not yet there); the path itself when it is none.
std::filesystem::path FinalTarget(std::filesystem::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)) || ec) return path;
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;  // a loop of links: the rename will fail on it
}

// A new file of our own: never through a link or over a file someone else
// put there. With the lock held, one already there is left by a save that
// was killed, and is removed. It takes the mode and group of the file it is
// to replace, so a save the player made private stays private; a first
// file is the player's alone.
int CreatePending(const std::filesystem::path& pending, const std::filesystem::path& target) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(pending.c_str(), kFlags, 0600);
  if (fd < 0 && errno == EEXIST && ::unlink(pending.c_str()) == 0) fd = ::open(pending.c_str(), kFlags, 0600);
  if (fd < 0) return fd;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // A group the process is not in cannot be given; the mode still is.
    [[maybe_unused]] const int grouped = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    // Its permissions, never a set-user or set-group bit the game would
    // be handing out on a file of its own.
    ::fchmod(fd, old.st_mode & 0777);
  }
  return fd;
}

// Makes the folder and any missing parents for the player alone, as the
// XDG rules ask (create_directories would leave them open to everyone).
void CreatePrivateFolders(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const auto& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

}  // namespace

bool FileStore::Replace(const std::filesystem::path& target, const std::string& bytes) const {
  const std::filesystem::path pending = target.parent_path() / PendingName(target.filename().string());
  int fd = CreatePending(pending, target);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && (!beforeReplace_ || beforeReplace_());
  ok = ok && std::rename(pending.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(pending.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

FileStore::Outcome FileStore::Update(const std::string& name, const Change& change) const {
  // A folder of the game's own is made on the first write; the lock is on it.
  if (createFolder_) CreatePrivateFolders(folder_);
  const StorageLock stored;
  const FolderLock lock(folder_);
  if (!lock.Held()) return Outcome::Unwritable;
  const FileRead now = ReadHere(name, kStoreFileLimit);
  if (now.status == FileRead::Status::Failed) return Outcome::Unreadable;
  const std::optional<std::string> bytes = change(now);
  if (!bytes) return Outcome::Unchanged;
  if (!Replace(FinalTarget(PathOf(name)), *bytes)) return Outcome::Unwritable;
  StorageChanged();
  return Outcome::Written;
}

bool IsGameFolder(const std::filesystem::path& folder) {
  for (const char* name : {"gfhike2.sgf", "fkeys.gf2", "gfhike2.doc"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder / name, ec)) return true;
  }
  return false;
}

namespace {

// $XDG_..._HOME/gfhike2, else HOME's default; a relative XDG path is to be
// ignored, as the XDG rules say. Empty when neither is there.
std::filesystem::path XdgFolder(const char* xdgHome, const char* home, const char* fromHome) {
  if (xdgHome && *xdgHome == '/') return std::filesystem::path(xdgHome) / "gfhike2";
  if (home && *home) return std::filesystem::path(home) / fromHome / "gfhike2";
  return {};
}

}  // namespace

WritableFolder ChooseWritableFolder(const char* gfhikeDir, const char* xdgDataHome, const char* xdgConfigHome,
                                    const char* home, const std::filesystem::path& current) {
  if (gfhikeDir && *gfhikeDir) return {gfhikeDir, true, {}};
  if (IsGameFolder(current)) return {current, false, {}};
  const std::filesystem::path saves = XdgFolder(xdgDataHome, home, ".local/share");
  if (saves.empty()) return {current, false, {}};
  return {saves, true, XdgFolder(xdgConfigHome, home, ".config")};
}

void MoveOldSettings(const WritableFolder& folder, std::initializer_list<const char*> names) {
  if (folder.SettingsFolder() == folder.path) return;
  const FileStore saves(folder.path);
  const FileStore settings(folder.SettingsFolder(), folder.ours);
  for (const char* name : names) {
    const FileRead old = saves.Read(name);
    if (!old.Ok()) continue;
    const auto unlessThere = [&old](const FileRead& now) -> std::optional<std::string> {
      if (now.status != FileRead::Status::Missing) return std::nullopt;
      return old.bytes;
    };
    if (settings.Update(name, unlessThere) == FileStore::Outcome::Written) {
      std::error_code ec;
      std::filesystem::remove(saves.PathOf(name), ec);
    }
  }
}

}  // namespace gf
