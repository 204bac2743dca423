// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/speech_dispatcher.h"

#include <dlfcn.h>
#include <libspeechd.h>

#include <cstdlib>
#include <string_view>

namespace gf {

namespace {

// The few calls the game makes, looked up in the library by name; their
// types come from its own header.
struct SpeechCalls {
  decltype(&spd_open2) open = nullptr;
  decltype(&spd_say) say = nullptr;
  decltype(&spd_cancel) cancel = nullptr;
  decltype(&spd_close) close = nullptr;
};

template <typename Call>
bool Find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

// libspeechd's reasons run on ("... Autospawn: ..."); the first sentence says it.
std::string FirstSentence(std::string said) {
  if (said.starts_with("Error: ")) said.erase(0, 7);
  if (const auto end = said.find(". "); end != std::string::npos) said.erase(end);
  while (!said.empty() && (said.back() == '.' || said.back() == '\n' || said.back() == ' ')) said.pop_back();
  return said;
}

class SpeechDispatcherVoice final : public Voice {
 public:
  SpeechDispatcherVoice(void* library, SpeechCalls calls, SPDConnection* connection)
      : library_(library), calls_(calls), connection_(connection) {}
  ~SpeechDispatcherVoice() override {
    calls_.close(connection_);
    dlclose(library_);
  }
  SpeechDispatcherVoice(const SpeechDispatcherVoice&) = delete;
  SpeechDispatcherVoice& operator=(const SpeechDispatcherVoice&) = delete;

  // A service that went away mid-game leaves the game silent, not stopped.
  void Say(const std::string& sentence) override {
    if (!lost_ && calls_.say(connection_, SPD_TEXT, sentence.c_str()) < 0) lost_ = true;
  }
  void Hush() override {
    if (!lost_ && calls_.cancel(connection_) != 0) lost_ = true;
  }

 private:
  void* library_;
  SpeechCalls calls_;
  SPDConnection* connection_;
  bool lost_ = false;
};

}  // namespace

OpenedVoice OpenSpeechDispatcher(const char* libraryName) {
  void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr)
    return {nullptr, std::string("no speech: speech-dispatcher's library ") + libraryName +
                         " is not installed (Debian: apt install speech-dispatcher)"};
  SpeechCalls calls;
  if (!Find(library, "spd_open2", calls.open) || !Find(library, "spd_say", calls.say) ||
      !Find(library, "spd_cancel", calls.cancel) || !Find(library, "spd_close", calls.close)) {
    dlclose(library);
    return {nullptr, std::string("no speech: ") + libraryName + " lacks the calls the game needs"};
  }
  char* error = nullptr;
  // The default address: SPEECHD_ADDRESS, else the user's own socket, the
  // service started the library's way when it is not running yet.
  SPDConnection* connection = calls.open("gfhike2", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (connection == nullptr) {
    std::string why = error ? FirstSentence(error) : "it did not answer";
    std::free(error);
    dlclose(library);
    return {nullptr, "no speech: speech-dispatcher cannot be reached (" + why + ")"};
  }
  std::free(error);
  return {std::make_unique<SpeechDispatcherVoice>(library, calls, connection), {}};
}

}  // namespace gf
