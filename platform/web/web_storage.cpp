// SPDX-License-Identifier: GPL-3.0-or-later
// The web page keeps the player's files in the browser's storage: the
// page's script does the work (see page/files.js) and the game waits for
// it, so a save is stored before the game says it is.
#include <emscripten.h>

#include "platform/storage.h"

EM_ASYNC_JS(void, gf_web_refresh_files, (), { await Module.gfRefreshFiles(); });
EM_ASYNC_JS(void, gf_web_lock_files, (), { await Module.gfLockFiles(); });
EM_JS(void, gf_web_unlock_files, (), { Module.gfUnlockFiles(); });
EM_ASYNC_JS(void, gf_web_store_files, (), { await Module.gfStoreFiles(); });

namespace gf {

void StorageRefresh() { gf_web_refresh_files(); }

StorageLock::StorageLock() { gf_web_lock_files(); }

StorageLock::~StorageLock() { gf_web_unlock_files(); }

void StorageChanged() { gf_web_store_files(); }

}  // namespace gf
