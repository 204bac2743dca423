// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentences plain mode prints for what the screen means (meaning.h),
// for any sink that wants words instead of cells: the plain front end, a
// transcript, a speech or live-region reader. All text out is UTF-8.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/meaning.h"

namespace gf::plain {

// A key as a line of plain input names it: the character itself, or a
// name in brackets ("[enter]", "[f1]").
std::string KeyName(const Key& key);
// The key a bracketed name stands for ("[Esc]" as well as "[esc]").
std::optional<Key> KeyFromName(const std::string& name);

// Code-page-437 text as UTF-8, and back (what has no code-page-437 byte,
// and broken UTF-8, is left out).
std::string ToUtf8(const std::string& cp437);
std::string FromUtf8(const std::string& utf8);

// The lines one meaning reads as: a window's title in brackets and its
// lines, a menu's items numbered with "*" before the marked one, a
// question with its keys. A command or a line to type reads as nothing
// (the prompt is the reader's business).
std::vector<std::string> PlainLines(const Meaning& meaning);
std::string MenuItemLine(int number, bool selected, const std::string& text);

// One short line saying what answers a question or a menu, for a line
// that did not ("Type Y or N.").
std::string ExpectedLine(const Meaning& asked);

// How typed input reads among the text: "> get seat", "> [f1]". A
// transcript's input is exactly its lines that start so.
inline constexpr const char* kInputMark = "> ";
inline std::string InputLine(const std::string& typed) { return kInputMark + typed; }
// The mark of a stop after a box (--pause); replaying skips it.
inline constexpr const char* kMoreMark = "[more]";
// After a line the reader cut (input_lines.h), and before input that was no text ends the game.
inline constexpr const char* kLineCut = "(That line went on and on: only its first 1024 characters count.)";
inline constexpr const char* kEndlessInput = "(Sixteen megabytes without a line end is no typing: the game stops reading here.)";

// Turns the meanings told into lines, each told once: what is told waits
// until the player is next asked (Flush), so a menu whose mark moved twice
// meanwhile reads once, as it ended; the status line only when it changed;
// an empty line before each titled window.
class Narrator {
 public:
  using Sink = std::function<void(const std::string& line)>;
  explicit Narrator(Sink sink) : sink_(std::move(sink)) {}

  void Told(const Meaning& meaning);
  // Writes what was told since the last time.
  void Flush();
  // Writes an input line (after what was told).
  void Typed(const std::string& typed);
  // Writes a line as it is.
  void Write(const std::string& line);

 private:
  Sink sink_;
  std::vector<Meaning> pending_;
  std::string status_;
  bool wrote_ = false;
};

}  // namespace gf::plain
