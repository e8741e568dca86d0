#pragma once
#include "draw/picture.h"

namespace nw {

// Lines, boxes and circles. Corners and end points are included. mode is a PenMode;
// kPenKeep uses the picture's current pen mode. DrawLine, FillBox and the circles leave the
// picture's pen mode as it was; DrawBox leaves it on the copy pen.
void DrawLine(Picture& p, int x1, int y1, int x2, int y2, Colour colour, int mode = kPenKeep);
void DrawBox(Picture& p, int x1, int y1, int x2, int y2, Colour colour, int mode = kPenKeep);
void FillBox(Picture& p, int x1, int y1, int x2, int y2, Colour colour, int mode = kPenKeep);
// aspect is height / width of the ellipse; every caller of the game passes 1.
void DrawCircle(Picture& p, int cx, int cy, int radius, Colour colour, double aspect = 1.0,
                int mode = kPenKeep);
// Nothing is drawn for a negative radius; radius 0 is a single point.
void FillCircle(Picture& p, int cx, int cy, int radius, Colour colour, double aspect = 1.0,
                int mode = kPenKeep);

// Combines one pixel with the pen: the building block of the primitives above.
void PenPixel(Picture& p, int x, int y, Colour colour, int mode);

}  // namespace nw
