// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window and the speaker are the only parts of the game that need SDL2
// (and the X11, Wayland and sound libraries it drags in), so they are built
// into a module of their own, gfhike2-sdl.so, that the game opens with
// dlopen the first time a window or a tone is asked for. A terminal game
// then loads ncurses and nothing else, and the game still plays in the
// terminal where SDL2 is not installed at all.
#include <memory>
#include <string>

#include "platform/audio/speaker_front_end.h"
#include "platform/front_end.h"
#include "platform/window/window_front_end.h"

namespace gf {

inline constexpr const char* kSdlModuleFile = "gfhike2-sdl.so";
inline constexpr const char* kSdlModuleSymbol = "gfhike2_sdl_module";
// Raised whenever the calls below change. With the game's own version it
// makes a module left over from another build of the game refused instead
// of called (the front ends' classes cross between the two).
inline constexpr int kSdlModuleVersion = 1;

struct SdlModuleCalls {
  int version = kSdlModuleVersion;
  const char* gameVersion = nullptr;  // GFHIKE_VERSION of the module's build
  // A window, or nullptr with `why` set to one line (no display, say).
  FrontEnd* (*openWindow)(const WindowOptions& options, std::string& why) = nullptr;
  // The speaker; it opens its device when first asked.
  SpeakerDevice* (*openSpeaker)() = nullptr;
};

}  // namespace gf

extern "C" const gf::SdlModuleCalls* gfhike2_sdl_module();
