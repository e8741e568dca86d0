// nw-contact ADAT OUTDIR: lays out every picture of the data folder on labelled pages,
// OUTDIR/contact_<folder>_<n>.png, so the whole art set can be reviewed at a glance; then the
// enemies family by family, at play scale and firing, OUTDIR/contact_enemies_<family>.png.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "draw/sheets.h"
#include "enemy_pages.h"
#include "pages.h"
#include "platform/headless_platform.h"
#include "platform/picture_file.h"
#include "views.h"

namespace {

// One set of art pages: the pxl subfolder, the page title, and the room each picture on those
// pages is fitted into.
struct Group {
  std::string folder, title;
  nw::contact::Room room;
};

const Group kGroups[] = {
    {"frm", "Sheets that ship with the game (pxl/frm)", {1248, 1600}},
    {"bln", "Hero balloons (pxl/bln)", {1248, 600}},
    {"gst", "Enemies (pxl/gst)", {1248, 600}},
    {"bgi", "Backdrops (pxl/bgi)", {400, 300}},
    {"til", "Tilesets (pxl/til)", {1248, 700}},
};

// Numbered files in number order ("2" before "10", "3a" before "3b"), the rest by name.
bool NaturalLess(const std::string& a, const std::string& b) {
  // Returns the leading digits as a number, or -1 when the name has none. Unnumbered names
  // therefore sort before numbered ones, and among themselves by plain string order.
  auto number = [](const std::string& s) {
    size_t i = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i == 0 ? -1L : std::stol(s.substr(0, i));
  };
  const long na = number(a), nb = number(b);
  // Equal numbers fall back to string order, which puts "3a" before "3b"; different numbers put
  // "2" before "10".
  if (na != nb) return na < nb;
  return a < b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: nw-contact ADAT OUTDIR\n";
    return 1;
  }
  const std::filesystem::path adat = argv[1], out = argv[2];
  nw::HeadlessPlatform platform;
  nw::MainWindow m(platform);
  // Both font sheets must load before any page is drawn, because headings and captions are drawn
  // with them. A missing font ends the run with status 1.
  for (int font = 0; font < 2; ++font) {
    const auto file = adat / "pxl" / "frm" / (std::string(nw::kFontSheets[font].file) + ".dat");
    const std::optional<nw::Picture> sheet = nw::ReadPicture(file);
    if (!sheet) {
      std::cerr << "nw-contact: cannot read the font " << file << "\n";
      return 1;
    }
    m.sheets.FontBMP[font] = *sheet;
  }
  std::error_code error;
  // The result is not checked at this point.
  std::filesystem::create_directories(out, error);

  int written = 0;
  for (const Group& group : kGroups) {
    const std::filesystem::path folder = adat / "pxl" / group.folder;
    std::vector<std::string> names;
    // With the error_code overload, a missing folder yields no names instead of throwing, and is
    // then reported as having no pictures.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().extension() == ".dat") names.push_back(entry.path().stem().string());
    if (names.empty()) {
      std::cerr << "nw-contact: no pictures in " << folder << "\n";
      continue;
    }
    std::sort(names.begin(), names.end(), NaturalLess);
    nw::contact::PageMaker pages(m, "Netherway - " + group.title, group.room);
    for (const std::string& name : names) {
      const std::optional<nw::Picture> sheet = nw::ReadPicture(folder / (name + ".dat"));
      // An unreadable file is reported and skipped, and the rest of its group still gets pages.
      if (!sheet) {
        std::cerr << "nw-contact: cannot read " << folder / (name + ".dat") << "\n";
        continue;
      }
      pages.Add(name + ".dat", nw::contact::ViewOf(group.folder, name, *sheet));
    }
    const std::vector<nw::Picture> done = pages.Finish();
    // Pages are numbered from 1, as in contact_frm_1.png and contact_frm_2.png.
    for (size_t i = 0; i < done.size(); ++i) {
      const auto file = out / ("contact_" + group.folder + "_" + std::to_string(i + 1) + ".png");
      if (!nw::SavePicture(done[i], file)) {
        std::cerr << "nw-contact: cannot write " << file << "\n";
        return 1;
      }
      ++written;
    }
  }
  // The enemy pages come last and carry their own file names. A failed write stops the run with
  // status 1, and the pages already written stay on disk.
  for (const nw::contact::NamedPage& page : nw::contact::EnemyPages(m, adat)) {
    if (!nw::SavePicture(page.picture, out / page.file)) {
      std::cerr << "nw-contact: cannot write " << out / page.file << "\n";
      return 1;
    }
    ++written;
  }
  std::cout << "nw-contact: " << written << " pages in " << out.string() << "\n";
  return 0;
}
