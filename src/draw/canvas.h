#pragma once
#include "draw/picture.h"
#include "draw/sheets.h"
#include "draw/text_state.h"

namespace nw {

constexpr int kPageWidth = 640;
constexpr int kPageHeight = 480;

// What drawing needs of the window: the back buffer every screen composes into, the sheets
// it draws from, the state text carries between calls, and the sizes of the page and of the
// display (text below the display's last line is not drawn).
struct Canvas {
  Picture GFXPage{kPageWidth, kPageHeight};
  Sheets sheets;
  TextState text;

  int PageWidth = kPageWidth, PageHeight = kPageHeight;
  int ModeWidth = kPageWidth, ModeHeight = kPageHeight;
};

}  // namespace nw
