#pragma once
// How each picture of the data folder is shown on a contact sheet: masked sprites composed
// with their masks over a grey checkerboard (so holes and fringes show), additive ones on
// black, the exit drawn with AND, opaque pictures as they are.
#include <string>
#include <string_view>

#include "draw/picture.h"

namespace nw::contact {

struct View {
  Picture picture;
  std::string how;  // "masked", "additive", "raw" ...: said in the caption
  int wrapPitch;    // frames this far apart may be wrapped onto several rows; 0: never
};

// The view of `sheet`, the file `name` (without ".dat") of the folder `folder` (frm, bln,
// gst, bgi or til).
View ViewOf(std::string_view folder, std::string_view name, const Picture& sheet);

// The grey checkerboard that see-through parts show.
Picture Checkerboard(int width, int height);

}  // namespace nw::contact
