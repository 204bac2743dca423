#include "platform/storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's script copies the save folder to IndexedDB (see web/pre.js);
// the game waits for it, so a save is kept before the game says it is.
EM_ASYNC_JS(void, gf_web_store_files, (), {
  if (Module.gfStoreFiles) await Module.gfStoreFiles();
});
#endif

namespace gf {

void StorageChanged() {
#ifdef __EMSCRIPTEN__
  gf_web_store_files();
#endif
}

}  // namespace gf
