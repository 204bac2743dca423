// SPDX-License-Identifier: GPL-3.0-or-later
// gfhike2 and its links gfar1.dat ... gfar6.dat: one executable that starts
// with the program it is named after.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/direct_start.h"
#include "app/display_choice.h"
#include "app/options.h"
#include "app/programs.h"
#include "arcade/speed_file.h"
#include "engine/screen/screen_helpers.h"
#include "files/file_store.h"
#include "launcher/fkey_macros.h"
#include "platform/audio/speaker_front_end.h"
#include "platform/machine.h"
#include "platform/plain/plain_front_end.h"
#include "platform/plain/transcript.h"
#include "platform/speech/speaking_front_end.h"
#include "platform/speech/speech_dispatcher.h"
#include "platform/terminal/terminal_front_end.h"
#include "platform/window/sdl_loader.h"
#include "state/game_state.h"

namespace {
const char* Env(const char* name) { return std::getenv(name); }

// A write past a file-size limit (`ulimit -f`) or to a pipe whose reader
// has gone fails with EFBIG or EPIPE instead of killing the game: a save
// then says it could not write, a transcript says it stopped, and plain
// output to a closed pipe ends the game in order.
void WritesFailInsteadOfKilling() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

// Closes the transcript after every front end is done with it.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool Asked(const std::vector<std::string>& args, const char* option) {
  return std::find(args.begin(), args.end(), option) != args.end();
}

// Enough for any first game of a transcript; the games appended after it
// are not replayed and need not be read.
constexpr std::size_t kReplayLimit = 16 * 1024 * 1024;

// The transcript to replay, or nullopt after saying in one line why not.
std::optional<gf::Replay> ReadReplayFile(const std::string& path) {
  const gf::FileRead read = gf::ReadFileUpTo(path, kReplayLimit);
  if (!read.Ok()) {
    const std::string why = read.status == gf::FileRead::Status::Missing ? std::strerror(ENOENT) : read.reason;
    std::fprintf(stderr, "gfhike2: cannot read the transcript %s: %s\n", path.c_str(), why.c_str());
    return std::nullopt;
  }
  std::optional<gf::Replay> replay = gf::ReadReplay(read.bytes);
  if (!replay) std::fprintf(stderr, "gfhike2: %s is not a Goofhike II transcript (its first line is no header)\n", path.c_str());
  return replay;
}

// The window or the terminal, the speaker added; a window that cannot open
// says so in one line and gives way to the terminal when there is one.
std::unique_ptr<gf::FrontEnd> OpenScreen(const gf::DisplayChoice& choice, gf::SdlLoader& sdl) {
  std::unique_ptr<gf::FrontEnd> front;
  if (choice.display == gf::Display::Window) {
    try {
      front = sdl.OpenWindow();
    } catch (const gf::WindowUnavailable& e) {
      if (!choice.fallBackToTerminal) throw;
      std::fprintf(stderr, "gfhike2: %s; playing in the terminal\n", e.what());
    }
  }
  if (!front) front = gf::MakeTerminalFrontEnd();
  return gf::WithSpeaker(std::move(front), [&sdl] { return sdl.OpenSpeaker(); });
}
// The voice --speak asks for; without the speech service the game says so
// once and plays on in silence.
std::unique_ptr<gf::Voice> OpenVoice() {
  gf::OpenedVoice opened = gf::OpenSpeechDispatcher();
  if (!opened.voice) std::fprintf(stderr, "gfhike2: %s; playing on without it\n", opened.missing.c_str());
  return std::move(opened.voice);
}
}  // namespace

