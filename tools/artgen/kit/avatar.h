#pragma once

#include "artgen/kit/canvas.h"
#include "state/gameTypes.h"

namespace glyphspin::artgen {

/// A round portrait on the player's colour, as large as fits in `box`. `number` runs from 1 to `avatarCount`.
void drawAvatar(Canvas& canvas, Box box, PlayerId player, int number);

}  // namespace glyphspin::artgen
