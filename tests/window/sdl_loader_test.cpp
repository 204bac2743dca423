// SPDX-License-Identifier: GPL-3.0-or-later
// The window module as the game loads it: missing, damaged, and there.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "platform/window/sdl_loader.h"

namespace gf {
namespace {

// Points the loader at lists of folders and checks what reaches the game: a one-line reason thrown
// when no window can be had, and silence when no speaker can. The failing cases look in a
// temporary folder that removes itself, and a helper turns the thrown reason into a string to
// compare. The last case opens the built module under SDL's dummy drivers and pushes a quit event.
struct Folder {
  Folder() {
    char name[] = "/tmp/gfhike_module_XXXXXX";
    path = mkdtemp(name);
  }
  ~Folder() {
    // rmdir takes only an empty folder, so the module file goes first; where no file was written,
    // the failed removal is ignored.
    std::remove((path + "/gfhike2-sdl.so").c_str());
    rmdir(path.c_str());
  }
  std::string path;
};

// Only WindowUnavailable is caught; another exception escapes and fails the test.
std::string WhyNoWindow(SdlLoader& loader) {
  try {
    (void)loader.OpenWindow(WindowOptions{1});
  } catch (const WindowUnavailable& e) {
    return e.what();
  }
  return "a window opened";
}

TEST(SdlLoaderTest, AMissingModuleIsSaidInOneLineAndTheGameGoesOnSilent) {
  Folder empty;
  SdlLoader loader({empty.path});
  const std::string why = WhyNoWindow(loader);
  EXPECT_EQ(why, "no window: the window module gfhike2-sdl.so is not installed beside the game");
  auto front = WithSpeaker(std::make_unique<HeadlessFrontEnd>(), [&] { return loader.OpenSpeaker(); });
  EXPECT_EQ(loader.SoundMissing(), "");  // nobody has asked yet
  Machine m(*front, MachineOptions{false, 1});
  m.Sound(440, 2);  // no sound, and no harm
  EXPECT_FALSE(front->Abilities().sound);
  EXPECT_EQ(loader.SoundMissing(), "no sound: the window module gfhike2-sdl.so is not installed beside the game");
}

TEST(SdlLoaderTest, ADamagedModuleIsRefusedInOneLine) {
  Folder folder;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // loader looks.
  std::ofstream(folder.path + "/gfhike2-sdl.so") << "not a shared object\n";
  SdlLoader loader({folder.path});
  const std::string why = WhyNoWindow(loader);
  // Only the start is compared, since the text after the colon comes from the system.
  EXPECT_EQ(why.rfind("no window: the window module " + folder.path + "/gfhike2-sdl.so cannot be loaded: ", 0), 0u)
      << why;
  EXPECT_EQ(why.find('\n'), std::string::npos) << why;
  EXPECT_EQ(loader.OpenSpeaker(), nullptr);
}

// The built module, as the game opens it: its window's keys and its end
// (an exception thrown inside the module) reach the game.
TEST(SdlLoaderTest, TheBuiltModuleOpensAWindowAndTheSpeaker) {
  // SDL reads these when it starts its video and audio, so they come before the loader opens
  // anything.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The first folder does not exist, so the search has to go on to the second.
  SdlLoader loader({"/nonexistent", GFHIKE_MODULE_DIR});
  auto front = WithSpeaker(loader.OpenWindow(WindowOptions{1}), [&] { return loader.OpenSpeaker(); });
  EXPECT_TRUE(front->Abilities().pixels);
  EXPECT_TRUE(front->Abilities().sound);
  Machine m(*front, MachineOptions{false, 1});
  m.Print("Hello from the module");
  EXPECT_EQ(m.WaitKeyFor(0.01), std::nullopt);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_THROW((void)m.WaitKey(), InputEnded);
  EXPECT_EQ(loader.SoundMissing(), "");
}

}  // namespace
}  // namespace gf
