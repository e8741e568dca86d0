#include "views.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "draw/raster.h"
#include "enemies/enemy_art_sizes.h"

namespace nw::contact {
namespace {

// How one block of a sheet is put onto the view.
enum class Draw {
  kCopy,    // as it is
  kMasked,  // its mask (at mx, my) with AND, then the block with OR
  kAnd,     // the block alone with AND: white is see-through
  kOr,      // the block alone with OR: black is see-through, colours add
  kKeyed,   // black is see-through
  kHeart,   // the HUD's heart: the mask row (at mx, my) with OR, then the block with AND
};

// A block (sx, sy, w, h) of a sheet drawn at (dx, dy) of the view.
struct Part {
  std::string_view file;
  int sx, sy, w, h;
  Draw draw;
  int mx, my;  // the mask, where the drawing uses one
  int dx, dy;
  int wrapPitch;
};

// The sheets that ship with the game, by their layouts; several parts of one file make one
// view. A file not listed is shown as it is.
constexpr Part kShippedParts[] = {
    {"font1", 0, 0, 1056, 10, Draw::kMasked, 0, 11, 0, 0, 11},
    {"font2", 0, 0, 1995, 20, Draw::kMasked, 0, 21, 0, 0, 21},
    {"logo", 0, 0, 540, 180, Draw::kMasked, 0, 181, 0, 0, 0},
    {"quorvik", 0, 0, 240, 160, Draw::kMasked, 0, 160, 0, 0, 0},
    {"clouds", 0, 0, 120, 50, Draw::kMasked, 0, 51, 0, 0, 0},
    {"clouds", 121, 0, 120, 50, Draw::kMasked, 121, 51, 121, 0, 0},
    {"menucross", 0, 0, 10, 20, Draw::kMasked, 0, 20, 0, 0, 0},
    {"icons", 0, 0, 69, 11, Draw::kMasked, 0, 12, 0, 0, 0},
    {"icons", 70, 0, 9, 11, Draw::kHeart, 70, 12, 70, 0, 0},
    {"icons", 80, 0, 28, 11, Draw::kMasked, 80, 12, 80, 0, 0},
    {"playballoons", 10, 0, 10, 20, Draw::kMasked, 0, 0, 0, 0, 10},
    {"playballoons", 20, 0, 10, 20, Draw::kMasked, 0, 0, 12, 0, 10},
    {"playballoons", 30, 0, 10, 20, Draw::kMasked, 0, 0, 24, 0, 10},
    {"playballoons", 40, 0, 10, 20, Draw::kMasked, 0, 0, 36, 0, 10},
    {"playballoons", 50, 0, 10, 20, Draw::kMasked, 0, 0, 48, 0, 10},
    {"playballoons", 60, 0, 10, 20, Draw::kMasked, 0, 0, 60, 0, 10},
    {"magicballoons", 16, 0, 16, 38, Draw::kMasked, 0, 0, 0, 0, 18},
    {"magicballoons", 32, 0, 16, 38, Draw::kMasked, 0, 0, 18, 0, 18},
    {"magicballoons", 48, 0, 16, 38, Draw::kMasked, 0, 0, 36, 0, 18},
    {"magicballoons", 64, 0, 16, 38, Draw::kMasked, 0, 0, 54, 0, 18},
    {"magicballoons", 80, 0, 16, 38, Draw::kMasked, 0, 0, 72, 0, 18},
    {"magicballoons", 96, 0, 16, 38, Draw::kMasked, 0, 0, 90, 0, 18},
    {"magicballoons", 112, 0, 16, 38, Draw::kMasked, 0, 0, 108, 0, 18},
    {"magicballoons", 128, 0, 16, 38, Draw::kMasked, 0, 0, 126, 0, 18},
    {"magicballoons", 144, 0, 16, 38, Draw::kMasked, 0, 0, 144, 0, 18},
    {"magicballoons", 160, 0, 16, 38, Draw::kMasked, 0, 0, 162, 0, 18},
    {"barnaby", 0, 0, 528, 20, Draw::kMasked, 0, 22, 0, 0, 22},
    {"umbrella", 0, 0, 42, 20, Draw::kMasked, 0, 22, 0, 0, 0},
    {"umbrella", 0, 44, 42, 20, Draw::kMasked, 0, 66, 0, 22, 0},
    {"bomb", 0, 0, 30, 14, Draw::kMasked, 0, 16, 0, 0, 0},
    {"shot", 0, 0, 62, 14, Draw::kOr, 0, 0, 0, 0, 0},
    {"rocket", 0, 0, 18, 40, Draw::kMasked, 40, 0, 0, 0, 0},
    {"rocket", 20, 0, 18, 40, Draw::kMasked, 40, 0, 20, 0, 0},
    {"blast", 0, 0, 208, 40, Draw::kMasked, 0, 42, 0, 0, 42},
    {"boing", 0, 0, 308, 40, Draw::kMasked, 0, 42, 0, 0, 62},
    {"puff", 0, 0, 208, 20, Draw::kMasked, 0, 22, 0, 0, 42},
    {"splash", 0, 0, 178, 22, Draw::kOr, 0, 0, 0, 0, 36},
    {"exit", 0, 0, 480, 60, Draw::kAnd, 0, 0, 0, 0, 60},
    {"exitflash", 0, 0, 420, 60, Draw::kOr, 0, 0, 0, 0, 60},
    {"keystone", 0, 0, 118, 60, Draw::kMasked, 0, 62, 0, 0, 0},
    {"crux", 20, 0, 20, 40, Draw::kMasked, 0, 0, 0, 0, 0},
    {"runes", 0, 0, 210, 20, Draw::kMasked, 0, 21, 0, 0, 21},
    {"pointer", 0, 0, 15, 20, Draw::kMasked, 0, 21, 0, 0, 0},
    {"cursor", 0, 0, 16, 16, Draw::kMasked, 0, 17, 0, 0, 0},
    {"windowicon", 0, 0, 32, 32, Draw::kKeyed, 0, 0, 0, 0, 0},
};

std::string_view HowOf(const std::vector<Part>& parts) {
  bool masked = false, added = false, anded = false, keyed = false;
  for (const Part& p : parts) {
    masked = masked || p.draw == Draw::kMasked || p.draw == Draw::kHeart;
    added = added || p.draw == Draw::kOr;
    anded = anded || p.draw == Draw::kAnd;
    keyed = keyed || p.draw == Draw::kKeyed;
  }
  return masked ? "masked" : added ? "additive" : anded ? "AND" : keyed ? "black clear" : "raw";
}

void Apply(Picture& view, const Picture& sheet, const Part& p) {
  switch (p.draw) {
    case Draw::kCopy: Blit(view, p.dx, p.dy, p.w, p.h, sheet, p.sx, p.sy, kSrcCopy); break;
    case Draw::kMasked:
      Blit(view, p.dx, p.dy, p.w, p.h, sheet, p.mx, p.my, kSrcAnd);
      Blit(view, p.dx, p.dy, p.w, p.h, sheet, p.sx, p.sy, kSrcPaint);
      break;
    case Draw::kAnd: Blit(view, p.dx, p.dy, p.w, p.h, sheet, p.sx, p.sy, kSrcAnd); break;
    case Draw::kOr: Blit(view, p.dx, p.dy, p.w, p.h, sheet, p.sx, p.sy, kSrcPaint); break;
    case Draw::kKeyed:
      for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
          const Colour c = sheet.GetPixel(p.sx + x, p.sy + y);
          if (c != kBlack && c != kInvalidColour) view.SetPixel(p.dx + x, p.dy + y, c);
        }
      break;
    case Draw::kHeart:
      Blit(view, p.dx, p.dy, p.w, p.h, sheet, p.mx, p.my, kSrcPaint);
      Blit(view, p.dx, p.dy, p.w, p.h, sheet, p.sx, p.sy, kSrcAnd);
      break;
  }
}

View Compose(const Picture& sheet, const std::vector<Part>& parts) {
  int width = 0, height = 0;
  for (const Part& p : parts) {
    width = std::max(width, p.dx + p.w);
    height = std::max(height, p.dy + p.h);
  }
  const std::string_view how = HowOf(parts);
  const bool seeThrough = how == "masked" || how == "AND" || how == "black clear";
  Picture view = seeThrough ? Checkerboard(width, height) : Picture(width, height, kBlack);
  for (const Part& p : parts) Apply(view, sheet, p);
  return {std::move(view), std::string(how), parts.empty() ? 0 : parts.front().wrapPitch};
}

int NumberOf(std::string_view name) {
  int n = -1;
  std::from_chars(name.data(), name.data() + name.size(), n);
  return n;
}

}  // namespace

