// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker under SDL's disk audio driver, which writes what it plays to
// a file: the file is read back for the tones' frequencies and lengths.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "tests/testkit/disk_audio.h"

namespace gf {
namespace {

struct Sounded {
  double hertz;
  double seconds;
};

// The runs of sound between silences, each with its frequency (from the
// square wave's sign changes) and length.
std::vector<Sounded> Runs(const std::vector<std::int16_t>& s, int rate) {
  std::vector<Sounded> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == 0) ++i;
    const std::size_t start = i;
    int changes = 0;
    while (i < s.size() && s[i] != 0) {
      if (i > start && (s[i] > 0) != (s[i - 1] > 0)) ++changes;
      ++i;
    }
    if (i > start) {
      const double seconds = double(i - start) / rate;
      out.push_back({changes / 2.0 / seconds, seconds});
    }
  }
  return out;
}

TEST(SpeakerDiskTest, RecordsTheToneAndTheTuneAtTheirFrequenciesAndLengths) {
  test::DiskAudioRecording recording;
  ASSERT_TRUE(recording.Ready());
  {
    // A virtual clock: the tones queue back to back.
    auto front = WithSpeaker(std::make_unique<HeadlessFrontEnd>());
    ASSERT_TRUE(front->Abilities().sound) << "the disk audio driver did not open";
    {
      Machine m(*front, MachineOptions{false, 1});
      m.Sound(440, 9.1);  // half a second
      m.Play("MN T120 L8 O3 C E G");
    }
    front.reset();  // plays out what is queued
  }
  const std::vector<std::int16_t> samples = recording.Samples();
  const std::vector<Sounded> runs = Runs(samples, test::DiskAudioRecording::kRate);
  // The 440 Hz tone runs straight into the C (no silence between them), so
  // the first run holds both; the tune's notes are parted by their silent
  // eighths.
  ASSERT_EQ(runs.size(), 3u);
  const double eighth = 0.25 * 7 / 8;
  EXPECT_NEAR(runs[0].seconds, 0.5 + eighth, 0.002);
  EXPECT_NEAR(runs[1].hertz, 329.63, 3.0);
  EXPECT_NEAR(runs[1].seconds, eighth, 0.002);
  EXPECT_NEAR(runs[2].hertz, 392.0, 3.0);
  EXPECT_NEAR(runs[2].seconds, eighth, 0.002);
  // The first half second alone is the 440 Hz tone.
  const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t v) { return v != 0; });
  const std::vector<std::int16_t> tone(first, first + 22050);
  int changes = 0;
  for (std::size_t i = 1; i < tone.size(); ++i) changes += (tone[i] > 0) != (tone[i - 1] > 0);
  EXPECT_NEAR(changes / 2.0 / 0.5, 440.0, 3.0);
}

TEST(SpeakerDiskTest, WithoutAnAudioDeviceItIsSilentNotAnError) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto owned = std::make_unique<HeadlessFrontEnd>();
  HeadlessFrontEnd& keys = *owned;
  keys.WithAbilities({true, false});
  auto front = WithSpeaker(std::move(owned));
  EXPECT_FALSE(front->Abilities().sound);
  Machine m(*front, MachineOptions{false, 1});
  m.Sound(440, 18.2);
  EXPECT_NEAR(keys.VirtualTime() - 12 * 3600.0, 1.0, 1e-9);
}

// Looking for a sound card that is not there makes ALSA complain on the
// standard error, which in the terminal would land on the game's screen.
TEST(SpeakerDiskTest, LookingForADeviceWritesNothingOnTheStandardError) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  char path[] = "/tmp/gfhike_stderr_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(fd, STDERR_FILENO);
  {
    Speaker speaker;
    (void)speaker.Available();
    speaker.Tone(440, 0.01);
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(path);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  close(fd);
  std::remove(path);
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace gf
