// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds and opens the window module (see sdl_module.h) the first time the
// window or the speaker is asked for. The module is looked for beside the
// running program (the build and the game folder), then in the installed
// library folder relative to it, and nowhere else: the places come from
// where the program itself is, never from the environment.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/speaker_front_end.h"
#include "platform/front_end.h"
#include "platform/window/window_front_end.h"

namespace gf {

struct SdlModuleCalls;

class SdlLoader {
 public:
  SdlLoader();  // the places beside the running program
  explicit SdlLoader(std::vector<std::string> folders);
  ~SdlLoader();
  SdlLoader(const SdlLoader&) = delete;
  SdlLoader& operator=(const SdlLoader&) = delete;

  // A window; throws WindowUnavailable, saying why in one line, when none
  // opens (no display, the module or SDL2 missing).
  std::unique_ptr<FrontEnd> OpenWindow(WindowOptions options = {});
  // The speaker, or nullptr when the module cannot be loaded.
  std::unique_ptr<SpeakerDevice> OpenSpeaker();
  // Why the speaker was asked for and could not be had, in one line
  // ("no sound: ..."); empty when it was not asked for or came.
  const std::string& SoundMissing() const { return soundMissing_; }

 private:
  const SdlModuleCalls* Load();  // once; nullptr with missing_ set

  std::vector<std::string> folders_;
  bool tried_ = false;
  void* handle_ = nullptr;
  const SdlModuleCalls* calls_ = nullptr;
  std::string missing_;
  std::string soundMissing_;
};

}  // namespace gf
