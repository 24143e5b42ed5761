#pragma once

#include "artgen/catalogue.h"

namespace glyphspin::artgen {

/// Adds a picture that will fill `place`. `draw` works in the coordinates that `place` is given in.
void addPlaced(Catalogue& catalogue, std::string_view name, Box place, const Drawing& draw);

/// The same on a dialog's frame; see `drawDialog` for the title.
void addDialog(Catalogue& catalogue, std::string_view name, Box place, std::string_view title,
               const Drawing& contents = {});

}  // namespace glyphspin::artgen
