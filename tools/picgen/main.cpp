// nw-picgen OUTDIR: draws every picture of the game into OUTDIR (the data folder adat/).
#include <iostream>
#include <string>

#include "art.h"
#include "draw/sheets.h"
#include "fonts.h"
#include "platform/headless_platform.h"
#include "platform/picture_file.h"

// Takes exactly one argument, the output folder; any other count prints the usage line and ends
// with status 1 before anything is drawn.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: nw-picgen OUTDIR\n";
    return 1;
  }
  const std::filesystem::path adat = argv[1];
  nw::HeadlessPlatform platform;
  nw::MainWindow m(platform);
  m.paths.adat = adat;

  // Font n goes to slot n - 1 of m.sheets.FontBMP and is named by kFontSheets[n - 1]; it is kept
  // in m as well as written, because every art pass below receives m.
  for (int font = 1; font <= 2; ++font) {
    m.sheets.FontBMP[font - 1] = nw::picgen::DrawFontSheet(font);
    const auto file = adat / "pxl" / "frm" / (std::string(nw::kFontSheets[font - 1].file) + ".dat");
    // A font sheet that cannot be written ends the run with status 1 before any other art is
    // drawn.
    if (!nw::SavePicture(m.sheets.FontBMP[font - 1], file)) {
      std::cerr << "nw-picgen: cannot write " << file << "\n";
      return 1;
    }
  }
  nw::picgen::DrawMenuArt(m, adat);
  nw::picgen::DrawHeroArt(m, adat);
  nw::picgen::DrawEffectsArt(m, adat);
  nw::picgen::DrawTilesetArt(m, adat);
  nw::picgen::DrawBackdropArt(m, adat);
  nw::picgen::DrawEnemyArt(m, adat);
  return 0;
}
