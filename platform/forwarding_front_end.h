// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A front end that adds one thing to another (the speaker, a transcript)
// and passes every other call on untouched, so a new FrontEnd call is
// written once, here, and never forgotten in a wrapper.
#include <memory>

#include "platform/front_end.h"

namespace gf {

class ForwardingFrontEnd : public FrontEnd {
 public:
  explicit ForwardingFrontEnd(FrontEnd& inner) : inner_(inner) {}

  void Present(const TextScreen& screen) override { inner_.Present(screen); }
  std::optional<Key> NextKey(std::optional<double> timeoutSeconds) override { return inner_.NextKey(timeoutSeconds); }
  void Sleep(double seconds) override { inner_.Sleep(seconds); }
  double Now() override { return inner_.Now(); }
  double SteadyNow() override { return inner_.SteadyNow(); }
  void SetCursorVisible(bool visible) override { inner_.SetCursorVisible(visible); }
  void LineEntered(const std::string& line) override { inner_.LineEntered(line); }
  Capabilities Abilities() const override { return inner_.Abilities(); }
  void PresentGraphics(const GraphicsScreen& screen) override { inner_.PresentGraphics(screen); }
  void Tone(double hertz, double seconds) override { inner_.Tone(hertz, seconds); }
  void Tell(const Meaning& meaning) override { inner_.Tell(meaning); }

 protected:
  FrontEnd& Inner() const { return inner_; }

 private:
  FrontEnd& inner_;
};

// The same, owning the front end it adds to.
class OwningForwardingFrontEnd : public ForwardingFrontEnd {
 public:
  explicit OwningForwardingFrontEnd(std::unique_ptr<FrontEnd> inner)
      : ForwardingFrontEnd(*inner), owned_(std::move(inner)) {}

 private:
  std::unique_ptr<FrontEnd> owned_;
};

}  // namespace gf
