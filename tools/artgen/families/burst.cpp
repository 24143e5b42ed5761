/*
 * Registers three burst pictures of one size: two are rings of stars in a single colour, and the
 * third lays a "×2" badge over a gold ring. Every position is measured from the middle of
 * burstsize, but the radii are fixed numbers, so a smaller burstsize would cut the ring off
 * instead of shrinking it.
 */
#include "artgen/kit.h"
#include "state/constants/effects.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::effects;

constexpr Point centre{burstsize.width / 2, burstsize.height / 2};
constexpr Color green{84, 226, 132};

void drawStar(Canvas& canvas, Point at, float radius, Color color) {
    const Path star = Path::star(at, radius, radius * 0.48F);
    canvas.shadow(star, {.blur = 4, .offset = {}, .color = color.withAlpha(200)});
    canvas.stroke(star, darker(color, 0.3F), 1.6F);
    canvas.fill(star, Paint::vertical(lighter(color, 0.6F), color));
}

/// Sparse, because three copies lie over one another and over the letters.
void drawStars(Canvas& canvas, Color color) {
    // Five arms stand 72 degrees apart, large at 47 for even i and small at 38 for odd. As five is
    // odd, the arms for 4 and 0 are neighbours and both large. The sparkles sit 36 degrees on,
    // halfway between arms.
    for (int i = 0; i < 5; ++i) {
        const float degrees = 72.F * static_cast<float>(i);
        drawStar(canvas, polar(centre, i % 2 == 0 ? 47 : 38, degrees), i % 2 == 0 ? 10 : 7, color);
        drawSparkle(canvas, polar(centre, 55, degrees + 36), 6, lighter(color, 0.65F));
        canvas.fill(Path::circle(polar(centre, 22, degrees + 30), 2.2F), lighter(color, 0.3F));
    }
}

void drawDouble(Canvas& canvas) {
    drawStars(canvas, palette::gold);
    const Path badge = Path::star(centre, 23, 18.5F, 12);
    canvas.shadow(badge, {.blur = 5, .offset = {}, .color = green.withAlpha(220)});
    canvas.fill(badge, Paint::vertical(darker(green, 0.2F), darker(green, 0.5F)));
    canvas.stroke(badge, palette::cream, 1.5F);
    canvas.text("×2", Box::around(centre, {32, 30}), {.size = 24, .color = white, .shadow = true});
}

}  // namespace

void addBurstPictures(Catalogue& catalogue) {
    catalogue.add(greenstarsgfx, burstsize, [](Canvas& canvas) { drawStars(canvas, green); });
    catalogue.add(greendoublegfx, burstsize, drawDouble);
    catalogue.add(redsparklesgfx, burstsize, [](Canvas& canvas) { drawStars(canvas, palette::bad); });
}

}  // namespace glyphspin::artgen