int main(int argc, char** argv) {
  WritesFailInsteadOfKilling();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const gf::Options options = gf::ParseOptions(args, Env);
  if (!options.error.empty()) {
    std::fprintf(stderr, "gfhike2: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(gf::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(gf::VersionText().c_str(), stdout);
    return 0;
  }
  const char* x11 = Env("DISPLAY");
  const char* wayland = Env("WAYLAND_DISPLAY");
  const bool haveDisplay = (x11 && *x11) || (wayland && *wayland);
  gf::DisplayChoice choice =
      gf::ChooseDisplay(args, Env("GFHIKE_DISPLAY"), isatty(STDIN_FILENO) && isatty(STDOUT_FILENO), haveDisplay);
  if (!choice.error.empty()) {
    std::fprintf(stderr, "gfhike2: %s\n", choice.error.c_str());
    return 2;
  }

  gf::MachineOptions machineOptions = gf::MachineOptions::FromEnvironment();
  std::optional<gf::Replay> replay;
  if (options.replay) {
    replay = ReadReplayFile(*options.replay);
    if (!replay) return 1;
    choice.display = gf::Display::Plain;
    machineOptions.seed = replay->seed;
  } else if (choice.display == gf::Display::Terminal && !isatty(STDOUT_FILENO) && !haveDisplay &&
             !Asked(args, "--terminal") && std::string(Env("GFHIKE_DISPLAY") ? Env("GFHIKE_DISPLAY") : "") != "terminal") {
    std::fprintf(stderr, "gfhike2: the output is not a terminal and there is no display for a window"
                         " (play it as plain text: gfhike2 --plain)\n");
    return 2;
  }
  std::unique_ptr<std::FILE, FileCloser> transcript;
  if (options.transcript) {
    // A transcript names its seed, so the game it records can be played again.
    if (!machineOptions.seed) machineOptions.seed = static_cast<std::uint32_t>(std::time(nullptr));
    const gf::TranscriptOpened opened = gf::OpenTranscriptFile(*options.transcript, *machineOptions.seed);
    if (!opened.file) {
      std::fprintf(stderr, "gfhike2: %s\n", opened.error.c_str());
      return opened.notAFile ? 2 : 1;
    }
    transcript.reset(opened.file);
  }

  const gf::WritableFolder folder =
      gf::ChooseWritableFolder(Env("GFHIKE_DIR"), Env("XDG_DATA_HOME"), Env("XDG_CONFIG_HOME"), Env("HOME"));
  gf::MoveOldSettings(folder, {gf::kMacroFileName, gf::arcade::kSpeedFileName});
  const gf::ProgramRegistry registry = gf::GameRegistry(folder);
  const std::string first = gf::StartingProgram(argv[0] ? argv[0] : "", registry);
  gf::SdlLoader sdl;  // outlives every front end it opens
  std::unique_ptr<gf::Voice> voice = options.speak ? OpenVoice() : nullptr;
  try {
    std::optional<gf::TranscriptFile> plainTranscript;
    std::unique_ptr<gf::FrontEnd> front;
    std::unique_ptr<gf::FrontEnd> recorder;
    if (choice.display == gf::Display::Plain) {
      machineOptions.pacing = false;  // nothing to watch being drawn
      gf::PlainStreams streams{.echo = replay || !isatty(STDIN_FILENO), .pause = options.pause && !replay};
      if (replay) streams.script = std::move(replay->input);
      if (voice) streams.listener = gf::PlainLineSpeaker(std::move(voice));
      if (transcript) {
        plainTranscript.emplace(transcript.get());
        streams.transcript = &*plainTranscript;
      }
      front = gf::MakePlainFrontEnd(std::move(streams));
    } else {
      front = OpenScreen(choice, sdl);
      if (voice) front = gf::MakeSpeakingFrontEnd(std::move(front), std::move(voice));
      if (transcript) recorder = gf::MakeTranscriptFrontEnd(*front, transcript.get());
    }
    gf::Machine machine(recorder ? *recorder : *front, machineOptions);
    gf::GameState state = gf::DirectStartState(first);
    gf::Runner runner(machine, registry, gf::ShowNotice);
    try {
      runner.Run(first, state);
    } catch (const gf::InputEnded&) {
      // The keyboard is gone (the window closed, the terminal hung up, the
      // end of standard input): the display is given back on the way out.
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gfhike2: %s\n", e.what());
    return 1;
  }
  // Said once the display is given back, where the player can read it.
  if (!sdl.SoundMissing().empty()) std::fprintf(stderr, "gfhike2: %s\n", sdl.SoundMissing().c_str());
  return 0;
}
