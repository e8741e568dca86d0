// Checks the generated effect, relic, rune and realm sheets: their layouts, exact masks, and
// the properties the game's way of drawing each one relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/generated_art.h"
#include "platform/picture_file.h"

namespace nw {
namespace {

const Picture& Sheet(const std::string& file) { return test::ShippedArt(file); }

// Frame n's image at (x + n * pitch, y), its mask (if any) at (maskX + n * pitch, maskY).
struct Layout {
  std::string file;
  int sheetWidth, sheetHeight;
  int w, h, pitch, frames;
  int x, y;
  bool masked;
  int maskX, maskY;
};

const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts = {
      {"blast", 208, 82, 40, 40, 42, 5, 0, 0, true, 0, 42},
      {"boing", 308, 82, 60, 40, 62, 5, 0, 0, true, 0, 42},
      {"puff", 208, 42, 40, 20, 42, 5, 0, 0, true, 0, 22},
      {"splash", 178, 22, 34, 22, 36, 5, 0, 0, false, 0, 0},
      {"exit", 480, 60, 60, 60, 60, 8, 0, 0, false, 0, 0},
      {"exitflash", 420, 60, 60, 60, 60, 7, 0, 0, false, 0, 0},
      {"keystone", 120, 124, 58, 60, 60, 2, 0, 0, true, 0, 62},
      {"crux", 40, 60, 20, 40, 0, 1, 20, 0, true, 0, 0},
      {"runes", 210, 42, 20, 20, 21, 10, 0, 0, true, 0, 21},
  };
  return layouts;
}

const Layout& LayoutOf(const std::string& file) {
  for (const Layout& l : Layouts())
    if (l.file == file) return l;
  throw std::logic_error("no layout for " + file);
}

// The pixels of one frame, row by row (mirrored left to right if asked).
std::vector<Colour> Frame(const Layout& l, int n, bool mirrored = false) {
  const Picture& p = Sheet(l.file);
  std::vector<Colour> pixels;
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x)
      pixels.push_back(p.GetPixel(l.x + n * l.pitch + (mirrored ? l.w - 1 - x : x), l.y + y));
  return pixels;
}

int CountNotBlack(const std::vector<Colour>& pixels) {
  int n = 0;
  for (Colour c : pixels) n += c != kBlack;
  return n;
}

TEST(EffectsArt, SheetsHaveTheirExactSize) {
  std::vector<Layout> all = Layouts();
  all.push_back({"realms", 161, 1573, 0, 0, 0, 0, 0, 0, false, 0, 0});
  for (const Layout& l : all) {
    EXPECT_EQ(Sheet(l.file).Width(), l.sheetWidth) << l.file;
    EXPECT_EQ(Sheet(l.file).Height(), l.sheetHeight) << l.file;
  }
}

// The game ANDs the mask then ORs the image, so the mask must be black exactly under the
// sprite's pixels and white elsewhere, or the sprite shows a fringe or a hole.
TEST(EffectsArt, MasksMatchTheirImagesExactly) {
  for (const Layout& l : Layouts()) {
    if (!l.masked) continue;
    const Picture& p = Sheet(l.file);
    for (int n = 0; n < l.frames; ++n) {
      int wrong = 0;
      for (int y = 0; y < l.h; ++y)
        for (int x = 0; x < l.w; ++x) {
          const Colour image = p.GetPixel(l.x + n * l.pitch + x, l.y + y);
          const Colour mask = p.GetPixel(l.maskX + n * l.pitch + x, l.maskY + y);
          wrong += mask != (image == kBlack ? kWhite : kBlack);
        }
      EXPECT_EQ(wrong, 0) << l.file << " frame " << n;
    }
  }
}

// Every frame shows something and no two frames of an animation are the same picture.
TEST(EffectsArt, AnimationFramesAreDrawnAndDistinct) {
  for (const std::string file : {"blast", "boing", "puff", "splash", "exitflash", "exit"}) {
    const Layout& l = LayoutOf(file);
    std::set<std::vector<Colour>> seen;
    for (int n = 0; n < l.frames; ++n) {
      const std::vector<Colour> frame = Frame(l, n);
      if (file != "exit") {
        EXPECT_GT(CountNotBlack(frame), 20) << file << " frame " << n << " is empty";
      }
      EXPECT_TRUE(seen.insert(frame).second) << file << " frame " << n << " repeats an earlier frame";
    }
  }
}

