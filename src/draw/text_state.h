#pragma once

namespace nw {

// What the last DrawText call left behind (tags included), for DrawTextWrapped to carry
// from one line to the next.
struct TextState {
  int font = 1;
  int width = 0;
  int height = 0;
  bool bold = false;
  unsigned glyphMethod = 0;
  unsigned maskMethod = 0;
  int lineHeight = 0;  // the largest cell height used by the call
};

}  // namespace nw
