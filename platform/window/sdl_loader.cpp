// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/sdl_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string_view>

#include "platform/window/sdl_module.h"

#ifndef GFHIKE_MODULE_FROM_BIN
// Joined to the program's folder, not the working directory: a program in /usr/bin looks in
// /usr/bin/../lib/gfhike2. The build may define another path.
#define GFHIKE_MODULE_FROM_BIN "../lib/gfhike2"
#endif

namespace gf {
namespace {

std::string ProgramFolder() {
  char path[PATH_MAX];
  // readlink writes no terminating zero, so n alone marks the end of the path.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  const std::string_view exe(path, static_cast<std::size_t>(n));
  const auto slash = exe.rfind('/');
  return slash == std::string_view::npos ? std::string(".") : std::string(exe.substr(0, slash));
}

// Tells only that the file is there; whether it can be loaded is left to dlopen, which gives a
// reason.
bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// dlerror names the module first; what is missing comes after it.
std::string WhyNotLoaded(const std::string& module, std::string said) {
  // Cuts the leading "module: " (the 2 is the colon and space), so the message below does not name
  // the module twice.
  if (said.rfind(module + ": ", 0) == 0) said.erase(0, module.size() + 2);
  if (said.find("libSDL2") != std::string::npos) return "SDL2 is not installed (" + said + ")";
  return "the window module " + module + " cannot be loaded: " + said;
}

}  // namespace

SdlLoader::SdlLoader() {
  const std::string here = ProgramFolder();
  folders_ = {here, here + "/" + GFHIKE_MODULE_FROM_BIN};
}

SdlLoader::SdlLoader(std::vector<std::string> folders) : folders_(std::move(folders)) {}

// The module stays loaded to the end of the process (RTLD_NODELETE): SDL
// keeps threads and handlers of its own that must not lose their code.
SdlLoader::~SdlLoader() {
  if (handle_) dlclose(handle_);
}

const SdlModuleCalls* SdlLoader::Load() {
  // One attempt per loader: after a failure calls_ stays null and missing_ keeps its reason for
  // later callers.
  if (tried_) return calls_;
  tried_ = true;
  std::string module;
  for (const std::string& folder : folders_) {
    // The first folder holding the file decides; if that module fails to load, the later ones are
    // not tried.
    if (Exists(folder + "/" + kSdlModuleFile)) {
      module = folder + "/" + kSdlModuleFile;
      break;
    }
  }
  if (module.empty()) {
    missing_ = std::string("the window module ") + kSdlModuleFile + " is not installed beside the game";
    return nullptr;
  }
  // RTLD_NOW makes an unresolved symbol fail here, with a message, rather than in the middle of a
  // game.
  handle_ = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle_ == nullptr) {
    const char* said = dlerror();
    missing_ = WhyNotLoaded(module, said ? said : "unknown error");
    return nullptr;
  }
  using Entry = const SdlModuleCalls* (*)();
  const auto entry = reinterpret_cast<Entry>(dlsym(handle_, kSdlModuleSymbol));
  const SdlModuleCalls* calls = entry ? entry() : nullptr;
  // The version comes first, as the other fields can be relied on only when the layout matches;
  // the null test must precede the string_view, which cannot be built from null.
  if (calls == nullptr || calls->version != kSdlModuleVersion || calls->gameVersion == nullptr ||
      std::string_view(calls->gameVersion) != GFHIKE_VERSION) {
    missing_ = "the window module " + module + " belongs to another build of the game";
    return nullptr;
  }
  calls_ = calls;
  return calls_;
}

std::unique_ptr<FrontEnd> SdlLoader::OpenWindow(WindowOptions options) {
  const SdlModuleCalls* calls = Load();
  if (calls == nullptr) throw WindowUnavailable("no window: " + missing_);
  std::string why;
  // The module hands over a bare pointer that the caller owns.
  std::unique_ptr<FrontEnd> window(calls->openWindow(options, why));
  if (!window) throw WindowUnavailable(why);
  return window;
}

std::unique_ptr<SpeakerDevice> SdlLoader::OpenSpeaker() {
  const SdlModuleCalls* calls = Load();
  if (calls == nullptr) {
    // Set only here, so a terminal game that never wants a tone reports nothing.
    soundMissing_ = "no sound: " + missing_;
    return nullptr;
  }
  return std::unique_ptr<SpeakerDevice>(calls->openSpeaker());
}

}  // namespace gf
