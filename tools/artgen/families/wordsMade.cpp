/*
 * Registers the background of the words-made sheet, its WORDS tab in the three button states, and
 * an up and a down arrow.
 */
#include "state/constants/wordsmade.h"

#include "artgen/kit.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::wordsmade;

void drawSheet(Canvas& canvas) {
    canvas.fill(Path::rounded(sheet, 0), Paint::vertical(palette::deep, palette::night));
    // This bright line along the top edge has to follow the gradient, which would otherwise cover
    // it.
    canvas.fill(Path::rounded({sheet.x, sheet.y, sheet.width, 1.5F}, 0), palette::aqua);
}

/// A low tab at the foot of its box, so that it hides little of what lies behind it.
void drawTab(Canvas& canvas, ButtonState state) {
    constexpr float height = 12;
    const Box box = canvas.bounds();
    // The tab fills the bottom 12 units between the margins, and the rest of the picture stays
    // transparent.
    const Box tab{margin, box.bottom() - height, box.width - 2 * margin, height};
    const Color color = state == ButtonState::Up     ? palette::aqua
                        : state == ButtonState::Down ? palette::cream
                                                     : mix(palette::mist, palette::navy, 0.5F);
    canvas.fill(Path::rounded(tab, 6, 0), color);
    canvas.text("WORDS", tab, {.size = 9.5F, .color = palette::night, .tracking = 0.1F});
}

void drawArrow(Canvas& canvas, bool up) {
    // The inset leaves room for half the stroke's width of 2 and for its round ends, which the
    // picture's edge would otherwise cut off.
    const Box box = canvas.bounds().inset(1.5F);
    // As y grows downwards, an up arrow has its tip at box.y and its two ends at the bottom.
    const float tip = up ? box.y : box.bottom();
    const float ends = up ? box.bottom() : box.y;
    canvas.stroke(Path::line({{box.x, ends}, {box.centre().x, tip}, {box.right(), ends}}), palette::aqua, 2);
}

}  // namespace

void addWordsMadePictures(Catalogue& catalogue) {
    catalogue.add(wordmadebkggfx, wordmadebkgpoint.size(), drawSheet);
    addDrawnButton(catalogue, wordmadebtngfx, wordmadebtnpoint, drawTab);
    for (const bool up : {true, false}) {
        catalogue.add(fmt::format("{}_{}.png", wordmadearrowgfx, up ? "top" : "bottom"), wordmadearrowgpoint,
                      [=](Canvas& canvas) { drawArrow(canvas, up); });
    }
}

}  // namespace glyphspin::artgen
