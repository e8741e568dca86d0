// The icons: 9 x 11 pictures at x = 10 * column, masks at y 12. They are drawn at their own
// size on panels and stretched to 18 x 22 in the HUD over any backdrop, so each is one bold,
// outlined shape in a saturated colour.
//
// The heart (x 70) follows the HUD's own drawing order instead: its row y 12 is ORed first
// and its row y 0 ANDed after, so y 12 is the heart in white on black and y 0 the heart in
// colour on white.
#include <span>
#include <string_view>
#include <vector>

#include "art_kit.h"
#include "art_menu.h"
#include "art_menu_kit.h"
#include "draw/primitives.h"

namespace nw::picgen::menu_art {
namespace {

constexpr int kIconWidth = 9, kIconHeight = 11, kIconPitch = 10, kIconMaskY = 12;
constexpr int kSheetWidth = 108, kSheetHeight = 23;
constexpr int kHeartX = 70;

using IconRows = std::string_view[kIconHeight];

struct Icon {
  int x;
  Colour base;    // tones '1' (dark) to '5' (light) are its ramp
  IconRows rows;  // the fill; the outline is added round it
};

constexpr Colour kGoldBase = Rgb(240, 180, 40);

// clang-format off
constexpr Icon kIcons[] = {
    {0, kGoldBase, {  // perfected: a gold star with a glint
        "         ",
        "    W    ",
        "    5    ",
        "   554   ",
        " 5554443 ",
        "  54433  ",
        "  54433  ",
        " 544 433 ",
        " 43   33 ",
        "         ",
        "         ",
    }},
    {10, Rgb(70, 196, 80), {  // completed: a green tick
        "         ",
        "         ",
        "       5 ",
        "      54 ",
        "     543 ",
        " 5  543  ",
        " 45543   ",
        "  4433   ",
        "   43    ",
        "         ",
        "         ",
    }},
    {20, Rgb(140, 134, 160), {  // not completed: an empty socket
        "         ",
        "         ",
        "   444   ",
        "  4   3  ",
        " 4     2 ",
        " 4     2 ",
        " 4     2 ",
        "  3   2  ",
        "   222   ",
        "         ",
        "         ",
    }},
    {30, Rgb(250, 150, 40), {  // best combo: a lightning bolt
        "         ",
        "     55  ",
        "    554  ",
        "   554   ",
        "  5544   ",
        " 5544443 ",
        "    443  ",
        "   443   ",
        "   43    ",
        "  32     ",
        "         ",
    }},
    {40, Rgb(214, 220, 236), {  // the clock: a pocket watch
        "         ",
        "    G    ",
        "   555   ",
        "  55o44  ",
        " 554o443 ",
        " 554oo43 ",
        " 5544433 ",
        "  44333  ",
        "   333   ",
        "         ",
        "         ",
    }},
    {50, kGoldBase, {  // the Cruciform
        "         ",
        "    5    ",
        "   543   ",
        " 5 543 3 ",
        " 555R433 ",
        " 3 543 2 ",
        "   432   ",
        "   432   ",
        "    3    ",
        "         ",
        "         ",
    }},
    {60, Rgb(60, 170, 250), {  // mana: a blue crystal
        "         ",
        "    5    ",
        "   5W4   ",
        "  55443  ",
        " 5554433 ",
        " 5444332 ",
        "  44332  ",
        "   432   ",
        "    2    ",
        "         ",
        "         ",
    }},
    {80, Rgb(130, 96, 190), {  // a rune stone, its sign aglow
        "         ",
        "  4444   ",
        " 54CC43  ",
        " 54C443  ",
        " 54CC43  ",
        " 543C33  ",
        " 54CC32  ",
        "  3322   ",
        "         ",
        "         ",
        "         ",
    }},
    {90, Rgb(226, 56, 62), {  // a little balloon
        "         ",
        "   544   ",
        "  5W443  ",
        "  54433  ",
        "  44332  ",
        "   432   ",
        "   r r   ",
        "   KkK   ",
        "         ",
        "         ",
        "         ",
    }},
};

constexpr IconRows kHeart = {
    "         ",
    "         ",
    "  55 43  ",
    " 5W54433 ",
    " 5544433 ",
    "  54433  ",
    "   433   ",
    "    3    ",
    "         ",
    "         ",
    "         ",
};
// clang-format on

void DrawIcon(Picture& p, int x, const IconRows& rows, Colour base) {
  const Ramp ramp = MakeRamp(base);
  const Ramp wicker = MakeRamp(Rgb(176, 116, 58));
  const Ink inks[] = {{'1', ramp[0]},
                      {'2', ramp[1]},
                      {'3', ramp[2]},
                      {'4', ramp[3]},
                      {'5', ramp[4]},
                      {'W', Rgb(255, 255, 245)},
                      {'o', kOutline},
                      {'G', Rgb(240, 180, 40)},
                      {'C', Rgb(150, 250, 255)},
                      {'r', Rgb(206, 182, 140)},
                      {'k', wicker[2]},
                      {'K', wicker[1]},
                      {'R', Rgb(230, 40, 80)}};
  DrawRows(p, x, 0, rows, inks);
  OutlineBlock(p, x, 0, kIconWidth, kIconHeight);
}

void DrawHeart(Picture& p) {
  Picture heart(kIconWidth, kIconHeight, kBlack);
  DrawIcon(heart, 0, kHeart, Rgb(230, 40, 64));
  for (int y = 0; y < kIconHeight; ++y)
    for (int x = 0; x < kIconWidth; ++x) {
      const bool on = heart.GetPixel(x, y) != kBlack;
      p.SetPixel(kHeartX + x, y, on ? heart.GetPixel(x, y) : kWhite);
      p.SetPixel(kHeartX + x, kIconMaskY + y, on ? kWhite : kBlack);
    }
}

}  // namespace

Picture DrawIcons() {
  Picture p(kSheetWidth, kSheetHeight, kBlack);
  FillBox(p, 0, kIconMaskY, kSheetWidth - 1, kSheetHeight - 1, kWhite, kPenCopy);
  for (const Icon& icon : kIcons) {
    DrawIcon(p, icon.x, icon.rows, icon.base);
    MaskFromImage(p, icon.x, 0, kIconWidth, kIconHeight, icon.x, kIconMaskY);
  }
  DrawHeart(p);
  return p;
}

}  // namespace nw::picgen::menu_art
