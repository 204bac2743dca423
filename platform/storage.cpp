// SPDX-License-Identifier: GPL-3.0-or-later
// On disk the folder is the store: the file store's own lock and atomic
// replace do all the work. (The web page has its own, in platform/web.)
#include "platform/storage.h"

namespace gf {

void StorageRefresh() {}

StorageLock::StorageLock() = default;

StorageLock::~StorageLock() = default;

void StorageChanged() {}

}  // namespace gf