// The exit is ANDed onto the scene twice, once shaken by up to 5 pixels: white must be all
// round its edge so no box shows, and its heart dark. Each channel may only clear low bits
// (0xFF << k), which darkens every scene colour evenly; other values would turn some bright
// scene colours darker than dark ones.
TEST(EffectsArt, ExitIsADarkVortexOnWhite) {
  const Layout& l = LayoutOf("exit");
  for (int n = 0; n < l.frames; ++n) {
    const std::vector<Colour> frame = Frame(l, n);
    int borderWhite = 0, border = 0;
    for (int y = 0; y < l.h; ++y)
      for (int x = 0; x < l.w; ++x) {
        const Colour c = frame[y * l.w + x];
        if (x == 0 || y == 0 || x == l.w - 1 || y == l.h - 1) ++border, borderWhite += c == kWhite;
        for (int channel : {RedOf(c), GreenOf(c), BlueOf(c)}) {
          const int cleared = 0xFF & ~channel;
          EXPECT_EQ(cleared & (cleared + 1), 0) << "frame " << n << " at (" << x << ", " << y << ")";
        }
      }
    EXPECT_EQ(borderWhite, border) << "frame " << n;
    for (int y = 26; y < 34; ++y)
      for (int x = 26; x < 34; ++x) {
        const Colour c = frame[y * l.w + x];
        EXPECT_LE(std::max({RedOf(c), GreenOf(c), BlueOf(c)}), 0x80)
            << "frame " << n << " at (" << x << ", " << y << ")";
      }
  }
}

// Additive pictures are ORed in: black is the only see-through colour, so each must fade
// to black at its frame's edge rather than stop at a hard line.
TEST(EffectsArt, ExitFlashFadesToBlackAtItsEdges) {
  const Layout& l = LayoutOf("exitflash");
  for (int n = 0; n < l.frames; ++n) {
    const std::vector<Colour> frame = Frame(l, n);
    for (int i = 0; i < l.w; ++i) {
      EXPECT_EQ(frame[i], kBlack) << "frame " << n;
      EXPECT_EQ(frame[(l.h - 1) * l.w + i], kBlack) << "frame " << n;
      EXPECT_EQ(frame[i * l.w], kBlack) << "frame " << n;
      EXPECT_EQ(frame[i * l.w + l.w - 1], kBlack) << "frame " << n;
    }
  }
}

// The restored Keystone shows the Cruciform in the socket the empty one shows as a hole.
TEST(EffectsArt, RestoredKeystoneHoldsTheCruciform) {
  const Layout& l = LayoutOf("keystone");
  const std::vector<Colour> empty = Frame(l, 0), restored = Frame(l, 1);
  int socketChanges = 0, otherChanges = 0;
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x) {
      const bool inSocket = x >= 19 && x < 39 && y >= 11 && y < 51;
      (inSocket ? socketChanges : otherChanges) += empty[y * l.w + x] != restored[y * l.w + x];
    }
  EXPECT_GT(socketChanges, 300);
  EXPECT_GT(socketChanges, otherChanges);
  // Both frames stand on the same outline, so the stone does not jump when restored.
  Layout masks = l;
  masks.y = l.maskY;
  EXPECT_EQ(Frame(masks, 0), Frame(masks, 1));
}

// Each realm's rune is drawn plain on the left of its title and mirrored on the right:
// no rune may be another rune, or another rune's mirror image.
TEST(EffectsArt, RunesAreDistinctEvenMirrored) {
  const Layout& l = LayoutOf("runes");
  for (int a = 0; a < l.frames; ++a) {
    EXPECT_GT(CountNotBlack(Frame(l, a)), 40) << "rune " << a + 1;
    for (int b = 0; b < l.frames; ++b) {
      if (a == b) continue;
      EXPECT_NE(Frame(l, a), Frame(l, b)) << "runes " << a + 1 << " and " << b + 1;
      EXPECT_NE(Frame(l, a), Frame(l, b, true)) << "rune " << a + 1 << " and rune " << b + 1 << " mirrored";
    }
  }
}

// Realm pieces are copied 161 wide from art 160 wide: the extra column repeats the last
// one. Every zone has a picture of its own, not a flat fill.
TEST(EffectsArt, RealmPicturesFillTheirSlots) {
  const Picture& p = Sheet("realms");
  std::set<std::vector<Colour>> pictures;
  for (int slot = 0; slot < 13; ++slot) {
    std::vector<Colour> pixels;
    std::set<Colour> colours;
    for (int y = 121 * slot; y < 121 * slot + 120; ++y) {
      EXPECT_EQ(p.GetPixel(160, y), p.GetPixel(159, y)) << "slot " << slot << " row " << y;
      for (int x = 0; x < 160; ++x) pixels.push_back(p.GetPixel(x, y)), colours.insert(p.GetPixel(x, y));
    }
    if (slot == 0) continue;  // scratch space for the mini-map
    EXPECT_GE(colours.size(), 12u) << "slot " << slot;
    EXPECT_TRUE(pictures.insert(pixels).second) << "slot " << slot << " repeats another zone";
  }
}

}  // namespace
}  // namespace nw
