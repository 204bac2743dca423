// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's files where the platform keeps them somewhere besides the
// folder the game sees. On disk these do nothing: the folder is the store.
// A web page keeps its files in the browser's storage, which every tab of
// the page shares as copies of the game share a folder.
namespace gf {

// Brings the folder up to date with what other copies have stored.
void StorageRefresh();

// Held while a file is read, changed and written back: another copy waits
// for it, as for the folder's lock on disk. Refreshes the folder first.
class StorageLock {
 public:
  StorageLock();
  ~StorageLock();
  StorageLock(const StorageLock&) = delete;
  StorageLock& operator=(const StorageLock&) = delete;
};

// A file has just been replaced: stored before this returns.
void StorageChanged();

}  // namespace gf
