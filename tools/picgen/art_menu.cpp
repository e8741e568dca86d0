// The menu and title pictures: the sky pictures, both logos, clouds, the orbiting cross,
// the cursor balloons, the icons, the two pointers and the window icon.
#include "art_menu.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "art.h"
#include "art_kit.h"
#include "draw/sheets.h"

namespace nw::picgen {
namespace {

struct MenuSheet {
  std::string_view file;  // under pxl/frm/
  Picture (*draw)();
};

constexpr MenuSheet kMenuSheets[] = {
    {"screens", menu_art::DrawScreens},     {"logo", menu_art::DrawLogo},
    {"quorvik", menu_art::DrawQuorvik},     {"clouds", menu_art::DrawClouds},
    {"menucross", menu_art::DrawMenuCross}, {"playballoons", menu_art::DrawPlayBalloons},
    {"icons", menu_art::DrawIcons},         {"pointer", menu_art::DrawEditorPointer},
    {"cursor", menu_art::DrawCursor},       {"windowicon", menu_art::DrawWindowIcon},
};

}  // namespace

void DrawMenuArt(MainWindow&, const std::filesystem::path& adat) {
  for (const MenuSheet& sheet : kMenuSheets) {
    const Picture p = sheet.draw();
    // A sheet of the wrong size would be cut up wrongly by the game: stop the build instead.
    for (const ShippedSheet& shipped : kShippedSheets)
      if (shipped.file == sheet.file && (p.Width() != shipped.width || p.Height() != shipped.height)) {
        std::cerr << "nw-picgen: " << sheet.file << " is " << p.Width() << " x " << p.Height() << ", not "
                  << shipped.width << " x " << shipped.height << "\n";
        std::exit(1);
      }
    SaveArt(p, adat, "pxl/frm/" + std::string(sheet.file) + ".dat");
  }
}

}  // namespace nw::picgen
