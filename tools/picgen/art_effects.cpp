#include "art_effects.h"

#include <string>

#include "art.h"
#include "art_kit.h"

namespace nw::picgen {

void DrawEffectsArt(MainWindow&, const std::filesystem::path& adat) {
  struct Sheet {
    const char* file;
    Picture (*draw)();
  };
  constexpr Sheet kSheets[] = {
      {"blast", fx::DrawBlastSheet},       {"boing", fx::DrawBoingSheet},
      {"puff", fx::DrawPuffSheet},         {"splash", fx::DrawSplashSheet},
      {"exit", fx::DrawExitSheet},         {"exitflash", fx::DrawExitFlashSheet},
      {"keystone", fx::DrawKeystoneSheet}, {"crux", fx::DrawCruxSheet},
      {"runes", fx::DrawRuneSheet},        {"realms", fx::DrawRealmSheet},
  };
  // Each entry gives its own file, e.g. "puff" draws DrawPuffSheet and saves it as
  // pxl/frm/puff.dat.
  for (const Sheet& sheet : kSheets)
    SaveArt(sheet.draw(), adat, std::string("pxl/frm/") + sheet.file + ".dat");
}

}  // namespace nw::picgen
