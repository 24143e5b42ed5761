#pragma once

#include "artgen/kit/canvas.h"

namespace glyphspin::artgen {

/// GLYPHSPIN in tiles, as large as fits in the middle of `box`: in one row if the box is long and low, else
/// in two.
void drawWordmark(Canvas& canvas, Box box);

/// Two arrows chasing each other round a circle.
void drawSpinArrows(Canvas& canvas, Point centre, float radius, float width, Color color);

void drawAppIcon(Canvas& canvas, Box box);

}  // namespace glyphspin::artgen
