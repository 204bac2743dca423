#include "platform/plain/transcript.h"

#include <cctype>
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
      : ForwardingFrontEnd(inner), narrator_([file](const std::string& line) { WriteTranscriptLine(file, line); }) {}
  ~TranscriptFrontEnd() override {
    LineLeft();
    narrator_.Flush();
  }

  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override {
    LineLeft();
    const bool waits = !timeoutSeconds || *timeoutSeconds > 0;
    if (waits) narrator_.Flush();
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

  plain::Narrator narrator_;
  std::optional<Meaning> asked_;
  bool inLine_ = false;
  bool closed_ = false;  // the line editor just closed; its line may follow
  std::vector<Key> lineKeys_;  // since the command or line began
};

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

std::FILE* OpenTranscript(const std::string& path, std::uint32_t seed) {
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) return nullptr;
  WriteTranscriptLine(file, TranscriptHeader(std::time(nullptr), seed));
  return file;
}

void WriteTranscriptLine(std::FILE* file, const std::string& line) {
  std::fputs(line.c_str(), file);
  std::fputc('\n', file);
  std::fflush(file);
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
