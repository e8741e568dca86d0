// Stand-in tilesets. Sheet A: tiles 1..20, opaque, side by side. Sheet B: tiles 21..40,
// each an 80-pixel column of 8 animation frames with their masks beside them. Below each
// sheet a marker row holds the tiles' properties: black at x offset 2(k - 1) under a tile
// means it has property k.
#include <string>
#include <string_view>

#include "placeholder_cells.h"
#include "placeholder_palette.h"
#include "placeholder_sheets.h"
#include "platform/primitives.h"

namespace nw::picgen {
namespace {

constexpr int kTileSize = 40;
constexpr int kSheetATiles = 20, kSheetBTiles = 20, kFirstSheetBTile = 21;
constexpr int kAnimationFrames = 8;
constexpr int kSheetBColumn = 2 * kTileSize;  // a tile's frames, then their masks
constexpr int kMarkerRowA = kTileSize, kMarkerRowB = kAnimationFrames * kTileSize;

// The properties 1..10 by their letters in the editor.
constexpr std::string_view kPropertyLetters = "BDISTECLAP";

// Sheet B tiles that get properties, so that a stand-in Act can be played. Every other tile
// is plain solid wall. The break chain 25 > 24 > 23 > 22 > 21 also keeps the objective
// tiles of the Inner Organ (23..25) and Digital Chaos (22) tilesets removable.
struct StandInTile {
  int tile;
  std::string_view properties;  // letters of kPropertyLetters
  Colour hue;                   // 0: the tileset's own
};
constexpr StandInTile kStandInTiles[] = {
    {21, "I", 0},  // passable decoration, drawn as an outline
    {22, "B", 0},  // rubble end of the break chain
    {23, "B", 0},
    {24, "B", 0},
    {25, "B", 0},                  // intact end of the break chain
    {26, "IL", Rgb(30, 60, 140)},  // water
    {27, "D", Rgb(140, 30, 30)},   // spikes
    {28, "S", Rgb(90, 150, 170)},  // ice
};

const StandInTile* FindStandIn(int tile) {
  for (const StandInTile& t : kStandInTiles)
    if (t.tile == tile) return &t;
  return nullptr;
}

bool Outline(int x, int y, int w, int h) { return x < 2 || y < 2 || x >= w - 2 || y >= h - 2; }

void MarkProperties(Picture& p, int tileX, int markerY, std::string_view letters) {
  for (char letter : letters) {
    const size_t k = kPropertyLetters.find(letter);
    if (k == std::string_view::npos) Fail(std::string("unknown tile property ") + letter);
    p.SetPixel(tileX + 2 * static_cast<int>(k), markerY, kBlack);
  }
}

Picture DrawSheetA(MainWindow& m, int tileset) {
  Picture p(kSheetATiles * kTileSize, kMarkerRowA + 1, kBlack);
  FillBox(p, 0, kMarkerRowA, p.Width() - 1, kMarkerRowA, kWhite, kPenCopy);
  for (int t = 1; t <= kSheetATiles; ++t) {
    const Box cell{(t - 1) * kTileSize, 0, kTileSize, kTileSize};
    const std::string number = std::to_string(t);
    DrawFrame(m, p, cell, kTilesetHues[tileset], {number + "\nts" + std::to_string(tileset), number});
  }
  return p;
}

Picture DrawSheetB(MainWindow& m, int tileset) {
  Picture p(kSheetBTiles * kSheetBColumn, kMarkerRowB + 1, kBlack);
  FillBox(p, 0, kMarkerRowB, p.Width() - 1, kMarkerRowB, kWhite, kPenCopy);
  for (int t = kFirstSheetBTile; t < kFirstSheetBTile + kSheetBTiles; ++t) {
    const int x0 = (t - kFirstSheetBTile) * kSheetBColumn;
    const StandInTile* standIn = FindStandIn(t);
    const std::string_view letters = standIn ? standIn->properties : "";
    const Colour hue = standIn && standIn->hue != 0 ? standIn->hue : kTilesetHues[tileset];
    const bool passable =
        letters.find('I') != std::string_view::npos && letters.find('L') == std::string_view::npos;
    const Shape shape = passable ? Shape(Outline) : Shape(WholeCell);
    Label label{std::to_string(t)};
    if (!letters.empty()) label.insert(label.begin(), std::to_string(t) + "\n" + std::string(letters));
    for (int f = 0; f < kAnimationFrames; ++f) {
      const Box frame{x0, f * kTileSize, kTileSize, kTileSize};
      DrawFrame(m, p, frame, hue, label, shape);
      // A dot that steps along the bottom edge shows the animation running.
      const int dotX = x0 + 4 + 4 * f, dotY = frame.y + kTileSize - 6;
      FillBox(p, dotX, dotY, dotX + 3, dotY + 1, Lighter(Lighter(hue)), kPenCopy);
      DrawMask(p, frame, x0 + kTileSize, frame.y, shape);
    }
    MarkProperties(p, x0, kMarkerRowB, letters);
  }
  return p;
}

}  // namespace

void DrawTilesets(MainWindow& m, const std::filesystem::path& adat) {
  for (int n = 0; n < kTilesets; ++n) {
    const std::filesystem::path folder = adat / "pxl" / "til";
    Save(DrawSheetA(m, n), folder / (std::to_string(n) + "a.dat"));
    Save(DrawSheetB(m, n), folder / (std::to_string(n) + "b.dat"));
  }
}

}  // namespace nw::picgen
