/*
 * Copies and scales rectangular blocks between Pictures with three raster operations, copy, AND
 * and OR; any other op returns without drawing. Blit clips the block against both pictures in
 * 64-bit arithmetic and combines whole rows through CombineRow. StretchBlit turns negative sizes
 * into mirror flags, hands unscaled and unmirrored work to Blit, and otherwise samples the nearest
 * source pixel through a column map. When source and destination are one picture, both copy the
 * source into thread-local scratch first, so no write can feed a later read.
 */
#include "draw/raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace nw {
namespace {

// The gate every entry point passes first; it is the reason CombineRow's default branch draws
// nothing.
bool IsDrawingOp(uint32_t op) { return op == kSrcCopy || op == kSrcAnd || op == kSrcPaint; }

void CombineRow(Colour* dst, const Colour* src, int n, uint32_t op) {
  switch (op) {
    case kSrcCopy:
      // memmove is used because it tolerates overlapping ranges.
      std::memmove(dst, src, sizeof(Colour) * n);
      break;
    case kSrcAnd:
      for (int i = 0; i < n; ++i) dst[i] &= src[i];
      break;
    case kSrcPaint:
      for (int i = 0; i < n; ++i) dst[i] |= src[i];
      break;
    default:
      break;
  }
}

// Scratch space reused between calls, so drawing never allocates once it has warmed up.
std::vector<Colour>& Scratch() {
  // Each thread has its own buffer; resizing keeps its capacity, so equal or smaller later
  // requests reuse the memory.
  static thread_local std::vector<Colour> buffer;
  return buffer;
}
// One source column per visible destination column of a stretch, -1 where that column falls
// outside the source.
std::vector<int>& ColumnMap() {
  static thread_local std::vector<int> map;
  return map;
}

}  // namespace

void Blit(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy,
          uint32_t op) {
  if (!IsDrawingOp(op) || w <= 0 || h <= 0) return;
  // Clip in 64 bits: positions from player data can be anything a 32-bit value holds.
  long long x0 = 0, y0 = 0, x1 = w, y1 = h;  // the block, relative to its own origin
  // x0 is the first block column inside both pictures. With w 10, sx 2, dx -3, source width 8 and
  // destination width 20: x0 = max(0, -2, 3) = 3 and x1 = min(10, 6, 23) = 6, so block columns
  // 3..5 copy source 5..7 to destination 0..2.
  x0 = std::max({x0, -static_cast<long long>(sx), -static_cast<long long>(dx)});
  y0 = std::max({y0, -static_cast<long long>(sy), -static_cast<long long>(dy)});
  x1 = std::min({x1, static_cast<long long>(src.Width()) - sx, static_cast<long long>(dst.Width()) - dx});
  y1 = std::min({y1, static_cast<long long>(src.Height()) - sy, static_cast<long long>(dst.Height()) - dy});
  // Nothing is left once clipping empties the block.
  if (x0 >= x1 || y0 >= y1) return;
  // n never exceeds w, so it fits int.
  const int n = static_cast<int>(x1 - x0);

  if (&src == &dst) {
    // Overlapping copies within one picture read the source as it was before the copy.
    std::vector<Colour>& copy = Scratch();
    // The scratch holds exactly the clipped block, n pixels per row.
    copy.resize(static_cast<size_t>(n) * (y1 - y0));
    for (long long y = y0; y < y1; ++y)
      std::memcpy(copy.data() + (y - y0) * n, src.Row(static_cast<int>(sy + y)) + sx + x0,
                  sizeof(Colour) * n);
    for (long long y = y0; y < y1; ++y)
      CombineRow(dst.Row(static_cast<int>(dy + y)) + dx + x0, copy.data() + (y - y0) * n, n, op);
    return;
  }
  // Distinct pictures cannot overlap, so rows combine straight from source to destination.
  for (long long y = y0; y < y1; ++y)
    CombineRow(dst.Row(static_cast<int>(dy + y)) + dx + x0, src.Row(static_cast<int>(sy + y)) + sx + x0,
               n, op);
}

