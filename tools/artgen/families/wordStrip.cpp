/*
 * Registers a square tile picture for each letter from A to Z, with the strip's letter spacing as
 * its side.
 */
#include "artgen/kit.h"
#include "state/constants/worddisplay.h"

namespace glyphspin::artgen {

void addWordStripPictures(Catalogue& catalogue) {
    using namespace constants::worddisplay;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        catalogue.add(fmt::format("{}{}.png", mpgfxprefix, letter), {spacing, spacing}, [=](Canvas& canvas) {
            // The view points at the closure's own copy of the letter, which lasts as long as the
            // closure.
            drawTile(canvas, canvas.bounds(), {&letter, 1});
        });
    }
}

}  // namespace glyphspin::artgen
