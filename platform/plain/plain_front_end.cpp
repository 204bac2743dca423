#include "platform/plain/plain_front_end.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/clock.h"
#include "platform/plain/plain_record.h"
#include "platform/plain/screen_reading.h"

namespace gf {

namespace {

class PlainFrontEnd final : public FrontEnd {
 public:
  explicit PlainFrontEnd(PlainStreams streams)
      : streams_(std::move(streams)), record_([this](const std::string& line) { Tell(line); }, false) {}
  ~PlainFrontEnd() override {
    record_.Finish();
    std::fflush(streams_.output);
  }

  void Present(const TextScreen& screen) override {
    screen_ = screen;
    record_.Presented(screen);
  }
  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override;
  void Sleep(double seconds) override;
  double Now() override;
  void SetCursorVisible(bool visible) override {
    inLine_ = visible;
    record_.CursorShown(visible);
  }
  void LineEntered(const std::string& line) override { record_.LineEntered(line); }

 private:
  void Tell(const std::string& line) {
    std::fputs(line.c_str(), streams_.output);
    std::fputc('\n', streams_.output);
    if (streams_.transcript) streams_.transcript(line);
  }
  // One line of input without its line end; nullopt at the end of input,
  // or when `timeout` passed first (then `timedOut` is set).
  std::optional<std::string> ReadInputLine(std::optional<double> timeout, bool& timedOut);
  void Translate(const std::string& line);
  Key Hand();

  PlainStreams streams_;
  plain::PlainRecord record_;
  TextScreen screen_;
  bool inLine_ = false;
  bool ended_ = false;
  std::string pending_;       // read but not yet a whole line
  std::deque<Key> queue_;     // keys of the last line, for the game to take
  // A line's text after the key it gave a key wait, with its Enter still to come.
  std::optional<std::string> rest_;
};

Key PlainFrontEnd::Hand() {
  Key k = queue_.front();
  queue_.pop_front();
  record_.KeyTaken(k);
  return k;
}

std::optional<Key> PlainFrontEnd::NextKey(std::optional<double> timeoutSeconds) {
  if (!queue_.empty()) return Hand();
  const bool waiting = !timeoutSeconds || *timeoutSeconds > 0;
  if (rest_) {
    // A command begun at the wait before (the room waits for its first
    // key): the rest of the line goes on into the line editor.
    if (inLine_) {
      for (char c : *rest_) queue_.push_back(Key(1, c));
      rest_.reset();
      queue_.push_back(keys::kEnter);
      return Hand();
    }
    if (!waiting) return std::nullopt;
    rest_.reset();  // another key wait: the rest of that line meant nothing
  }
  if (!waiting || ended_) {
    if (ended_) throw InputEnded{};
    return std::nullopt;
  }
  record_.Waiting();
  std::fflush(streams_.output);
  bool timedOut = false;
  std::optional<std::string> line = ReadInputLine(timeoutSeconds, timedOut);
  if (timedOut) return std::nullopt;
  if (!line) {
    ended_ = true;
    throw InputEnded{};
  }
  if (streams_.transcript) streams_.transcript("> " + *line);
  Translate(plain::FromUtf8(*line));
  if (queue_.empty()) return std::nullopt;
  return Hand();
}

void PlainFrontEnd::Translate(const std::string& line) {
  if (std::optional<Key> named = plain::KeyFromName(line)) {
    queue_.push_back(*named);
    return;
  }
  if (inLine_) {
    for (char c : line) queue_.push_back(Key(1, c));
    queue_.push_back(keys::kEnter);
    return;
  }
  if (line.empty()) {
    queue_.push_back(keys::kEnter);
    return;
  }
  if (const std::optional<plain::Menu> menu = plain::FindMenu(screen_);
      menu && line.find_first_not_of("0123456789") == std::string::npos && line.size() <= 3) {
    const int n = std::stoi(line);
    if (n >= 1 && n <= menu->Count()) {
      for (int i = menu->Selected(); i < n; ++i) queue_.push_back(keys::kDown);
      for (int i = menu->Selected(); i > n; --i) queue_.push_back(keys::kUp);
      queue_.push_back(keys::kEnter);
      return;
    }
  }
  if (line.front() == '[') {
    const auto close = line.find(']');
    if (close != std::string::npos)
      if (std::optional<Key> named = plain::KeyFromName(line.substr(0, close + 1))) {
        queue_.push_back(*named);
        return;
      }
  }
  queue_.push_back(Key(1, line.front()));
  rest_ = line.substr(1);
}

std::optional<std::string> PlainFrontEnd::ReadInputLine(std::optional<double> timeout, bool& timedOut) {
  for (;;) {
    if (const auto nl = pending_.find('\n'); nl != std::string::npos) {
      std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (timeout) {
      pollfd p{streams_.input, POLLIN, 0};
      const int ms = static_cast<int>(std::ceil(*timeout * 1000.0));
      const int got = ::poll(&p, 1, ms);
      if (got < 0 && errno == EINTR) continue;
      if (got == 0) {
        timedOut = true;
        return std::nullopt;
      }
    }
    char buffer[4096];
    const ssize_t n = ::read(streams_.input, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (pending_.empty()) return std::nullopt;
      return std::exchange(pending_, {});  // a last line without its line end
    }
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

void PlainFrontEnd::Sleep(double seconds) { SleepSeconds(seconds); }

double PlainFrontEnd::Now() { return TimeOfDaySeconds(); }

}  // namespace

std::unique_ptr<FrontEnd> MakePlainFrontEnd(PlainStreams streams) { return std::make_unique<PlainFrontEnd>(std::move(streams)); }

}  // namespace gf
