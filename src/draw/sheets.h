#pragma once
#include <array>
#include <string_view>

#include "draw/picture.h"

namespace nw {

// One sheet per enemy kind; data/ghost_kinds.h names the kinds and holds its count to this.
constexpr int kEnemyKinds = 61;

// Every picture the main window owns: the sheets that ship with the game (loaded from
// adat/pxl/frm/ at start) and the ones loaded from the data folder as the game goes.
struct Sheets {
  Picture Screens, LogoPic, QuorvikPic;
  std::array<Picture, 2> FontBMP;
  Picture CloudPics, MenuCrossPics, IconPics, PlayBalloonPics, MagicBalloonPics;
  Picture BarnabyPics, UmbrellaPics, BombPics, ShotPics, RocketPics;
  Picture BlastPics, BoingPics, PuffPics, SplashPics, ExitPics, ExitFlashPics;
  Picture KeystonePics, CruxPics, RunePics, PointerPics, RealmPics;
  // The mouse pointer (image, mask below it) and the window icon.
  Picture CursorPic, WindowIconPic;

  // Loaded from the data folder.
  Picture BalloonPics;
  std::array<Picture, kEnemyKinds> GhostPics;
  std::array<Picture, 2> TilePics;
  Picture BGBox;
};

// One sheet that ships with the game: its file under adat/pxl/frm/ and its exact size.
struct ShippedSheet {
  std::string_view file;
  Picture Sheets::*sheet;
  int width, height;
};

inline constexpr ShippedSheet kShippedSheets[] = {
    {"screens", &Sheets::Screens, 640, 960},
    {"logo", &Sheets::LogoPic, 540, 362},
    {"quorvik", &Sheets::QuorvikPic, 240, 320},
    {"clouds", &Sheets::CloudPics, 241, 101},
    {"menucross", &Sheets::MenuCrossPics, 10, 40},
    {"icons", &Sheets::IconPics, 108, 23},
    {"playballoons", &Sheets::PlayBalloonPics, 70, 20},
    {"magicballoons", &Sheets::MagicBalloonPics, 176, 38},
    {"barnaby", &Sheets::BarnabyPics, 528, 42},
    {"umbrella", &Sheets::UmbrellaPics, 42, 88},
    {"bomb", &Sheets::BombPics, 30, 30},
    {"shot", &Sheets::ShotPics, 62, 30},
    {"rocket", &Sheets::RocketPics, 58, 40},
    {"blast", &Sheets::BlastPics, 208, 82},
    {"boing", &Sheets::BoingPics, 308, 82},
    {"puff", &Sheets::PuffPics, 208, 42},
    {"splash", &Sheets::SplashPics, 178, 22},
    {"exit", &Sheets::ExitPics, 480, 60},
    {"exitflash", &Sheets::ExitFlashPics, 420, 60},
    {"keystone", &Sheets::KeystonePics, 120, 124},
    {"crux", &Sheets::CruxPics, 40, 60},
    {"runes", &Sheets::RunePics, 210, 42},
    {"pointer", &Sheets::PointerPics, 15, 41},
    {"realms", &Sheets::RealmPics, 161, 1573},
    {"cursor", &Sheets::CursorPic, 16, 33},
    {"windowicon", &Sheets::WindowIconPic, 32, 32},
};

// The two fonts: file, cell size and glyph count (font 1 covers codes 32..127, font 2 32..126).
struct FontSheet {
  std::string_view file;
  int cellWidth, cellHeight, glyphs;
};
inline constexpr FontSheet kFontSheets[2] = {{"font1", 10, 10, 96}, {"font2", 20, 20, 95}};
constexpr int FontSheetWidth(const FontSheet& f) { return f.glyphs * (f.cellWidth + 1); }
constexpr int FontSheetHeight(const FontSheet& f) { return 2 * f.cellHeight + 1; }

}  // namespace nw
