// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plain/transcript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sstream>
#include <utility>

#include "platform/forwarding_front_end.h"
#include "platform/plain/plain_text.h"

namespace gf {

namespace {

constexpr const char* kHeaderStart = "=== Goofhike II transcript, ";

// Records from the meanings told, and each key as the plain front end would
// have been given it, so the transcript reads, and replays, as a plain game.
class TranscriptFrontEnd final : public ForwardingFrontEnd {
 public:
  TranscriptFrontEnd(FrontEnd& inner, std::FILE* file)
      : ForwardingFrontEnd(inner), file_(file), narrator_([this](const std::string& line) { file_.Write(line); }) {}
  ~TranscriptFrontEnd() override {
    LineLeft();
    narrator_.Flush();
  }

  void Present(const TextScreen& screen) override {
    shown_ = screen;
    textShown_ = true;
    Inner().Present(screen);
  }
  void PresentGraphics(const GraphicsScreen& screen) override {
    textShown_ = false;
    Inner().PresentGraphics(screen);
  }

  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override {
    LineLeft();
    const bool waits = !timeoutSeconds || *timeoutSeconds > 0;
    if (waits) narrator_.Flush();
    if (waits && textShown_) TellStopped();
    std::optional<Key> k = Inner().NextKey(timeoutSeconds);
    // Keys a poll finds are type-ahead the game drops or a graphics game's
    // moves: a line of plain input gives neither.
    if (k && (waits || inLine_)) Taken(*k);
    return k;
  }
  void SetCursorVisible(bool visible) override {
    LineLeft();
    // The line editor hides the cursor before it hands over the line.
    closed_ = inLine_ && !visible;
    inLine_ = visible;
    Inner().SetCursorVisible(visible);
  }
  void LineEntered(const std::string& line) override {
    closed_ = false;
    // A line that one F-key typed whole is that key, as the player pressed it.
    if (lineKeys_.size() == 1 && FunctionKeyNumber(lineKeys_.front()) != 0)
      narrator_.Typed(plain::KeyName(lineKeys_.front()));
    else
      narrator_.Typed(plain::ToUtf8(line));
    lineKeys_.clear();
    asked_.reset();
    Inner().LineEntered(line);
  }
  void Tell(const Meaning& meaning) override {
    LineLeft();
    narrator_.Told(meaning);
    if (meaning.kind == MeaningKind::Command) lineKeys_.clear();
    if (Asks(meaning.kind)) asked_ = meaning;
    Inner().Tell(meaning);
  }

 private:
  void Taken(const Key& k);
  // A line that closed without being entered was left with Esc.
  void LineLeft() {
    if (!std::exchange(closed_, false)) return;
    narrator_.Typed("[esc]");
    lineKeys_.clear();
    asked_.reset();
  }

  void TellStopped();

