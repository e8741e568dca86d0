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

// kFit doubles small pictures and shrinks big ones; kAsIs shows every pixel as it is (shrinking
// only what would not fit), for judging sizes against each other.
enum class Scaling { kFit, kAsIs };
// kPacked puts each picture as high up as it fits (dense pages); kInOrder fills rows left to
// right, so pictures read in the order they were added.
enum class Placement { kPacked, kInOrder };

class PageMaker {
 public:
  // m must hold the game's fonts (sheets.FontBMP); title heads every page.
  PageMaker(MainWindow& m, std::string title, Room room, Scaling scaling = Scaling::kFit,
            Placement placement = Placement::kPacked);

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
  Scaling scaling_;
  Placement placement_;
  std::vector<Placed> placed_;
  int page_ = 0;
  std::vector<int> skyline_;                   // per column of the page: the first free row
  int rowX_ = 0, rowTop_ = 0, rowBottom_ = 0;  // kInOrder: where the next picture goes
};

}  // namespace nw::contact
