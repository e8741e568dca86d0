#pragma once
// A typical busy frame of play, composed into the back buffer: an opaque backdrop, 150
// masked 40 x 40 sprites, 40 additive ones and 80 glyphs of text.
#include "draw/raster.h"
#include "draw/sprites.h"
#include "draw/text.h"
#include "platform/main_window.h"
#include "platform/picture_file.h"

namespace nw::bench {

struct BusyFrame {
  Picture backdrop{960, 720, Rgb(40, 30, 60)};
  Picture sheet{208, 82, kBlack};  // 5 frames of 40 x 40 with masks, like the blast sheet
  FrameLayout layout = GridLayout(40, 40, 2);

  explicit BusyFrame(MainWindow& m) {
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 960; ++x) backdrop.SetPixel(x, y, Rgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    for (int f = 0; f < 5; ++f)
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
          bool inside = (x - 20) * (x - 20) + (y - 20) * (y - 20) < 360;
          sheet.SetPixel(f * 42 + x, y, inside ? Rgb(200, 40 * f, 90) : kBlack);
          sheet.SetPixel(f * 42 + x, 42 + y, inside ? kBlack : kWhite);
        }
    for (int i = 0; i < 2; ++i)
      m.sheets.FontBMP[i] = LoadPicture(std::string(NW_ADAT_DIR) + "/pxl/frm/font" + std::to_string(i + 1) + ".dat");
  }

  void Compose(MainWindow& m, int tick) {
    Picture& page = m.GFXPage;
    Blit(page, 0, 0, 640, 480, backdrop, tick % 320, tick % 240, kSrcCopy);
    for (int i = 0; i < 150; ++i)
      DrawMaskedFrame(page, (i * 37 + tick) % 620, (i * 53) % 460, sheet, layout, i % 5);
    for (int i = 0; i < 40; ++i) DrawAdditiveFrame(page, (i * 71) % 620, (i * 29 + tick) % 460, sheet, layout, i % 5);
    DrawText(m, "SCORE 0012345  MANA 077  TIME 1:15", 1, 8, 8, kSrcPaint, kSrcAnd);
    DrawText(m, "Lava Ruins - Act 3", 2, 200, 440, kSrcPaint, kSrcAnd);
    DrawText(m, "Catch! x4 COMBO  Keystone restored", 1, 300, 30, kSrcPaint, kSrcAnd);
  }
};

}  // namespace nw::bench