  TranscriptFile file_;
  plain::Narrator narrator_;
  TextScreen shown_;  // the last text screen presented, for the box to go over
  bool textShown_ = false;
  std::optional<Meaning> asked_;
  bool inLine_ = false;
  bool closed_ = false;  // the line editor just closed; its line may follow
  std::vector<Key> lineKeys_;  // since the command or line began
};

// A box of its own over the screen as it is, the screen put back after the
// key: the game never knew.
void TranscriptFrontEnd::TellStopped() {
  const std::optional<std::string> notice = file_.TakeNotice();
  if (!notice) return;
  const std::string text = notice->substr(0, kScreenCols - 6);
  const int width = static_cast<int>(text.size()) + 4;
  const int left = (kScreenCols - width) / 2 + 1;
  TextScreen box = shown_;
  box.Colour(15, 4);
  const auto row = [&](int r, char ends, char fill, const std::string& middle) {
    box.Locate(r, left);
    box.Print(std::string(1, ends) + fill + middle + fill + ends);
  };
  const std::string rule(text.size(), '\xcd');
  row(10, '\xc9', '\xcd', rule);
  row(11, '\xba', ' ', std::string(text.size(), ' '));
  row(12, '\xba', ' ', text);
  row(13, '\xba', ' ', std::string(text.size(), ' '));
  row(14, '\xc8', '\xcd', rule);
  // The corners' other halves: the first and last rows end in their own.
  box.Locate(10, left + width - 1);
  box.Print("\xbb");
  box.Locate(14, left + width - 1);
  box.Print("\xbc");
  Inner().Present(box);
  Inner().NextKey(std::nullopt);
  Inner().Present(shown_);
}

void TranscriptFrontEnd::Taken(const Key& k) {
  const MeaningKind kind = asked_ ? asked_->kind : MeaningKind::Window;
  if (inLine_ || kind == MeaningKind::Command) {
    lineKeys_.push_back(k);  // the line tells, when it is entered
    return;
  }
  switch (kind) {
    case MeaningKind::Box:
    case MeaningKind::Page:
      asked_.reset();  // plain mode gives these their key itself
      return;
    case MeaningKind::Question:
      for (const Key& answer : asked_->answers)
        if (plain::KeyName(answer) == plain::KeyName(k) ||
            (k.size() == 1 && answer.size() == 1 && std::tolower(static_cast<unsigned char>(k[0])) ==
                                                        std::tolower(static_cast<unsigned char>(answer[0])))) {
          narrator_.Typed(plain::KeyName(k));
          asked_.reset();
          return;
        }
      return;  // the game ignores it
    case MeaningKind::Menu:
      // Named, not numbered: "8" and "2" move the mark but would read as items.
      if (k == keys::kUp || k == "8") return narrator_.Typed("[up]");
      if (k == keys::kDown || k == "2") return narrator_.Typed("[down]");
      if (k == keys::kEnter) {
        asked_.reset();
        return narrator_.Typed("[enter]");
      }
      for (const Key& answer : asked_->answers)
        if (answer == k) {
          asked_.reset();
          return narrator_.Typed(plain::KeyName(k));
        }
      return;  // the selector ignores it
    default:
      narrator_.Typed(plain::KeyName(k));
  }
}

}  // namespace

std::string TranscriptHeader(std::time_t when, std::uint32_t seed) {
  std::tm local{};
  localtime_r(&when, &local);
  char date[64];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S %z", &local);
  return kHeaderStart + std::string(date) + ", seed " + std::to_string(seed) +
         " (gfhike2 --replay FILE plays it again) ===";
}

TranscriptOpened OpenTranscriptFile(const std::string& path, std::uint32_t seed) {
  TranscriptOpened opened;
  const auto refuse = [&opened, &path](const std::string& why) {
    opened.notAFile = true;
    opened.error = path + " is " + why + ", not a file: a transcript must be a file";
    return opened;
  };
  const auto fail = [&opened, &path](int error) {
    opened.error = "cannot write the transcript " + path + ": " + std::strerror(error);
    return opened;
  };
  // Looked at first: opening a pipe for writing would wait for its reader.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return refuse("a folder");
    if (S_ISFIFO(st.st_mode)) return refuse("a pipe");
    if (!S_ISREG(st.st_mode)) return refuse("a device");
  } else if (errno != ENOENT) {
    return fail(errno);
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return fail(errno);
  // Swapped for something else since the look: still only a file.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse("no longer a file");
  }
  opened.file = ::fdopen(fd, "a");
  if (!opened.file) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  // A header that cannot be written stops the transcript as any line does;
  // the game says so once it runs.
  WriteTranscriptLine(opened.file, TranscriptHeader(std::time(nullptr), seed));
  return opened;
}

std::FILE* OpenTranscript(const std::string& path, std::uint32_t seed) { return OpenTranscriptFile(path, seed).file; }

bool WriteTranscriptLine(std::FILE* file, const std::string& line) {
  std::fputs(line.c_str(), file);
  std::fputc('\n', file);
  return std::fflush(file) == 0 && !std::ferror(file);
}

void TranscriptFile::Write(const std::string& line) {
  if (!stopped_.empty()) return;
  // A header that failed left its mark on the stream: this line tries again
  // and, failing too, says why.
  std::clearerr(file_);
  errno = 0;
  if (WriteTranscriptLine(file_, line)) return;
  stopped_ = errno != 0 ? std::strerror(errno) : "it cannot be written";
}

std::optional<std::string> TranscriptFile::TakeNotice() {
  if (stopped_.empty() || std::exchange(told_, true)) return std::nullopt;
  return "Transcript stopped (" + stopped_ + "). Playing on without it.";
}

std::unique_ptr<FrontEnd> MakeTranscriptFrontEnd(FrontEnd& inner, std::FILE* file) {
  return std::make_unique<TranscriptFrontEnd>(inner, file);
}

std::optional<Replay> ReadReplay(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || !line.starts_with(kHeaderStart)) return std::nullopt;
  const auto at = line.find(", seed ");
  if (at == std::string::npos) return std::nullopt;
  Replay replay;
  try {
    replay.seed = static_cast<std::uint32_t>(std::stoul(line.substr(at + 7)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const std::string mark = plain::kInputMark;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(kHeaderStart)) break;  // the next game appended to the same file
    if (line.starts_with(mark)) replay.input.push_back(line.substr(mark.size()));
    else if (line == ">") replay.input.emplace_back();  // an empty command, its blank trimmed away
  }
  return replay;
}

}  // namespace gf
