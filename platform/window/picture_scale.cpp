#include "platform/window/picture_scale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gf::window {
namespace {

// The frame column or row under the centre of window pixel `i` of `size`.
int Under(int i, int size, int frameSize) {
  return static_cast<int>((2LL * i + 1) * frameSize / (2LL * size));
}

std::uint32_t* Row(const Canvas& c, int y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(c.pixels) + static_cast<std::ptrdiff_t>(y) * c.pitch);
}

}  // namespace

void DrawPicture(const Frame& frame, const Rect& picture, const Canvas& canvas) {
  const int x0 = std::max(0, picture.x), x1 = std::min(canvas.width, picture.x + picture.w);
  const int y0 = std::max(0, picture.y), y1 = std::min(canvas.height, picture.y + picture.h);
  std::vector<int> column(static_cast<std::size_t>(std::max(0, x1 - x0)));
  for (int x = x0; x < x1; ++x) column[static_cast<std::size_t>(x - x0)] = Under(x - picture.x, picture.w, frame.width);
  int lastSource = -1;
  for (int y = 0; y < canvas.height; ++y) {
    std::uint32_t* out = Row(canvas, y);
    if (y < y0 || y >= y1 || x0 >= x1) {
      std::fill(out, out + canvas.width, 0u);
      continue;
    }
    std::fill(out, out + x0, 0u);
    std::fill(out + x1, out + canvas.width, 0u);
    const int source = Under(y - picture.y, picture.h, frame.height);
    if (source == lastSource) {
      // Most rows repeat the one above: the frame is taller in the window.
      std::memcpy(out + x0, Row(canvas, y - 1) + x0, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
      continue;
    }
    lastSource = source;
    const std::uint32_t* in = &frame.rgb[static_cast<std::size_t>(source) * static_cast<std::size_t>(frame.width)];
    for (int x = x0; x < x1; ++x) out[x] = in[column[static_cast<std::size_t>(x - x0)]];
  }
}

}  // namespace gf::window
