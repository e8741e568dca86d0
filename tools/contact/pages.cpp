/*
 * Lays out captioned pictures on pages of fixed width and bounded height, then renders them. Each
 * Add first fits the picture to the maker's room: it doubles small ones, wraps strips at their
 * frame pitch, or shrinks by averaging. It then picks a position, either in reading order along
 * rows or at the highest spot on a skyline that holds, per page column, the first free y. When a
 * cell would cross the page bottom and the page already holds one, a new page starts and the
 * skyline and rows reset. Placements are only recorded until Finish draws every page from them.
 */
#include "pages.h"

#include <algorithm>
#include <cmath>

#include "draw/primitives.h"
#include "draw/raster.h"
#include "draw/text.h"

namespace nw::contact {
namespace {

constexpr int kPageWidth = 1280, kMaxPageHeight = 1800;
constexpr int kMargin = 16, kHeaderHeight = 48, kGapX = 20, kGapY = 14;
constexpr int kCaptionGap = 4, kCaptionHeight = 10, kCharWidth = 10;
constexpr int kSmall = 240;  // pictures at most this tall (once wrapped) are shown doubled
constexpr Colour kPageColour = Rgb(30, 30, 38), kFrameColour = Rgb(84, 84, 100);

Picture Enlarged(const Picture& p, int scale) {
  Picture out(p.Width() * scale, p.Height() * scale);
  StretchBlit(out, 0, 0, out.Width(), out.Height(), p, 0, 0, p.Width(), p.Height(), kSrcCopy);
  return out;
}

// Shrunk by averaging every source pixel that falls under a destination pixel.
Picture Shrunk(const Picture& p, double factor) {
  const int w = std::max(1, static_cast<int>(p.Width() * factor)),
            h = std::max(1, static_cast<int>(p.Height() * factor));
  Picture out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Each output pixel averages the source block from x0 to x1 and y0 to y1, ends excluded. The
      // max with x0+1 keeps at least one source pixel, so n is never zero. Shrinking width 100 to
      // 30, x=0 covers source columns 0 to 2.
      const int x0 = x * p.Width() / w, x1 = std::max(x0 + 1, (x + 1) * p.Width() / w);
      const int y0 = y * p.Height() / h, y1 = std::max(y0 + 1, (y + 1) * p.Height() / h);
      long r = 0, g = 0, b = 0, n = 0;
      for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) {
          const Colour c = p.GetPixel(i, j);
          r += RedOf(c), g += GreenOf(c), b += BlueOf(c), ++n;
        }
      out.SetPixel(x, y, Rgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)));
    }
  return out;
}

// The strip cut every `perRow` frames and the pieces stacked, a small gap between them.
Picture Wrapped(const Picture& p, int pitch, int perRow) {
  constexpr int kRowGap = 6;
  const int piece = pitch * perRow;
  // The row count rounds up. A 700-wide strip with pitch 50 and 6 per row (pieces of 300) gives 3
  // rows, the last one 100 wide.
  const int rows = (p.Width() + piece - 1) / piece;
  Picture out(std::min(piece, p.Width()), rows * p.Height() + (rows - 1) * kRowGap, kPageColour);
  for (int r = 0; r < rows; ++r)
    Blit(out, 0, r * (p.Height() + kRowGap), std::min(piece, p.Width() - r * piece), p.Height(), p, r * piece,
         0, kSrcCopy);
  return out;
}

// The picture as it will appear, and how it was changed (for the caption).
Picture Fitted(const View& view, Room room, Scaling scaling, std::string& note) {
  const Picture& p = view.picture;
  // Tries doubled size first, then actual size. The first scale whose width (after any wrap) and
  // height both fit wins; if neither fits, the picture is shrunk.
  for (int scale : {2, 1}) {
    if (scale == 2 && scaling == Scaling::kAsIs) continue;
    // A doubled picture must end up no taller than kSmall or the room's height, whichever is less.
    const int limit = scale == 2 ? std::min(kSmall, room.height) : room.height;
    Picture candidate = p;
    std::string wrapped;
    if (p.Width() * scale > room.width) {
      // A strip that is too wide can be wrapped only if it has a pitch and one frame fits the room
      // at this scale; otherwise this scale is skipped.
      if (view.wrapPitch <= 0 || view.wrapPitch * scale > room.width) continue;
      // Frames per row: a room of 1248, pitch 60 and scale 2 give 1248 / 120 = 10.
      candidate = Wrapped(p, view.wrapPitch, room.width / (view.wrapPitch * scale));
      wrapped = ", wrapped";
    }
    if (candidate.Height() * scale > limit) continue;
    note = wrapped + (scale == 2 ? ", x2" : "");
    return scale == 2 ? Enlarged(candidate, 2) : candidate;
  }
  // Shrinking uses the tighter of the two ratios and does no wrapping. A 2496 x 400 picture in a
  // 1248 x 1600 room gets 0.5 and the note ", 50%".
  const double factor =
      std::min(static_cast<double>(room.width) / p.Width(), static_cast<double>(room.height) / p.Height());
  note = ", " + std::to_string(static_cast<int>(std::lround(factor * 100))) + "%";
  return Shrunk(p, factor);
}

}  // namespace

