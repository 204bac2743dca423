// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech service of Linux desktops, speech-dispatcher, through its
// client library libspeechd, opened with dlopen only when speech is asked
// for: a game that never speaks loads none of it, and a machine without
// it plays on in silence. The service is found the library's own way
// (SPEECHD_ADDRESS, else the user's socket, started when missing).
#include <memory>
#include <string>

#include "platform/speech/voice.h"

namespace gf {

struct OpenedVoice {
  std::unique_ptr<Voice> voice;  // nullptr when there is no speech
  std::string missing;           // then why, in one line ("no speech: ...")
};

// `library` is the client library's file name: the installed one, or in a
// test one that is missing or is not it.
OpenedVoice OpenSpeechDispatcher(const char* library = "libspeechd.so.2");

}  // namespace gf
