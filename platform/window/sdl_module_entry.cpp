// SPDX-License-Identifier: GPL-3.0-or-later
// The one symbol the game looks up in gfhike2-sdl.so.
#include "platform/audio/speaker.h"
#include "platform/window/sdl_module.h"

namespace {

// Turns WindowUnavailable into a null result and its text, as SdlModuleCalls promises; release()
// passes ownership to the caller.
gf::FrontEnd* OpenWindow(const gf::WindowOptions& options, std::string& why) {
  try {
    return gf::MakeWindowFrontEnd(options).release();
  } catch (const gf::WindowUnavailable& e) {
    why = e.what();
    return nullptr;
  }
}

gf::SpeakerDevice* OpenSpeaker() { return new gf::Speaker(); }

// GFHIKE_VERSION is fixed when the module is compiled, which lets the loader compare it with its
// own.
constexpr gf::SdlModuleCalls kCalls{gf::kSdlModuleVersion, GFHIKE_VERSION, OpenWindow, OpenSpeaker};

}  // namespace

extern "C" __attribute__((visibility("default"))) const gf::SdlModuleCalls* gfhike2_sdl_module() { return &kCalls; }
