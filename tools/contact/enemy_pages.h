#pragma once
// The enemy review pages: one per family with every frame of every kind in order, one with
// every kind at play scale beside the hero's balloon, so sizes can be judged, and one with the
// shooters in the frames they fire in.
#include <filesystem>
#include <string>
#include <vector>

#include "draw/picture.h"
#include "platform/main_window.h"

namespace nw::contact {

struct NamedPage {
  std::string file;  // e.g. "contact_enemies_spooks.png"
  Picture picture;
};

// Reads adat/pxl/gst/*.dat (and adat/pxl/bln/1.dat); a missing or short sheet is shown as such
// rather than stopping the review. m must hold the game's fonts.
std::vector<NamedPage> EnemyPages(MainWindow& m, const std::filesystem::path& adat);

}  // namespace nw::contact
