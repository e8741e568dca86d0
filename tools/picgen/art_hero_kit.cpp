/*
 * Pure black means empty in every helper here: Overlay skips it, ClosePinholes fills small
 * enclosed patches of it, and PlaceFrame turns it into the mask's white, so a pixel drawn pure
 * black counts as empty. InPolygon and InHeart are point tests for shaping motifs.
 */
#include "art_hero_kit.h"

#include <utility>
#include <vector>

namespace nw::picgen {

void Overlay(Picture& dst, int dx, int dy, const Picture& src) {
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x)
      if (const Colour c = src.GetPixel(x, y); c != kBlack) dst.SetPixel(dx + x, dy + y, c);
}

Picture Mirrored(const Picture& src) {
  Picture out(src.Width(), src.Height(), kBlack);
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x) out.SetPixel(src.Width() - 1 - x, y, src.GetPixel(x, y));
  return out;
}

void OutlineAll(Picture& p, Colour outline) { OutlineBlock(p, 0, 0, p.Width(), p.Height(), outline); }

// Flood-fills each 4-connected black region once, using an explicit stack. A region stays
// see-through if it reaches the picture's edge or has three or more pixels, so a lone enclosed
// black pixel becomes kOutline.
void ClosePinholes(Picture& p) {
  const int w = p.Width(), h = p.Height();
  std::vector<char> seen(static_cast<size_t>(w) * h, 0);
  for (int start = 0; start < w * h; ++start) {
    if (seen[start] || p.GetPixel(start % w, start / w) != kBlack) continue;
    std::vector<int> todo{start}, hole;
    seen[start] = 1;
    bool border = false;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      hole.push_back(i);
      const int x = i % w, y = i / w;
      border = border || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (!p.Contains(nx, ny) || seen[ny * w + nx] || p.GetPixel(nx, ny) != kBlack) continue;
        seen[ny * w + nx] = 1;
        todo.push_back(ny * w + nx);
      }
    }
    if (!border && hole.size() <= 2)
      for (int i : hole) p.SetPixel(i % w, i / w, kOutline);
  }
}

void DrawPixelRows(Picture& p, int x, int y, std::span<const std::string_view> rows,
                   std::span<const PixelKey> keys) {
  for (int j = 0; j < static_cast<int>(rows.size()); ++j)
    for (int i = 0; i < static_cast<int>(rows[j].size()); ++i)
      for (const PixelKey& k : keys)
        if (k.key == rows[j][i]) p.SetPixel(x + i, y + j, k.colour);
}

void PlaceFrame(Picture& sheet, const Picture& frame, int x, int y, int maskX, int maskY) {
  for (int j = 0; j < frame.Height(); ++j)
    for (int i = 0; i < frame.Width(); ++i) {
      const Colour c = frame.GetPixel(i, j);
      sheet.SetPixel(x + i, y + j, c);
      // The mask is the frame's negative: white where the frame is black, and black under every
      // drawn pixel.
      sheet.SetPixel(maskX + i, maskY + j, c == kBlack ? kWhite : kBlack);
    }
}

bool InPolygon(double x, double y, std::span<const Vertex> polygon) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[j];
    // Even-odd ray cast to the right. The straddle test skips horizontal edges, so b.y − a.y is
    // never zero in the division.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool InHeart(double x, double y, double cx, double cy, double r) {
  // Two lobes on top and a point below: the classic implicit heart, scaled to r.
  const double u = (x - cx) / r, v = -(y - cy) / r * 1.1 + 0.15;
  // Tests the curve (u² + v² − 1)³ = u²v³, with v flipped so it points up. At the centre, u = 0
  // and v = 0.15, so a ≈ −0.98 and a³ ≈ −0.93 ≤ 0, which counts as inside.
  const double a = u * u + v * v - 1;
  return a * a * a - u * u * v * v * v <= 0;
}

}  // namespace nw::picgen
