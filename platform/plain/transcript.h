// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transcript: in any front end, what the screen meant, in the plain
// front end's words (plain_text.h), and what the player typed, as "> "
// lines (commands as lines, other keys by name), appended to a file as it
// happens (flushed line by line, so a crash keeps everything up to it).
// Its input lines played in plain mode with its seed replay the game.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/front_end.h"

namespace gf {

// A transcript's file, written a line at a time. The first line that cannot
// be written (a full disk, a file-size limit) stops it: nothing more is
// written, and the notice saying why is handed out once.
class TranscriptFile {
 public:
  explicit TranscriptFile(std::FILE* file) : file_(file) {}
  void Write(const std::string& line);
  // The line to show the player, the first time this is asked after the
  // transcript stopped; nullopt every other time.
  std::optional<std::string> TakeNotice();

 private:
  std::FILE* file_;
  std::string stopped_;  // why it stopped; empty while it goes on
  bool told_ = false;
};

// Opens `path` for appending and writes the header. Only a regular file (or
// a new one) is opened, never waited on: a pipe, a device or a folder is
// refused (`notAFile`); another failure is the system's (`error`).
struct TranscriptOpened {
  std::FILE* file = nullptr;
  std::string error;  // why not, in one line, when `file` is nullptr
  bool notAFile = false;
};
TranscriptOpened OpenTranscriptFile(const std::string& path, std::uint32_t seed);
// The same, nullptr when it cannot be opened.
std::FILE* OpenTranscript(const std::string& path, std::uint32_t seed);
// The header's line.
std::string TranscriptHeader(std::time_t when, std::uint32_t seed);

// Passes everything to `inner` and writes the transcript to `file` (not
// closed here). When the transcript stops, a box over the text screen says
// so once, at the next wait for a key, and takes that key.
std::unique_ptr<FrontEnd> MakeTranscriptFrontEnd(FrontEnd& inner, std::FILE* file);

// Writes one line and flushes it; false when it could not be written.
bool WriteTranscriptLine(std::FILE* file, const std::string& line);

// What a transcript's first game replays: its seed and the lines typed.
struct Replay {
  std::uint32_t seed = 0;
  std::vector<std::string> input;
};
// The transcript's text read back; nullopt when it has no header.
std::optional<Replay> ReadReplay(const std::string& text);

}  // namespace gf
