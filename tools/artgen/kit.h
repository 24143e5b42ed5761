#pragma once

// All that a picture family needs. To look at one while working on it:
//   build/artgen build/resources --only gfx/btn/ --sheet sheet.png

#include <fmt/core.h>

#include "artgen/catalogue.h"
#include "artgen/kit/avatar.h"
#include "artgen/kit/brand.h"
#include "artgen/kit/button.h"
#include "artgen/kit/canvas.h"
#include "artgen/kit/dialog.h"
#include "artgen/kit/gameScreen.h"
#include "artgen/kit/icon.h"
#include "artgen/kit/panel.h"
#include "artgen/kit/tile.h"
