/*
 * Draws the game's name in letter tiles, a pair of arrows running round a circle, and the app icon
 * that combines such arrows with two tiles. Sizes in the wordmark are counted in tile sides and
 * scaled at the end, while the icon is laid out in a square of 100 units. Both place their tiles
 * through drawTurnedTile, which turns a tile about its own centre and gives it a shadow.
 */
#include "artgen/kit/brand.h"

#include "artgen/kit/panel.h"
#include "artgen/kit/tile.h"

namespace glyphspin::artgen {
namespace {

void drawTurnedTile(Canvas& canvas, Point centre, float side, float degrees, std::string_view letter,
                    TileLook look) {
    look.shadow = true;
    canvas.turned(centre, degrees, [&] {
        drawTile(canvas, Box::around(centre, {side, side}), letter, look);
    });
}

}  // namespace

void drawWordmark(Canvas& canvas, Box box) {
    constexpr std::string_view name = "GLYPHSPIN";
    constexpr int firstWordLength = 5;
    // GLYPH lies nearly still; SPIN tumbles.
    constexpr float degrees[] = {-3, 2, -2, 2, -2, -10, 8, -7, 12};
    // Counted in tile sides; a positive value lifts the tile, since it is taken from y.
    constexpr float rise[] = {0, 0, 0, 0, 0, 0.06F, -0.05F, 0.06F, -0.04F};
    constexpr float pitch = 1.06F;

    const bool oneRow = box.width > 4 * box.height;
    // The room needed, in tile sides, with some to spare for the turned corners. Nine tiles at a
    // pitch of 1.06 take 8 * 1.06 + 1 = 9.48 of the 9.9. A box of 252 by 38 gets one row, with a
    // side of min(25.5, 26.2) = 25.5.
    const Size span = oneRow ? Size{9.9F, 1.45F} : Size{5.5F, 2.6F};
    const float side = std::min(box.width / span.width, box.height / span.height);
    for (int i = 0; i < std::ssize(name); ++i) {
        const bool spins = i >= firstWordLength;
        // Subtracting the middle index centres a row: letters 0 to 4 lie round 2, and letters 5 to
        // 8 round 6.5.
        const Point inTwoRows = spins ? Point{i - 6.5F, 0.53F} : Point{i - 2.F, -0.6F};
        const Point place = (oneRow ? Point{i - 4.F, 0} : inTwoRows) * pitch - Point{0, rise[i]};
        drawTurnedTile(canvas, box.centre() + place * side, side, degrees[i], name.substr(i, 1),
                       spins ? accentTile : TileLook{});
    }
}

void drawSpinArrows(Canvas& canvas, Point centre, float radius, float width, Color color) {
    constexpr float sweep = 140;
    for (const float head : {-38.F, 142.F}) {
        // The tail thins to nothing.
        Path arrow;
        constexpr int steps = 36;
        // One closed outline: negative steps follow the outer edge from tail to head, step 0 adds
        // the head, and positive steps return along the inner edge. Halfway, at i = -18, the angle
        // is 70 degrees behind the head and the width 0.71 of the full one.
        for (int i = -steps; i <= steps; ++i) {
            const float along = 1 - static_cast<float>(std::abs(i)) / steps;
            const float halfWidth = width / 2 * std::sqrt(along);
            const float angle = head - sweep * (1 - along);
            if (i != 0) {
                arrow.lineTo(polar(centre, radius + (i < 0 ? halfWidth : -halfWidth), angle));
                continue;
            }
            // The barbs stand one step behind the head, 1.25 widths to either side. The tip lies
            // 1.5 widths ahead; 90 degrees would follow the tangent, and the 2 more bend it
            // inwards with the circle.
            arrow.lineTo(polar(centre, radius + width * 1.25F, head - sweep / steps))
                .lineTo(polar(polar(centre, radius, head), width * 1.5F, head + 92))
                .lineTo(polar(centre, radius - width * 1.25F, head - sweep / steps));
        }
        canvas.fill(arrow.close(), color);
    }
}

void drawAppIcon(Canvas& canvas, Box box) {
    canvas.fitted(box, 100, [&] {
        constexpr Point centre{50, 50};
        const Path plate = Path::rounded({0, 0, 100, 100}, 22);
        canvas.fill(plate, Paint::linear({20, 0}, {80, 100}, {palette::navy, {18, 84, 124}, {20, 146, 150}}));
        canvas.fill(plate,
                    Paint::radial(centre, 50, {palette::aqua.withAlpha(110), palette::aqua.withAlpha(0)}));
        drawSpinArrows(canvas, centre, 40, 5, palette::gold);
        // The blank accent tile goes first, so that just its corners show from behind the G.
        drawTurnedTile(canvas, centre, 50, 20, "", accentTile);
        drawTurnedTile(canvas, centre, 52, -9, "G", {});
        drawSparkle(canvas, {14, 16}, 4.5F, palette::cream);
        drawSparkle(canvas, {86, 85}, 3.5F, palette::cream);
    });
}

}  // namespace glyphspin::artgen
