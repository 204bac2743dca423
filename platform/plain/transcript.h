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

// Opens `path` for appending and writes the header; nullptr (errno set)
// when it cannot be opened.
std::FILE* OpenTranscript(const std::string& path, std::uint32_t seed);
// The header's line.
std::string TranscriptHeader(std::time_t when, std::uint32_t seed);

// Passes everything to `inner` and writes the transcript to `file` (not
// closed here).
std::unique_ptr<FrontEnd> MakeTranscriptFrontEnd(FrontEnd& inner, std::FILE* file);

// Writes one line and flushes it.
void WriteTranscriptLine(std::FILE* file, const std::string& line);

// What a transcript's first game replays: its seed and the lines typed.
struct Replay {
  std::uint32_t seed = 0;
  std::vector<std::string> input;
};
// The transcript's text read back; nullopt when it has no header.
std::optional<Replay> ReadReplay(const std::string& text);

}  // namespace gf
