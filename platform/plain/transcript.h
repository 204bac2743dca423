#pragma once
// A transcript: in any front end, the text the player saw and what they
// typed, in the plain front end's form, appended to a file as it happens
// (flushed line by line, so a crash keeps everything up to it).
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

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

}  // namespace gf