void StretchBlit(Picture& dst, int dx, int dy, int dw, int dh, const Picture& src, int sx, int sy,
                 int sw, int sh, uint32_t op) {
  // A zero size on either side draws nothing.
  if (!IsDrawingOp(op) || dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
  // Widened to 64 bits, so x + w and negating a size cannot overflow.
  long long ldx = dx, ldy = dy, ldw = dw, ldh = dh, lsx = sx, lsy = sy, lsw = sw, lsh = sh;
  bool mirrorX = false, mirrorY = false;
  // A negative size moves the origin to x + w and flips the size, toggling the mirror flag;
  // negative sizes on both sides cancel out. With sx = fx + w and sw = -w, the source becomes fx,
  // width w, mirrored.
  if (ldw < 0) { ldx += ldw; ldw = -ldw; mirrorX = !mirrorX; }
  if (lsw < 0) { lsx += lsw; lsw = -lsw; mirrorX = !mirrorX; }
  if (ldh < 0) { ldy += ldh; ldh = -ldh; mirrorY = !mirrorY; }
  if (lsh < 0) { lsy += lsh; lsh = -lsh; mirrorY = !mirrorY; }
  // Same size with no mirroring is a plain copy, so Blit does it.
  if (!mirrorX && !mirrorY && ldw == lsw && ldh == lsh) {
    Blit(dst, static_cast<int>(ldx), static_cast<int>(ldy), static_cast<int>(ldw),
         static_cast<int>(ldh), src, static_cast<int>(lsx), static_cast<int>(lsy), op);
    return;
  }
  // Only the destination pixels inside dst are visited, so huge stretches cost nothing extra.
  const long long cx0 = std::max(0LL, -ldx), cx1 = std::min(ldw, dst.Width() - ldx);
  const long long cy0 = std::max(0LL, -ldy), cy1 = std::min(ldh, dst.Height() - ldy);
  if (cx0 >= cx1 || cy0 >= cy1) return;

  // Each destination pixel samples the source pixel under its centre.
  auto sourceIndex = [](long long i, long long dstLen, long long srcLen, bool mirror) {
    // Integer form of (i + 0.5) × srcLen / dstLen. Doubling 2 columns to 4 gives source columns 0,
    // 0, 1, 1; shrinking 4 to 2 samples columns 1 and 3.
    long long offset = (2 * i + 1) * srcLen / (2 * dstLen);
    return mirror ? srcLen - 1 - offset : offset;
  };
  std::vector<int>& columns = ColumnMap();
  columns.resize(static_cast<size_t>(cx1 - cx0));
  for (long long i = cx0; i < cx1; ++i) {
    long long s = lsx + sourceIndex(i, ldw, lsw, mirrorX);
    // Columns outside the source are marked -1 and skipped below.
    columns[i - cx0] = (s >= 0 && s < src.Width()) ? static_cast<int>(s) : -1;
  }
  std::vector<Colour>& copy = Scratch();
  const bool same = &src == &dst;
  // The whole source is copied, because the rows read may be ones this call has already written.
  if (same) copy.assign(src.Pixels(), src.Pixels() + static_cast<size_t>(src.Width()) * src.Height());

  for (long long j = cy0; j < cy1; ++j) {
    long long s = lsy + sourceIndex(j, ldh, lsh, mirrorY);
    // Source rows off the picture are skipped.
    if (s < 0 || s >= src.Height()) continue;
    const Colour* srow = same ? copy.data() + s * src.Width() : src.Row(static_cast<int>(s));
    Colour* drow = dst.Row(static_cast<int>(ldy + j)) + ldx;
    for (long long i = cx0; i < cx1; ++i) {
      int c = columns[i - cx0];
      if (c < 0) continue;
      Colour v = srow[c];
      // IsDrawingOp has already limited op to three codes, so the last branch is always the OR
      // pass.
      if (op == kSrcCopy) drow[i] = v;
      else if (op == kSrcAnd) drow[i] &= v;
      else drow[i] |= v;
    }
  }
}

}  // namespace nw
