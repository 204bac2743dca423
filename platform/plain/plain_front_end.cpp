// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plain/plain_front_end.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/clock.h"
#include "platform/plain/input_lines.h"
#include "platform/plain/plain_answers.h"
#include "platform/plain/plain_text.h"

namespace gf {

namespace {

class PlainFrontEnd final : public FrontEnd {
 public:
  explicit PlainFrontEnd(PlainStreams streams)
      : streams_(std::move(streams)), narrator_([this](const std::string& line) { Out(line, true); }) {}
  ~PlainFrontEnd() override {
    closing_ = true;
    narrator_.Flush();
    std::fflush(streams_.output);
  }

  void Present(const TextScreen&) override {}
  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override;
  void Sleep(double seconds) override;
  double Now() override;
  void SetCursorVisible(bool visible) override {
    // A line ended: what asked for it is answered, even from keys already
    // in the machine's buffer (an F-key's text).
    if (!visible && asked_ && (asked_->kind == MeaningKind::Line || asked_->kind == MeaningKind::Command)) asked_.reset();
  }
  void Tell(const Meaning& meaning) override;

 private:
  void Out(const std::string& line, bool toScreen) {
    if (toScreen) {
      std::fputs(line.c_str(), streams_.output);
      std::fputc('\n', streams_.output);
      Written();
    }
    if (streams_.listener) streams_.listener(line);
    if (!streams_.transcript) return;
    streams_.transcript->Write(line);
    if (const std::optional<std::string> notice = streams_.transcript->TakeNotice()) {
      std::fputs((*notice + "\n").c_str(), streams_.output);
      Written();
    }
  }
  // The reader has gone (`gfhike2 --plain | head -1`): nobody is left to
  // play to, so the game ends in order, as at the end of input.
  void Written() {
    if (!std::ferror(streams_.output) || closing_) return;
    ended_ = true;
    throw InputEnded{};
  }
  // Asks for a line with `prompt`; throws InputEnded at the end of input.
  std::string Ask(const char* prompt);
  std::optional<plain::TypedLine> ReadInputLine();
  Key Hand();

  PlainStreams streams_;
  plain::Narrator narrator_;
  std::optional<Meaning> asked_;  // what the player is asked now, if told
  bool ended_ = false;
  bool closing_ = false;
  plain::InputLines lines_;
  std::size_t scriptAt_ = 0;
  std::deque<Key> queue_;  // keys of the last line, for the game to take
};

Key PlainFrontEnd::Hand() {
  Key k = queue_.front();
  queue_.pop_front();
  return k;
}

void PlainFrontEnd::Tell(const Meaning& meaning) {
  // While the game still takes the keys of a line, the mark of a menu or a
  // slider moving under them is not news, and the line answers what asks.
  if (!queue_.empty()) {
    if (meaning.kind == MeaningKind::Menu || meaning.kind == MeaningKind::Slider) return;
    if (Asks(meaning.kind)) return narrator_.Told(meaning);
  }
  narrator_.Told(meaning);
  if (Asks(meaning.kind)) asked_ = meaning;
}

std::optional<Key> PlainFrontEnd::NextKey(std::optional<double> timeoutSeconds) {
  if (!queue_.empty()) return Hand();
  if (timeoutSeconds && *timeoutSeconds <= 0) return std::nullopt;
  if (ended_) throw InputEnded{};
  narrator_.Flush();
  if (timeoutSeconds) {
    // A timed wait goes by: a line is only read where the player is asked.
    Sleep(*timeoutSeconds);
    return std::nullopt;
  }
  const std::optional<Meaning> asked = std::exchange(asked_, std::nullopt);
  if (asked && (asked->kind == MeaningKind::Box || asked->kind == MeaningKind::Page)) {
    const Key goOn = asked->answers.empty() ? keys::kEnter : asked->answers.front();
    if (!streams_.pause) return goOn;
    const std::string line = Ask(plain::kMoreMark);
    if (asked->kind == MeaningKind::Page)
      if (std::optional<Key> leave = plain::PageKey(*asked, plain::FromUtf8(line))) return *leave;
    return goOn;
  }
  for (;;) {
    const std::string line = plain::FromUtf8(Ask(plain::kInputMark));
    if (std::optional<std::vector<Key>> answer = plain::Answer(asked, line)) {
      queue_.assign(answer->begin(), answer->end());
      if (queue_.empty()) return std::nullopt;
      return Hand();
    }
    narrator_.Write(plain::ExpectedLine(*asked));
  }
}

std::string PlainFrontEnd::Ask(const char* prompt) {
  const std::string mark = prompt;
  const bool more = mark == plain::kMoreMark;
  if (!streams_.echo) {
    std::fputs((more ? mark + " " : mark).c_str(), streams_.output);
    std::fflush(streams_.output);
    Written();
  }
  std::optional<plain::TypedLine> line = ReadInputLine();
  if (!line) {
    ended_ = true;
    if (!streams_.echo) std::fputc('\n', streams_.output);
    if (lines_.Endless()) Out(plain::kEndlessInput, true);
    throw InputEnded{};
  }
  // The prompt and the line as one line, as the player saw them.
  const std::string shown = more ? mark : mark + line->text;
  Out(shown, streams_.echo);
  if (line->cut) Out(plain::kLineCut, true);
  return line->text;
}

std::optional<plain::TypedLine> PlainFrontEnd::ReadInputLine() {
  if (streams_.script) {
    if (scriptAt_ == streams_.script->size()) return std::nullopt;
    return plain::TypedLine{(*streams_.script)[scriptAt_++]};
  }
  for (;;) {
    if (std::optional<plain::TypedLine> line = lines_.Next()) return line;
    if (lines_.Endless()) return std::nullopt;
    char buffer[4096];
    const ssize_t n = ::read(streams_.input, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return lines_.Last();
    lines_.Add({buffer, static_cast<std::size_t>(n)});
  }
}

void PlainFrontEnd::Sleep(double seconds) { SleepSeconds(seconds); }

double PlainFrontEnd::Now() { return TimeOfDaySeconds(); }

}  // namespace

std::unique_ptr<FrontEnd> MakePlainFrontEnd(PlainStreams streams) { return std::make_unique<PlainFrontEnd>(std::move(streams)); }

}  // namespace gf
