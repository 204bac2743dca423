// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL's disk audio driver writes what the speaker plays to a file. A
// recording points the driver at a fresh file before the speaker opens and
// reads the samples back once the speaker has closed.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace gf::test {

class DiskAudioRecording {
 public:
  static constexpr int kRate = 44100;  // the driver's samples a second, 16-bit mono

  DiskAudioRecording() {
    char name[] = "/tmp/gfhike_audio_XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path_ = fd >= 0 ? name : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
  }
  ~DiskAudioRecording() {
    if (!path_.empty()) std::remove(path_.c_str());
  }
  DiskAudioRecording(const DiskAudioRecording&) = delete;
  DiskAudioRecording& operator=(const DiskAudioRecording&) = delete;

  bool Ready() const { return !path_.empty(); }

  std::vector<std::int16_t> Samples() const {
    std::ifstream in(path_, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

 private:
  std::string path_;
};

}  // namespace gf::test
