/*
 * Reads and replaces whole files in one folder, and picks which folder that is. A read tells a
 * missing file from one that could not be read. A write goes to a pending file in the same folder,
 * is flushed and closed, and is then renamed over the target, so the old file stays until the new
 * one is complete.
 */
#include "launcher/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace gf {

FileRead FileStore::Read(const std::string& name) const {
  FileRead result;
  const std::filesystem::path path = PathOf(name);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Tested before ec, which may be set for a missing path too; the result still has its default
  // status, Missing.
  if (status.type() == std::filesystem::file_type::not_found) return result;
  if (ec || status.type() != std::filesystem::file_type::regular) {
    result.status = FileRead::Status::Failed;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.status = FileRead::Status::Failed;
    return result;
  }
  result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  result.status = in.bad() ? FileRead::Status::Failed : FileRead::Status::Ok;
  return result;
}

namespace {
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from what was done.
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
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

bool FileStore::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path target = PathOf(name);
  const std::filesystem::path pending = PathOf(PendingName(name));
  // An error here is dropped: without the folder the open below fails and reports it.
  if (std::error_code ec; createFolder_) std::filesystem::create_directories(folder_, ec);
  // O_TRUNC empties a pending file left behind by a write that was cut off.
  int fd = ::open(pending.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close stands first so that it runs even after a failed write; its own failure also counts.
  ok = (::close(fd) == 0) && ok;
  ok = ok && (!beforeReplace_ || beforeReplace_());
  // Rename comes only after flush, close and hook have succeeded, since it is the step that gives
  // up the old file.
  ok = ok && std::rename(pending.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(pending.c_str());
    return false;
  }
  SyncFolder(folder_);
  return true;
}

bool IsGameFolder(const std::filesystem::path& folder) {
  for (const char* name : {"gfhike2.sgf", "fkeys.gf2", "gfhike2.doc"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder / name, ec)) return true;
  }
  return false;
}

WritableFolder ChooseWritableFolder(const char* gfhikeDir, const char* xdgDataHome, const char* home,
                                    const std::filesystem::path& current) {
  // A variable set to an empty string counts as unset, here and for the home folder below.
  if (gfhikeDir && *gfhikeDir) return {gfhikeDir, true};
  if (IsGameFolder(current)) return {current, false};
  // A relative XDG_DATA_HOME is to be ignored, as the XDG rules say.
  if (xdgDataHome && *xdgDataHome == '/') return {std::filesystem::path(xdgDataHome) / "gfhike2", true};
  if (home && *home) return {std::filesystem::path(home) / ".local" / "share" / "gfhike2", true};
  return {current, false};
}

}  // namespace gf
