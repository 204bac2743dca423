// SPDX-License-Identifier: GPL-3.0-or-later
// The listening front end under the machine: a box goes on by itself only
// while the listener asks for it (the web page's switch), and an arcade
// game taking the screen is said to need eyes, once each time.
#include "platform/speech/listening_front_end.h"

#include <gtest/gtest.h>

#include "engine/screen/screen_helpers.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"

namespace gf {
namespace {

struct Listening {
  explicit Listening(bool goOn) {
    auto inner = std::make_unique<HeadlessFrontEnd>();
    keys = inner.get();
    front = MakeListeningFrontEnd(std::move(inner), Listener{
        .hear = [this](const std::string& sentence) { heard.push_back(sentence); },
        .goOnAfterBoxes = [this] { return switchOn; }});
    switchOn = goOn;
    m = std::make_unique<Machine>(*front, MachineOptions{false, 1});
  }
  bool switchOn = false;
  HeadlessFrontEnd* keys = nullptr;
  std::unique_ptr<FrontEnd> front;
  std::unique_ptr<Machine> m;
  std::vector<std::string> heard;
};

TEST(Listening, ABoxGoesOnByItselfOnlyWhileTheListenerAsks) {
  for (const bool switchOn : {true, false}) {
    SCOPED_TRACE(switchOn ? "switch on" : "switch off");
    Listening l(switchOn);
    l.keys->Type("x");
    ShowMessage(*l.m, "Got it!");
    if (switchOn) EXPECT_EQ(l.m->WaitKey(), "x");  // the key is still the player's
    else EXPECT_THROW(l.m->WaitKey(), ScriptEnded);  // the box took it
    EXPECT_EQ(l.heard, (std::vector<std::string>{"Got it!"}));
  }
}

TEST(Listening, AGameOfPicturesIsSaidToNeedEyesOnceEachTime) {
  Listening l(true);
  const std::string said =
      "Now a game of pictures, not words: this one needs eyes. The talking starts again when it is over.";
  for (int game = 1; game <= 2; ++game) {
    l.m->SetScreen(ScreenMode::Graphics320x200);
    for (int frame = 0; frame < 3; ++frame) {
      l.m->Graphics().SetPixel(frame, 0, 15);
      l.m->Present();
    }
    l.m->SetScreen(ScreenMode::Text);
    l.m->Present();
    EXPECT_EQ(l.heard, std::vector<std::string>(static_cast<std::size_t>(game), said));
  }
}

}  // namespace
}  // namespace gf
