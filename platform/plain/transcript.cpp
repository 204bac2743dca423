#include "platform/plain/transcript.h"

#include <ctime>

#include "platform/plain/plain_record.h"

namespace gf {

namespace {

class TranscriptFrontEnd final : public FrontEnd {
 public:
  TranscriptFrontEnd(FrontEnd& inner, std::FILE* file)
      : inner_(inner), record_([file](const std::string& line) { WriteTranscriptLine(file, line); }, true) {}
  ~TranscriptFrontEnd() override { record_.Finish(); }

  void Present(const TextScreen& screen) override {
    record_.Presented(screen);
    inner_.Present(screen);
  }
  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override {
    if (!timeoutSeconds || *timeoutSeconds > 0) record_.Waiting();
    std::optional<Key> k = inner_.NextKey(timeoutSeconds);
    if (k) record_.KeyTaken(*k);
    return k;
  }
  void Sleep(double seconds) override { inner_.Sleep(seconds); }
  double Now() override { return inner_.Now(); }
  double SteadyNow() override { return inner_.SteadyNow(); }
  void SetCursorVisible(bool visible) override {
    record_.CursorShown(visible);
    inner_.SetCursorVisible(visible);
  }
  void LineEntered(const std::string& line) override {
    record_.LineEntered(line);
    inner_.LineEntered(line);
  }
  Capabilities Abilities() const override { return inner_.Abilities(); }
  void PresentGraphics(const GraphicsScreen& screen) override { inner_.PresentGraphics(screen); }
  void Tone(double hertz, double seconds) override { inner_.Tone(hertz, seconds); }

 private:
  FrontEnd& inner_;
  plain::PlainRecord record_;
};

}  // namespace

std::string TranscriptHeader(std::time_t when, std::uint32_t seed) {
  std::tm local{};
  localtime_r(&when, &local);
  char date[64];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S %z", &local);
  return "=== Goofhike II transcript, " + std::string(date) + ", seed " + std::to_string(seed) +
         " (GFHIKE_SEED=" + std::to_string(seed) + " plays it again) ===";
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

}  // namespace gf
