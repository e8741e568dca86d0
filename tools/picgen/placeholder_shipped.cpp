// Stand-ins for the sheets that ship with the game. Most are plain rows of frames (one
// table); the rest have layouts of their own and a small function each.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "placeholder_cells.h"
#include "placeholder_palette.h"
#include "placeholder_sheets.h"
#include "platform/primitives.h"
#include "platform/raster.h"
#include "platform/sheets.h"

namespace nw::picgen {
namespace {

// ---------------------------------------------------------------------------------------
// Rows of equal frames: frame n at x = n * pitch, y 0; its mask, if any, at y = maskY.

struct StripSheet {
  std::string_view file;
  std::string_view name;       // the label where it fits
  std::string_view shortName;  // else this one (may be empty)
  int frameWidth, frameHeight, pitch, frames;
  int maskY;        // -1: no mask, the frames are added onto the scene on black
  int firstNumber;  // what the game calls the first frame; -1: a single, unnumbered picture
  Colour hue;
};

constexpr StripSheet kStripSheets[] = {
    {"logo", "LogoPic", "", 540, 180, 540, 1, 181, -1, kTitleHue},
    {"quorvik", "QuorvikPic", "", 240, 160, 240, 1, 160, -1, kTitleHue},
    {"clouds", "CloudPics", "", 120, 50, 121, 2, 51, 1, kCloudHue},
    {"barnaby", "BarnabyPics", "", 20, 20, 22, 24, 22, 1, kHeroHue},
    {"bomb", "BombPics", "", 14, 14, 16, 2, 16, 1, kHeroHue},
    {"shot", "ShotPics", "", 14, 14, 16, 4, -1, 1, kGlowHue},
    {"blast", "BlastPics", "Blast", 40, 40, 42, 5, 42, 1, kEffectHue},
    {"boing", "BoingPics", "Boing", 60, 40, 62, 5, 42, 1, kEffectHue},
    {"puff", "PuffPics", "Puff", 40, 20, 42, 5, 22, 1, kEffectHue},
    {"splash", "SplashPics", "Spl", 34, 22, 36, 5, -1, 1, kGlowHue},
    {"exitflash", "ExitFlashPics", "Flash", 60, 60, 60, 7, -1, 1, kGlowHue},
    {"keystone", "KeystonePics", "Key", 58, 60, 60, 2, 62, 0, kRelicHue},
    {"runes", "RunePics", "", 20, 20, 21, 10, 21, 1, kRelicHue},
};

Label StripLabel(const StripSheet& s, int frame) {
  Label label;
  if (s.firstNumber < 0) {
    label.emplace_back(s.name);
    if (!s.shortName.empty()) label.emplace_back(s.shortName);
    return label;
  }
  const std::string number = std::to_string(s.firstNumber + frame);
  label.push_back(std::string(s.name) + "\n" + number);
  if (!s.shortName.empty()) {
    label.push_back(std::string(s.shortName) + "\n" + number);
    label.push_back(std::string(s.shortName) + number);
  }
  label.push_back(number);
  return label;
}

void DrawStrip(MainWindow& m, Picture& p, const StripSheet& s) {
  const int right = (s.frames - 1) * s.pitch + s.frameWidth;
  const int bottom = s.maskY >= 0 ? s.maskY + s.frameHeight : s.frameHeight;
  if (right > p.Width() || bottom > p.Height())
    Fail("the frames of " + std::string(s.file) + " overrun the sheet");
  if (s.maskY >= 0) FillBox(p, 0, s.maskY, p.Width() - 1, p.Height() - 1, kWhite, kPenCopy);
  for (int f = 0; f < s.frames; ++f) {
    const Box frame{f * s.pitch, 0, s.frameWidth, s.frameHeight};
    DrawFrame(m, p, frame, s.hue, StripLabel(s, f));
    if (s.maskY >= 0) DrawMask(p, frame, frame.x, s.maskY);
  }
}

// ---------------------------------------------------------------------------------------
// Screens: a night sky above a day sky, scrolled as one strip in the intro, so the two
// pictures meet without a seam.

struct GradientStop {
  int y;
  Colour colour;
};
constexpr GradientStop kScreensSky[] = {
    {0, kBlack},
    {200, Rgb(6, 10, 40)},
    {479, Rgb(22, 36, 92)},
    {480, Rgb(24, 40, 98)},
    {640, Rgb(64, 118, 196)},
    {959, Rgb(160, 206, 240)},
};

// Bottom left: clear of the logo, "Press Start" and the version text.
struct ScreenLabel {
  std::string_view text;
  Box room;
};
constexpr ScreenLabel kScreenLabels[] = {
    {"Screens 1", {0, 340, 320, 80}},
    {"Screens 2", {0, 480 + 380, 320, 80}},
};

void DrawScreens(MainWindow& m, Picture& p) {
  for (size_t i = 0; i + 1 < std::size(kScreensSky); ++i) {
    const GradientStop from = kScreensSky[i], to = kScreensSky[i + 1];
    for (int y = from.y; y < to.y || (y == to.y && i + 2 == std::size(kScreensSky)); ++y)
      FillBox(p, 0, y, p.Width() - 1, y, Mix(from.colour, to.colour, y - from.y, to.y - from.y), kPenCopy);
  }
  for (const ScreenLabel& l : kScreenLabels) DrawLabel(m, p, l.room, {std::string(l.text)});
}

// ---------------------------------------------------------------------------------------
// Icons: 9 x 11 pictures too small for a label, so each is a tiny drawing of what it
// stands for. Masks at y 12, except the heart's (see DrawHeartIcon).

constexpr int kIconWidth = 9, kIconHeight = 11, kIconMaskY = 12;
using IconRows = std::array<std::string_view, kIconHeight>;

constexpr Ink kIconInks[] = {
    {'Y', Rgb(230, 190, 40)}, {'G', Rgb(60, 200, 70)},   {'R', Rgb(210, 40, 50)},   {'r', Rgb(255, 170, 170)},
    {'O', Rgb(250, 150, 40)}, {'W', Rgb(230, 230, 230)}, {'w', Rgb(150, 160, 180)}, {'K', kBlack},
    {'B', Rgb(60, 120, 240)}, {'b', Rgb(170, 215, 255)},
};

struct Icon {
  int x;
  IconRows rows;  // all blank: a free column, drawn as an empty frame
};

// clang-format off
constexpr Icon kIcons[] = {
    {0, {  // perfected: a star
        "    Y    ",
        "    Y    ",
        "   YYY   ",
        "   YYY   ",
        "YYYYYYYYY",
        " YYYYYYY ",
        "  YYYYY  ",
        "  YYYYY  ",
        " YYY YYY ",
        " YY   YY ",
        "YY     YY",
    }},
    {10, {  // completed: a tick
        "         ",
        "         ",
        "        G",
        "       GG",
        "      GG ",
        "G    GG  ",
        "GG  GG   ",
        " GGGG    ",
        "  GG     ",
        "         ",
        "         ",
    }},
    {20, {  // not completed: a cross
        "         ",
        "RR     RR",
        " RR   RR ",
        "  RR RR  ",
        "   RRR   ",
        "  RR RR  ",
        " RR   RR ",
        "RR     RR",
        "         ",
        "         ",
        "         ",
    }},
    {30, {  // best combo: a lightning bolt
        "     OOO ",
        "    OOO  ",
        "   OOO   ",
        "  OOO    ",
        " OOOOOOO ",
        "    OOO  ",
        "   OOO   ",
        "  OO     ",
        " OO      ",
        "O        ",
        "         ",
    }},
    {40, {  // clock
        "         ",
        "  WWWWW  ",
        " WwwKwwW ",
        "WwwwKwwwW",
        "WwwwKwwwW",
        "WwwwKKKwW",
        "WwwwwwwwW",
        "WwwwwwwwW",
        " WwwwwwW ",
        "  WWWWW  ",
        "         ",
    }},
    {50, {}},
    {60, {  // mana: a crystal
        "         ",
        "    B    ",
        "   BbB   ",
        "  BbbbB  ",
        " BbbbbbB ",
        "BbbbbbbbB",
        " BbbbbbB ",
        "  BbbbB  ",
        "   BbB   ",
        "    B    ",
        "         ",
    }},
    {80, {}},
    {90, {}},
    {100, {}},
};
// clang-format on

constexpr int kHeartX = 70;
// clang-format off
constexpr IconRows kHeart = {
    "         ",
    " RR   RR ",
    "RrrR RRRR",
    "RrRRRRRRR",
    "RRRRRRRRR",
    "RRRRRRRRR",
    " RRRRRRR ",
    "  RRRRR  ",
    "   RRR   ",
    "    R    ",
    "         ",
};
// clang-format on

// The HUD ORs the heart's lower row onto the page first and then ANDs the upper one, so
// here the upper row holds the heart on white and the lower one its white shape on black.
void DrawHeartIcon(Picture& p) {
  FillBox(p, kHeartX, 0, kHeartX + kIconWidth - 1, kIconHeight - 1, kWhite, kPenCopy);
  DrawPixelArt(p, kHeartX, 0, kHeart, kIconInks);
  FillBox(p, kHeartX, kIconMaskY, kHeartX + kIconWidth - 1, kIconMaskY + kIconHeight - 1, kBlack, kPenCopy);
  constexpr Ink kWhiteOnly[] = {{'R', kWhite}, {'r', kWhite}};
  DrawPixelArt(p, kHeartX, kIconMaskY, kHeart, kWhiteOnly);
}

void DrawIcons(MainWindow& m, Picture& p) {
  for (const Icon& icon : kIcons) {
    const Box cell{icon.x, 0, std::min(kIconWidth, p.Width() - icon.x), kIconHeight};
    if (icon.rows[0].empty()) {
      DrawFrame(m, p, cell, Rgb(60, 60, 70), {});
      DrawMask(p, cell, cell.x, kIconMaskY);
    } else {
      DrawPixelArt(p, icon.x, 0, icon.rows, kIconInks);
      DrawPixelArtMask(p, icon.x, kIconMaskY, icon.rows);
    }
  }
  DrawHeartIcon(p);
}

// ---------------------------------------------------------------------------------------
// Balloons sharing one mask in cell 0: the ending's little balloons and the magic balloons.

struct SharedMaskBalloons {
  int cellWidth, cellHeight, envelopeHeight;
  std::span<const Colour> colours;  // cells 1, 2, ...
};

constexpr Colour kLittleBalloonColours[] = {Rgb(160, 40, 40), Rgb(170, 95, 30), Rgb(150, 140, 30),
                                            Rgb(40, 130, 50), Rgb(40, 80, 165), Rgb(115, 50, 150)};

void DrawSharedMaskBalloons(MainWindow& m, Picture& p, const SharedMaskBalloons& b) {
  const Shape shape = BalloonShape(b.envelopeHeight);
  FillBox(p, 0, 0, b.cellWidth - 1, b.cellHeight - 1, kWhite, kPenCopy);
  for (int n = 1; n <= static_cast<int>(b.colours.size()); ++n) {
    const Box cell{n * b.cellWidth, 0, b.cellWidth, b.cellHeight};
    DrawFrame(m, p, cell, b.colours[n - 1], {}, shape);
    DrawLabel(m, p, {cell.x, 0, cell.w, b.envelopeHeight}, {std::to_string(n)});
    AddToMask(p, cell, 0, 0, shape);
  }
}

void DrawPlayBalloons(MainWindow& m, Picture& p) {
  DrawSharedMaskBalloons(m, p, {10, 20, 14, kLittleBalloonColours});
}

// Variant n looks like hero balloon style n; the touch box is the 16 x 20 envelope.
void DrawMagicBalloons(MainWindow& m, Picture& p) {
  DrawSharedMaskBalloons(m, p, {16, 38, 20, kBalloonStyleHues});
}

// ---------------------------------------------------------------------------------------
// The umbrella: normal and Pink Lace, falling and rising, masks 22 below each.

struct UmbrellaCell {
  int x, y;
  std::string_view label;
  Colour hue;
};
constexpr UmbrellaCell kUmbrellaCells[] = {
    {0, 0, "v", kHeroHue},
    {22, 0, "^", kHeroHue},
    {0, 44, "Pv", kBalloonStyleHues[4]},
    {22, 44, "P^", kBalloonStyleHues[4]},
};
constexpr int kUmbrellaSize = 20, kUmbrellaMaskOffset = 22;

void DrawUmbrella(MainWindow& m, Picture& p) {
  for (const UmbrellaCell& c : kUmbrellaCells)
    FillBox(p, 0, c.y + kUmbrellaMaskOffset, p.Width() - 1, c.y + kUmbrellaMaskOffset + kUmbrellaSize - 1,
            kWhite, kPenCopy);
  for (const UmbrellaCell& c : kUmbrellaCells) {
    const Box cell{c.x, c.y, kUmbrellaSize, kUmbrellaSize};
    DrawFrame(m, p, cell, c.hue, {std::string(c.label)});
    DrawMask(p, cell, c.x, c.y + kUmbrellaMaskOffset);
  }
}

// ---------------------------------------------------------------------------------------
// The rocket: two flame variants at x 0 and 20 and one mask for both at x 40.

void DrawRocket(MainWindow& m, Picture& p) {
  constexpr int kWidth = 18, kHeight = 40, kMaskX = 40;
  FillBox(p, kMaskX, 0, kMaskX + kWidth - 1, kHeight - 1, kWhite, kPenCopy);
  for (int flame = 1; flame <= 2; ++flame) {
    const Box cell{(flame - 1) * 20, 0, kWidth, kHeight};
    DrawFrame(m, p, cell, kHeroHue, {"R\n" + std::to_string(flame), std::to_string(flame)});
    AddToMask(p, cell, kMaskX, 0);
  }
}

// ---------------------------------------------------------------------------------------
// The exit: drawn with AND only, so white is where the scene shows; a dark disc whose
// spokes turn from frame to frame.

void DrawExit(MainWindow& m, Picture& p) {
  constexpr int kSize = 60, kFrames = 8, kRadius = 27, kSpoke = 26;
  p.Fill(kWhite);
  for (int f = 0; f < kFrames; ++f) {
    const int cx = f * kSize + kSize / 2, cy = kSize / 2;
    FillCircle(p, cx, cy, kRadius, kVortexHue, 1.0, kPenCopy);
    DrawCircle(p, cx, cy, kRadius, Lighter(kVortexHue), 1.0, kPenCopy);
    for (int arm = 0; arm < 2; ++arm) {
      const double angle = (f * 45 + arm * 180) * std::numbers::pi / 180;
      DrawLine(p, cx, cy, cx + static_cast<int>(std::lround(kSpoke * std::cos(angle))),
               cy + static_cast<int>(std::lround(kSpoke * std::sin(angle))), Mix(kVortexHue, kWhite, 1, 3),
               kPenCopy);
    }
    const std::string number = std::to_string(f + 1);
    DrawLabel(m, p, {f * kSize + 10, 10, 40, 40}, {"Exit\n" + number, number});
  }
}

// ---------------------------------------------------------------------------------------
// The Cruciform (mask at x 0, picture at x 20) and the menu's little crosses.

void DrawCrux(MainWindow& m, Picture& p) {
  const Box cell{20, 0, 20, 40};
  FillBox(p, 0, 0, 19, p.Height() - 1, kWhite, kPenCopy);
  DrawFrame(m, p, cell, kRelicHue, {}, CrossShape);
  DrawMask(p, cell, 0, 0, CrossShape);
}

void DrawMenuCross(MainWindow& m, Picture& p) {
  const Box cell{0, 0, 10, 20};
  DrawFrame(m, p, cell, kRelicHue, {}, CrossShape);
  DrawMask(p, cell, 0, 20, CrossShape);
}

// ---------------------------------------------------------------------------------------
// Pointers: the window's mouse pointer (16 x 16, mask at y 17, hot spot at the tip) and the
// editor's (15 x 20, mask at y 21), both the same arrow.

// clang-format off
constexpr std::string_view kArrow[] = {
    "K               ",
    "KK              ",
    "KoK             ",
    "KooK            ",
    "KoooK           ",
    "KooooK          ",
    "KoooooK         ",
    "KooooooK        ",
    "KoooooooK       ",
    "KooooKKKKK      ",
    "KooKooK         ",
    "KoK KooK        ",
    "KK  KooK        ",
    "     KooK       ",
    "     KooK       ",
    "      KK        ",
};
// clang-format on

void DrawArrow(Picture& p, int maskY, Colour fill) {
  const Ink inks[] = {{'K', kBlack}, {'o', fill}};
  FillBox(p, 0, maskY, p.Width() - 1, p.Height() - 1, kWhite, kPenCopy);
  DrawPixelArt(p, 0, 0, kArrow, inks);
  DrawPixelArtMask(p, 0, maskY, kArrow);
}

void DrawCursor(MainWindow&, Picture& p) { DrawArrow(p, 17, kWhite); }
void DrawEditorPointer(MainWindow&, Picture& p) { DrawArrow(p, 21, Rgb(120, 230, 240)); }

// ---------------------------------------------------------------------------------------
// The window icon: a striped hot-air balloon on black (black is see-through there).

void DrawWindowIcon(MainWindow&, Picture& p) {
  constexpr int kCx = 16, kCy = 12, kRadius = 11;
  constexpr Colour kRed = Rgb(210, 50, 50), kGold = Rgb(240, 200, 60), kRope = Rgb(200, 200, 200);
  constexpr Colour kWicker = Rgb(160, 105, 50);
  for (int y = kCy - kRadius; y <= kCy + kRadius; ++y)
    for (int x = kCx - kRadius; x <= kCx + kRadius; ++x) {
      const int dx = x - kCx, dy = y - kCy;
      // The envelope narrows into a skirt below its middle.
      const int reach = dy <= 0 ? kRadius * kRadius : kRadius * kRadius - dy * dy * 2;
      if (dx * dx + dy * dy <= kRadius * kRadius && dx * dx <= reach)
        p.SetPixel(x, y, ((x - 3) / 4) % 2 == 0 ? kRed : kGold);
    }
  DrawLine(p, 10, 21, 13, 26, kRope, kPenCopy);
  DrawLine(p, 22, 21, 19, 26, kRope, kPenCopy);
  FillBox(p, 13, 26, 19, 30, kWicker, kPenCopy);
  DrawBox(p, 13, 26, 19, 30, Mix(kWicker, kWhite, 1, 3), kPenCopy);
}

// ---------------------------------------------------------------------------------------
// Realm pictures: slot 0 is scratch space for the mini-map, slot s shows zone s - 1. Each
// piece is copied 161 wide, so column 160 repeats column 159.

constexpr int kRealmSlots = 13, kRealmPitch = 121, kRealmWidth = 160, kRealmHeight = 120;

Colour RealmHue(int zone) {
  if (zone == 11) return kRelicHue;  // the Keychambers have no tileset of their own
  const int tileset = zone == 0 ? 1 : zone == 1 ? 0 : zone;
  return kTilesetHues[tileset];
}

void DrawRealms(MainWindow& m, Picture& p) {
  for (int slot = 0; slot < kRealmSlots; ++slot) {
    const Box cell{0, slot * kRealmPitch, kRealmWidth, kRealmHeight};
    if (slot == 0)
      DrawFrame(m, p, cell, Rgb(45, 45, 45), {"Scratch"});
    else
      DrawFrame(m, p, cell, RealmHue(slot - 1), {"Zone " + std::to_string(slot - 1)});
    Blit(p, kRealmWidth, cell.y, 1, kRealmHeight, p, kRealmWidth - 1, cell.y, kSrcCopy);
  }
}

// ---------------------------------------------------------------------------------------

using SheetDrawer = void (*)(MainWindow&, Picture&);
struct SpecialSheet {
  std::string_view file;
  SheetDrawer draw;
};
constexpr SpecialSheet kSpecialSheets[] = {
    {"screens", DrawScreens},
    {"icons", DrawIcons},
    {"playballoons", DrawPlayBalloons},
    {"magicballoons", DrawMagicBalloons},
    {"umbrella", DrawUmbrella},
    {"rocket", DrawRocket},
    {"exit", DrawExit},
    {"crux", DrawCrux},
    {"menucross", DrawMenuCross},
    {"pointer", DrawEditorPointer},
    {"realms", DrawRealms},
    {"cursor", DrawCursor},
    {"windowicon", DrawWindowIcon},
};

void DrawShippedSheet(MainWindow& m, Picture& p, std::string_view file) {
  for (const StripSheet& s : kStripSheets)
    if (s.file == file) return DrawStrip(m, p, s);
  for (const SpecialSheet& s : kSpecialSheets)
    if (s.file == file) return s.draw(m, p);
  Fail("no stand-in for the sheet " + std::string(file));
}

}  // namespace

void DrawShippedSheets(MainWindow& m, const std::filesystem::path& adat) {
  for (const ShippedSheet& sheet : kShippedSheets) {
    Picture p(sheet.width, sheet.height, kBlack);
    DrawShippedSheet(m, p, sheet.file);
    Save(p, adat / "pxl" / "frm" / (std::string(sheet.file) + ".dat"));
  }
}

}  // namespace nw::picgen
