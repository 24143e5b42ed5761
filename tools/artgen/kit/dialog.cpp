/*
 * Registers pictures sized to a place on a larger layout, shifting each drawing so that the
 * place's corner lands on the canvas's origin.
 */
#include "artgen/kit/dialog.h"

#include "artgen/kit/panel.h"

namespace glyphspin::artgen {

void addPlaced(Catalogue& catalogue, std::string_view name, Box place, const Drawing& draw) {
    catalogue.add(name, place.size(), [=](Canvas& canvas) {
        canvas.transformed(Transform::translation(place.topLeft() * -1), [&] { draw(canvas); });
    });
}

void addDialog(Catalogue& catalogue, std::string_view name, Box place, std::string_view title,
               const Drawing& contents) {
    // The closure keeps its own copy, since a view doesn't own its text.
    addPlaced(catalogue, name, place, [=, title = std::string(title)](Canvas& canvas) {
        drawDialog(canvas, place, title);
        if (contents) contents(canvas);
    });
}

}  // namespace glyphspin::artgen
