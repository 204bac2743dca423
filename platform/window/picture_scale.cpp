// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/picture_scale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gf::window {
namespace {

// The frame column or row under the centre of window pixel `i` of `size`.
int Under(int i, int size, int frameSize) {
  // Pixel i's centre lies (2i + 1) / (2 * size) of the way across, kept in whole numbers. A frame
  // 4 wide in 10 window pixels: i = 1 gives 12 / 20 = 0, i = 2 gives 20 / 20 = 1.
  return static_cast<int>((2LL * i + 1) * frameSize / (2LL * size));
}

// The first of `size` window pixels whose centre is over frame pixel
// `frameIndex` or a later one (`size` when there is none): the least i with
// (2i + 1) * frameSize >= 2 * size * frameIndex.
int FirstOver(int frameIndex, int size, int frameSize) {
  // The inverse of Under, and the two must agree or partial redraws leave seams. With 4 frame
  // pixels over 10, frameIndex 1 gives 20 - 4 = 16, then (16 + 7) / 8 = 2, the first pixel Under
  // maps to 1.
  const long long over = 2LL * size * frameIndex - frameSize;
  if (over <= 0) return 0;
  // Division rounded up, since the least whole i is wanted; frameIndex == frameSize comes out as
  // size, the end of the picture.
  return static_cast<int>(std::min<long long>(size, (over + 2LL * frameSize - 1) / (2LL * frameSize)));
}

std::uint32_t* Row(const Canvas& c, int y) {
  // The pitch counts bytes and may exceed width * 4, so the step is taken on a byte pointer.
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(c.pixels) + static_cast<std::ptrdiff_t>(y) * c.pitch);
}

const std::uint32_t* FrameRow(const Frame& f, int y) { return &f.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width)]; }

}  // namespace

void DrawPicture(const Frame& frame, const Rect& picture, const Canvas& canvas) {
  DrawPicturePart(frame, picture, canvas, {0, 0, canvas.width, canvas.height});
}

void DrawPicturePart(const Frame& frame, const Rect& picture, const Canvas& canvas, const Rect& area) {
  const int left = std::max(0, area.x), right = std::min(canvas.width, area.x + area.w);
  const int top = std::max(0, area.y), bottom = std::min(canvas.height, area.y + area.h);
  if (left >= right || top >= bottom) return;
  // Clamped into the area, so black, picture and black cover left to right exactly, even when the
  // picture lies wholly outside it.
  const int x0 = std::clamp(picture.x, left, right), x1 = std::clamp(picture.x + picture.w, left, right);
  const int y0 = std::max(0, picture.y), y1 = std::min(canvas.height, picture.y + picture.h);
  std::vector<int> column(static_cast<std::size_t>(std::max(0, x1 - x0)));
  // The column mapping is the same for every row, so its divisions are done once.
  for (int x = x0; x < x1; ++x) column[static_cast<std::size_t>(x - x0)] = Under(x - picture.x, picture.w, frame.width);
  int lastSource = -1;
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* out = Row(canvas, y);
    if (y < y0 || y >= y1 || x0 >= x1) {
      std::fill(out + left, out + right, 0u);
      continue;
    }
    std::fill(out + left, out + x0, 0u);
    std::fill(out + x1, out + right, 0u);
    const int source = Under(y - picture.y, picture.h, frame.height);
    // lastSource starts at -1, which no row maps to, so the first picture row is always drawn in
    // full and row y - 1 was filled by this same call.
    if (source == lastSource) {
      // Most rows repeat the one above: the frame is taller in the window.
      std::memcpy(out + x0, Row(canvas, y - 1) + x0, static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
      continue;
    }
    lastSource = source;
    const std::uint32_t* in = FrameRow(frame, source);
    for (int x = x0; x < x1; ++x) out[x] = in[column[static_cast<std::size_t>(x - x0)]];
  }
}

std::vector<Rect> ChangedParts(const Frame& before, const Frame& now) {
  std::vector<Rect> parts;
  const int tilesAcross = (now.width + kChangeTile - 1) / kChangeTile;
  std::vector<bool> changed(static_cast<std::size_t>(tilesAcross));
  const std::size_t rowBytes = static_cast<std::size_t>(now.width) * sizeof(std::uint32_t);
  for (int top = 0; top < now.height; top += kChangeTile) {
    const int bottom = std::min(now.height, top + kChangeTile);
    // The flags are shared by all bands and must be cleared for each.
    std::fill(changed.begin(), changed.end(), false);
    bool any = false;
    for (int y = top; y < bottom; ++y) {
      const std::uint32_t* a = FrameRow(before, y);
      const std::uint32_t* b = FrameRow(now, y);
      // Comparing whole rows first spares the pixel loop for rows that did not change.
      if (std::memcmp(a, b, rowBytes) == 0) continue;
      any = true;
      for (int x = 0; x < now.width; ++x)
        if (a[x] != b[x]) changed[static_cast<std::size_t>(x / kChangeTile)] = true;
    }
    if (!any) continue;
    for (int t = 0; t < tilesAcross;) {
      if (!changed[static_cast<std::size_t>(t)]) {
        ++t;
        continue;
      }
      const int first = t;
      while (t < tilesAcross && changed[static_cast<std::size_t>(t)]) ++t;
      // Tiles 3 and 4 changed give t = 5 here, so left 48 and right 80; the last tile may be cut
      // short by the frame's width.
      const int left = first * kChangeTile, right = std::min(now.width, t * kChangeTile);
      parts.push_back({left, top, right - left, bottom - top});
    }
  }
  return parts;
}

Rect WindowPart(const Frame& frame, const Rect& picture, const Rect& part, int canvasWidth, int canvasHeight) {
  const int x0 = picture.x + FirstOver(part.x, picture.w, frame.width);
  // The right edge is the first window pixel of the next frame column, so neighbouring parts meet
  // without gap or overlap.
  const int x1 = picture.x + FirstOver(part.x + part.w, picture.w, frame.width);
  const int y0 = picture.y + FirstOver(part.y, picture.h, frame.height);
  const int y1 = picture.y + FirstOver(part.y + part.h, picture.h, frame.height);
  const int left = std::max(0, x0), right = std::min(canvasWidth, x1);
  const int top = std::max(0, y0), bottom = std::min(canvasHeight, y1);
  // In a picture smaller than the frame, a part may lie under no window pixel's centre; the empty
  // Rect tells the caller to draw nothing.
  if (left >= right || top >= bottom) return {};
  return {left, top, right - left, bottom - top};
}

}  // namespace gf::window
