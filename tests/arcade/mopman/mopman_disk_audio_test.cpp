// SPDX-License-Identifier: GPL-3.0-or-later
// The level-1 tune through the speaker and SDL's disk audio driver, which
// writes what it plays to a file: the file holds the eight notes back to
// back at their frequencies and lengths.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "arcade/mopman/mopman_game.h"
#include "platform/audio/speaker.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "tests/testkit/disk_audio.h"

namespace gf::arcade::mopman {
namespace {

// The frequency of a square wave from the spacing of its rising edges.
double Frequency(const std::int16_t* s, std::size_t n, int rate) {
  std::vector<std::size_t> rises;
  for (std::size_t i = 1; i < n; ++i)
    if (s[i - 1] < 0 && s[i] > 0) rises.push_back(i);
  if (rises.size() < 2) return 0;
  return (rises.size() - 1) / (double(rises.back() - rises.front()) / rate);
}

TEST(MopmanDiskAudio, TheLevelOneTuneSoundsNoteForNote) {
  test::DiskAudioRecording recording;
  ASSERT_TRUE(recording.Ready());
  {
    auto front = WithSpeaker(std::make_unique<HeadlessFrontEnd>());
    ASSERT_TRUE(front->Abilities().sound) << "the disk audio driver did not open";
    {
      Machine m(*front, MachineOptions{false, 1});
      Random rng(1);
      ArcadeContext c{m, rng, 1000, {}};
      MopmanGame game(c);
      game.State().sound = true;
      m.SetScreen(ScreenMode::Graphics320x200);
      game.StartLevel1();
      game.State().x = 250;  // out of harm's way
      for (int i = 0; i < 8; ++i) ASSERT_EQ(game.Level1Frame(), FrameOutcome::Playing);
    }
    front.reset();  // plays out what is queued
  }
  const std::vector<std::int16_t> samples = recording.Samples();
  constexpr int kRate = test::DiskAudioRecording::kRate;
  const std::size_t note = 1378;  // a 64th at tempo 120: 0.03125 s
  std::size_t start = 0;
  while (start < samples.size() && samples[start] == 0) ++start;
  std::size_t end = start;
  while (end < samples.size() && samples[end] != 0) ++end;
  ASSERT_NEAR(double(end - start), 8.0 * note, 8) << "eight legato notes, no gap between them";
  const std::vector<double> expected = {293.66, 220.00, 349.23, 293.66, 329.63, 220.00, 246.94, 277.18};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(Frequency(&samples[start + i * note], note, kRate), expected[i], expected[i] * 0.02) << "note " << i + 1;
}

}  // namespace
}  // namespace gf::arcade::mopman
