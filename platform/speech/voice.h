// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Something that reads sentences aloud: the speech service, or a stand-in
// in a test.
#include <string>

namespace gf {

class Voice {
 public:
  virtual ~Voice() = default;
  // Queues one sentence (UTF-8) after those still being spoken.
  virtual void Say(const std::string& sentence) = 0;
  // Stops the sentence being spoken and drops those queued.
  virtual void Hush() = 0;
};

}  // namespace gf
