/*
 * Makes numbered dots for two ranges, each number in a plain and a showing form, and one tick per
 * range. addDots builds the names and labels and gives the catalogue a drawer for each picture.
 */
#include "state/constants/pageindicator.h"

#include "artgen/kit.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::pageindicator;

void drawDot(Canvas& canvas, std::string_view label, bool showing) {
    // The plain dot's outline reaches half a unit outside its path, so an inset of 1.5 leaves one
    // clear unit at the canvas edge.
    const Box dot = canvas.bounds().inset(showing ? 0.5F : 1.5F);
    if (showing) {
        canvas.fill(Path::ellipse(dot), Paint::vertical(palette::cream, palette::gold));
    } else {
        canvas.fill(Path::ellipse(dot), palette::night.withAlpha(170));
        canvas.stroke(Path::ellipse(dot), palette::mist.withAlpha(110), 1);
    }
    canvas.text(label, dot.inset(1.5F),
                {.size = showing ? 13.F : 11.F, .color = showing ? palette::ink : palette::mist});
}

void drawTick(Canvas& canvas) {
    const Box dot = canvas.bounds().inset(1);
    canvas.fill(Path::ellipse(dot), Paint::vertical(palette::good, darker(palette::good, 0.3F)));
    drawIcon(canvas, Icon::Check, dot.inset(3.5F), white);
}

void addDots(Catalogue& catalogue, const Numbering& numbering, std::string_view afterLast) {
    for (int number = numbering.first; number <= numbering.last; ++number) {
        // The suffix goes into the last label but not into the file name. With a last number of 8
        // and a plus sign, the dot reads 8+ while its files end in 8_0.png and 8_1.png, as {:d}
        // writes the bool as a digit.
        const std::string label = fmt::format("{}{}", number, number == numbering.last ? afterLast : "");
        for (const bool showing : {false, true}) {
            catalogue.add(fmt::format("{}{}_{:d}.png", numbering.base, number, showing), size,
                          [=](Canvas& canvas) { drawDot(canvas, label, showing); });
        }
    }
    catalogue.add(fmt::format("{}checked.png", numbering.base), size, drawTick);
}

}  // namespace

void addPageIndicatorPictures(Catalogue& catalogue) {
    addDots(catalogue, pagenumbers, "");
    addDots(catalogue, wordlengths, "+");
}

}  // namespace glyphspin::artgen
