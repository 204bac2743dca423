#pragma once
// Tells the platform that a file of the player's has just been replaced.
// On disk that is already final; a web page copies its files to the
// browser's storage here, and returns when they are stored.
namespace gf {
void StorageChanged();
}  // namespace gf
