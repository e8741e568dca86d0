#pragma once
// Lays views out on labelled pages: each picture with its caption under it, each placed as
// high up as it fits (then as far left), a new page when one is full. Small pictures are doubled (nearest
// neighbour, so pixels stay crisp), big ones shrunk to fit, wide strips of frames wrapped onto rows.
#include <string>
#include <vector>

#include "platform/main_window.h"
#include "views.h"

namespace nw::contact {

// The largest a picture may appear on the page.
struct Room {
  int width, height;
};

class PageMaker {
 public:
  // m must hold the game's fonts (sheets.FontBMP); title heads every page.
  PageMaker(MainWindow& m, std::string title, Room room);

  void Add(const std::string& caption, const View& view);
  // The finished pages.
  std::vector<Picture> Finish();

 private:
  struct Placed {
    Picture picture;
    std::string caption;
    int page, x, y;
  };
  MainWindow& m_;
  std::string title_;
  Room room_;
  std::vector<Placed> placed_;
  int page_ = 0;
  std::vector<int> skyline_;  // per column of the page: the first free row
};

}  // namespace nw::contact