Picture Checkerboard(int width, int height) {
  Picture p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? Rgb(152, 152, 152) : Rgb(124, 124, 124));
  return p;
}

View ViewOf(std::string_view folder, std::string_view name, const Picture& sheet) {
  std::vector<Part> parts;
  if (folder == "frm") {
    for (const Part& p : kShippedParts)
      if (p.file == name) parts.push_back(p);
  } else if (folder == "bln") {
    // Three frames of 40 x 60, 42 apart, masks at y 62.
    parts.push_back({name, 0, 0, 124, 60, Draw::kMasked, 0, 62, 0, 0, 42});
  } else if (folder == "gst") {
    const int kind = NumberOf(name);
    if (IsGhostKind(kind)) {
      const GhostKind& e = kGhostKinds[kind];
      const int width = std::min(sheet.Width(), EnemySheetMinWidth(e));
      parts.push_back({name, 0, 0, width, EnemyFrameHeight(e), Draw::kMasked, 0, EnemyMaskY(e), 0, 0,
                       EnemyFramePitch(e)});
    }
  } else if (folder == "til" && name.ends_with("b")) {
    // Each tile: a column of 8 frames with the column of their masks beside it.
    for (int tile = 0; tile < sheet.Width() / 80; ++tile)
      parts.push_back({name, 80 * tile, 0, 40, 320, Draw::kMasked, 80 * tile + 40, 0, 42 * tile, 0, 42});
  } else if (folder == "til") {
    // Sheet A with its marker row, which only black (set) and white (clear) should use.
    parts.push_back({name, 0, 0, sheet.Width(), sheet.Height(), Draw::kCopy, 0, 0, 0, 0, 40});
  }
  if (parts.empty()) return {sheet, "raw", 0};
  return Compose(sheet, parts);
}

}  // namespace nw::contact
