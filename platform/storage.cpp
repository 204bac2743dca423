#include "platform/storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's script does the work (see web/pre.js); the game waits for it,
// so a save is stored before the game says it is.
EM_ASYNC_JS(void, gf_web_refresh_files, (), { await Module.gfRefreshFiles(); });
EM_ASYNC_JS(void, gf_web_lock_files, (), { await Module.gfLockFiles(); });
EM_JS(void, gf_web_unlock_files, (), { Module.gfUnlockFiles(); });
EM_ASYNC_JS(void, gf_web_store_files, (), { await Module.gfStoreFiles(); });
#endif

namespace gf {

void StorageRefresh() {
#ifdef __EMSCRIPTEN__
  gf_web_refresh_files();
#endif
}

StorageLock::StorageLock() {
#ifdef __EMSCRIPTEN__
  gf_web_lock_files();
#endif
}

StorageLock::~StorageLock() {
#ifdef __EMSCRIPTEN__
  gf_web_unlock_files();
#endif
}

void StorageChanged() {
#ifdef __EMSCRIPTEN__
  gf_web_store_files();
#endif
}

}  // namespace gf