PageMaker::PageMaker(MainWindow& m, std::string title, Room room, Scaling scaling, Placement placement)
    : m_(m),
      title_(std::move(title)),
      room_(room),
      scaling_(scaling),
      placement_(placement),
      skyline_(kPageWidth, kHeaderHeight),
      rowX_(kMargin),
      rowTop_(kHeaderHeight),
      rowBottom_(kHeaderHeight) {
  // Clamped to the page between its margins: 1280 - 2 * 16 = 1248.
  room_.width = std::min(room_.width, kPageWidth - 2 * kMargin);
}

void PageMaker::Add(const std::string& caption, const View& view) {
  std::string note;
  Picture picture = Fitted(view, room_, scaling_, note);
  const std::string text = caption + " " + view.how + note;
  // A cell is as wide as its framed picture or its caption at 10 pixels a character, whichever is
  // wider.
  const int cellWidth = std::max(picture.Width() + 2, static_cast<int>(text.size()) * kCharWidth);
  const int cellHeight = picture.Height() + 2 + kCaptionGap + kCaptionHeight;
  const int right = kPageWidth - kMargin;
  // The highest spot where the cell fits, trying the left ends of the skyline's steps.
  auto best = [&](int& bestX) {
    int bestY = -1;
    for (int x = kMargin; x + cellWidth <= right; ++x) {
      // Only the x positions where the skyline changes height are tried.
      if (x > kMargin && skyline_[x] == skyline_[x - 1]) continue;
      // The cell must sit on top of the tallest skyline column it would cover.
      const int y = *std::max_element(skyline_.begin() + x, skyline_.begin() + x + cellWidth);
      if (bestY < 0 || y < bestY) bestY = y, bestX = x;
    }
    // A cell too wide for the page between its margins finds no x. It goes at the left margin,
    // below everything placed so far.
    if (bestY < 0) bestY = *std::max_element(skyline_.begin(), skyline_.end()), bestX = kMargin;
    return bestY;
  };
  // The next spot in reading order: along the row, or the start of the next one.
  auto next = [&](int& nextX) {
    // A row wraps only when it already holds a cell, so an over-wide cell at a row's start stays
    // there.
    if (rowX_ > kMargin && rowX_ + cellWidth > right) rowX_ = kMargin, rowTop_ = rowBottom_;
    nextX = rowX_;
    return rowTop_;
  };
  const bool inOrder = placement_ == Placement::kInOrder;
  int x = kMargin, y = inOrder ? next(x) : best(x);
  const bool pageHasOne =
      std::any_of(placed_.begin(), placed_.end(), [&](const Placed& p) { return p.page == page_; });
  // A new page starts only if this page already has a cell. A single cell taller than a page is
  // placed anyway, and Finish makes that page tall enough for it.
  if (y + cellHeight > kMaxPageHeight && pageHasOne) {
    ++page_;
    std::fill(skyline_.begin(), skyline_.end(), kHeaderHeight);
    rowX_ = kMargin, rowTop_ = rowBottom_ = kHeaderHeight;
    y = inOrder ? next(x) : best(x);
  }
  placed_.push_back({std::move(picture), text, page_, x, y});
  // Raises the skyline under the cell and the gap to its right, capped at the page width, to the
  // cell's bottom plus kGapY.
  for (int i = x; i < std::min(kPageWidth, x + cellWidth + kGapX); ++i) skyline_[i] = y + cellHeight + kGapY;
  rowX_ = x + cellWidth + kGapX;
  rowBottom_ = std::max(rowBottom_, y + cellHeight + kGapY);
}

std::vector<Picture> PageMaker::Finish() {
  // page_ is the index of the last page used, so pages is page_ + 1; with nothing added there are
  // no pages.
  const int pages = placed_.empty() ? 0 : page_ + 1;
  std::vector<Picture> out;
  for (int page = 0; page < pages; ++page) {
    // Each page is only as tall as its lowest cell, plus a bottom margin.
    int height = kHeaderHeight;
    for (const Placed& p : placed_)
      if (p.page == page)
        height = std::max(height, p.y + p.picture.Height() + 2 + kCaptionGap + kCaptionHeight);
    Picture sheet(kPageWidth, height + kMargin, kPageColour);
    // Text is drawn only down to the display's height; a page is taller than any display.
    m_.ModeHeight = sheet.Height();
    const std::string heading =
        title_ + (pages > 1 ? "  (" + std::to_string(page + 1) + "/" + std::to_string(pages) + ")" : "");
    DrawText(m_, heading, 2, kMargin, 14, kSrcPaint, kSrcAnd, &sheet);
    for (const Placed& p : placed_) {
      if (p.page != page) continue;
      // The frame sits one pixel outside the picture on each side, which is the 2 that Add counted
      // in the cell's size.
      DrawBox(sheet, p.x, p.y, p.x + p.picture.Width() + 1, p.y + p.picture.Height() + 1, kFrameColour,
              kPenCopy);
      Blit(sheet, p.x + 1, p.y + 1, p.picture.Width(), p.picture.Height(), p.picture, 0, 0, kSrcCopy);
      DrawText(m_, p.caption, 1, p.x, p.y + p.picture.Height() + 2 + kCaptionGap, kSrcPaint, kSrcAnd, &sheet);
    }
    out.push_back(std::move(sheet));
  }
  return out;
}

}  // namespace nw::contact
