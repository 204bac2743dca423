#pragma once
// What a player saw and typed, in plain text: at each wait for a key, the
// lines that newly appeared on the screen; optionally the keys and lines
// typed, as "> " lines. The plain front end prints it; a transcript keeps it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/plain/screen_reading.h"
#include "platform/text_screen.h"

namespace gf::plain {

// A key as a line of plain input names it: the character itself, or a
// name in brackets ("[enter]", "[f1]").
std::string KeyName(const Key& key);
// The key a bracketed name stands for ("[Esc]" as well as "[esc]").
std::optional<Key> KeyFromName(const std::string& name);

class PlainRecord {
 public:
  using Sink = std::function<void(const std::string& line)>;
  // `echoInput`: also record the keys and lines the game took.
  PlainRecord(Sink sink, bool echoInput) : sink_(std::move(sink)), echoInput_(echoInput) {}

  void Presented(const TextScreen& screen) { screen_ = screen; }
  // The game waits for a key: tells what appeared since the last time.
  // Inside a typed line only its first wait tells, and not even that when
  // the line began with the key typed at the wait before (the command
  // window that then opened is the player's own echo).
  void Waiting();
  void KeyTaken(const Key& key);
  void CursorShown(bool shown);
  void LineEntered(const std::string& line);
  // The game is over: what is left on the screen.
  void Finish();

 private:
  void Tell();
  void FlushKeys();

  Sink sink_;
  bool echoInput_;
  TextScreen screen_;
  ScreenReader reader_;
  bool told_ = false;
  bool inLine_ = false;
  bool lineWaited_ = false;
  std::optional<Key> keyBeforeLine_;
  std::vector<std::string> keys_;  // taken since the last wait, not yet told
};

}  // namespace gf::plain
