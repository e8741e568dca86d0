#include "art_tilesets_blockhead.h"

#include "art_tilesets_paint.h"

namespace nw::picgen {

void DrawBuildingBlock(Picture& p, int x, int y, bool alternate) {
  using namespace tiles;
  const Cell c(p, x, y);
  const Ramp r = MakeRamp(alternate ? Rgb(142, 138, 136) : Rgb(158, 146, 128));
  const Colour outline = kOutline, hole = Mix(r[0], kOutline, 0.6);
  const Colour glow = Rgb(255, 196, 70), glowHot = Rgb(255, 240, 170);

  BevelBlock(c, 0, 0, kTile, kTile, r, alternate ? 1606u : 1505u, 0.45, 3);
  // The outline the sprite has too, with the corners knocked off.
  for (int i = 0; i < kTile; ++i) {
    c.Set(i, 0, outline);
    c.Set(i, kTile - 1, outline);
    c.Set(0, i, outline);
    c.Set(kTile - 1, i, outline);
  }
  for (int i = 1; i < kTile - 1; ++i) c.Set(i, 1, r[4]);
  c.Set(1, 1, outline);
  c.Set(kTile - 2, 1, outline);
  c.Set(1, kTile - 2, outline);
  c.Set(kTile - 2, kTile - 2, outline);

  // Studs in the corners: the block was stamped, not carved.
  for (auto [sx, sy] : {std::pair{4, 4}, {33, 4}, {4, 33}, {33, 33}}) {
    c.Set(sx, sy, r[4]);
    c.Set(sx + 1, sy, r[3]);
    c.Set(sx, sy + 1, r[3]);
    c.Set(sx + 1, sy + 1, r[1]);
    c.Set(sx + 2, sy + 1, r[0]);
    c.Set(sx + 1, sy + 2, r[0]);
  }

  // A heavy brow, dipping in the middle: the grumpy look.
  Carve(c, 7, 9, 1,
        {"..........................", "XXXXXXXXXXXX..XXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXXXX",
         "..........XXXXXX.........."},
        r, true);
  // Eye sockets with a glowing pupil glaring sideways.
  for (int eye = 0; eye < 2; ++eye) {
    const int ex = eye == 0 ? 9 : 24;
    c.Fill(ex, 14, ex + 6, 18, hole);
    c.Fill(ex, 19, ex + 6, 19, r[4]);
    c.Fill(ex + 7, 14, ex + 7, 19, r[3]);
    const int px = alternate ? ex + 1 : ex + 4;
    c.Fill(px, 16, px + 1, 17, glow);
    c.Set(px, 16, glowHot);
  }
  // A flat, clenched mouth with the corners pulled down.
  c.Fill(11, 27, 28, 29, hole);
  c.Set(10, 29, hole);
  c.Set(10, 30, hole);
  c.Set(29, 29, hole);
  c.Set(29, 30, hole);
  for (int tx = 13; tx <= 26; tx += 4) c.Fill(tx, 27, tx + 1, 27, r[2]);
  c.Fill(11, 30, 28, 30, r[4]);
  c.Set(11, 31, r[4]);
  c.Set(28, 31, r[4]);
  // A cheek crack, so it does not look brand new.
  Crack(c, alternate ? 31 : 6, 22, 1.6, 5, r, alternate ? 16u : 15u);
}

}  // namespace nw::picgen
