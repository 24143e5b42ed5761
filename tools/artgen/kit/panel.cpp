/*
 * Paints the surfaces that pictures are built on, and the titles, captions, rules and sparkles
 * that go on them. A surface is layered in a fixed order: outer shadow, fill, then inner shadow or
 * rim, since a fill would hide what came before it. `drawDialog` builds on a raised panel, lays a
 * title band over it and returns the box left for contents.
 */
#include "artgen/kit/panel.h"

namespace glyphspin::artgen {
namespace {

// With the offset, it reaches 3 above the shape, 4.5 to the sides and 6 below, so a panel that
// uses it needs that much room around it.
constexpr Shadow panelShadow{.blur = 4.5F, .offset = {0, 1.5F}, .color = {2, 10, 24, 150}};

// Centres are shares of the box and move with its size, while the sides are fixed lengths. Many
// tiles stick out over the edge, so the caller has to clip.
void drawDriftingTiles(Canvas& canvas, Box box) {
    struct Drifter {
        Point share;
        float side;
        float degrees;
    };
    constexpr Drifter drifters[] = {
        {{0.03F, 0.20F}, 54, -18}, {{0.96F, 0.13F}, 40, 22},  {{0.99F, 0.42F}, 66, -12},
        {{0.05F, 0.56F}, 36, 28},  {{0.12F, 0.80F}, 72, 14},  {{0.88F, 0.72F}, 44, 32},
        {{0.56F, 0.88F}, 32, -24}, {{0.92F, 0.97F}, 78, -20}, {{0.30F, 0.99F}, 42, 36},
        {{0.36F, 0.05F}, 30, 16},
    };
    for (const auto& [share, side, degrees] : drifters) {
        const Point centre = box.topLeft() + Point{box.width * share.x, box.height * share.y};
        const Path tile = Path::rounded(Box::around(centre, {side, side}), side * 0.2F);
        canvas.turned(centre, degrees, [&] {
            canvas.fill(tile, palette::aqua.withAlpha(10));
            canvas.stroke(tile, palette::aqua.withAlpha(14), 1);
        });
    }
}

void drawRim(Canvas& canvas, Box box, float radius, std::uint8_t strength) {
    canvas.stroke(Path::rounded(box.inset(0.5F), radius - 0.5F),
                  Paint::vertical(white.withAlpha(strength), white.withAlpha(strength / 4)), 1);
}

}  // namespace

void drawBackground(Canvas& canvas, Box box) {
    canvas.fill(box, Paint::linear(box.topLeft(), {box.x, box.bottom()},
                                   {{12, 29, 60}, {16, 54, 94}, {16, 84, 114}, {16, 116, 128}}));
    canvas.clipped(box, [&] { drawDriftingTiles(canvas, box); });
}

void drawPanel(Canvas& canvas, Box box, PanelStyle style, float radius) {
    const Path shape = Path::rounded(box, radius);
    switch (style) {
        case PanelStyle::Raised:
            canvas.shadow(shape, panelShadow);
            canvas.fill(shape, Paint::vertical({30, 84, 128}, {19, 56, 96}));
            drawRim(canvas, box, radius, 84);
            break;
        case PanelStyle::Well:
            canvas.fill(shape, palette::night.withAlpha(130));
            canvas.innerShadow(shape, {.blur = 3, .offset = {0, 1.5F}, .color = {2, 10, 24, 90}});
            // Clear at the top and light at the bottom, the reverse of a rim, which makes the
            // surface look sunken.
            canvas.stroke(shape, Paint::vertical(white.withAlpha(0), white.withAlpha(36)), 1);
            break;
        case PanelStyle::Glass:
            canvas.fill(shape, white.withAlpha(20));
            drawRim(canvas, box, radius, 44);
            break;
        case PanelStyle::Paper:
            canvas.shadow(shape, panelShadow);
            canvas.fill(shape, Paint::vertical(palette::cream, mix(palette::cream, palette::sand, 0.6F)));
            drawRim(canvas, box, radius, 220);
            break;
    }
}

Box drawDialog(Canvas& canvas, Box box, std::string_view title, float titleHeight) {
    constexpr float radius = 16;
    constexpr float padding = 12;
    // Keeps the panel's shadow inside `box`, so callers pass the whole area and not the visible
    // frame.
    const Box frame = box.inset(panelShadowRoom);
    drawPanel(canvas, frame, PanelStyle::Raised, radius);
    if (title.empty()) return frame.inset(padding);

    const Box band{frame.x, frame.y, frame.width, titleHeight};
    canvas.fill(Path::rounded(band, radius, 0), Paint::vertical({26, 146, 156}, {17, 110, 130}));
    const Box below{frame.x, band.bottom(), frame.width, 6};
    canvas.fill(below, Paint::vertical(palette::night.withAlpha(80), palette::night.withAlpha(0)));
    canvas.fill(Box{band.x, band.bottom() - 2, band.width, 2}, palette::gold);
    // The band has covered the upper part of the panel's own rim, so it is drawn again on top.
    drawRim(canvas, frame, radius, 70);
    // A single space gives the band without text, whereas an empty title has already returned
    // without a band. The text box stops 2 short to stay off the gold line.
    if (title != " ")
        drawTitle(canvas, title, {band.x + padding, band.y, band.width - 2 * padding, band.height - 2});
    // A frame 280 high with a title of 40 leaves 280 - 40 - 2 * 12 = 216 for the contents.
    return Box{frame.x, band.bottom(), frame.width, frame.height - band.height}.inset(padding);
}

void drawTitle(Canvas& canvas, std::string_view title, Box box, float size) {
    canvas.text(title, box, {.face = Face::Title, .size = size, .tracking = 0.01F, .shadow = true});
}

void drawCaption(Canvas& canvas, std::string_view caption, Box box, TextAlign align) {
    canvas.text(caption, box, {.size = 11, .color = palette::aqua, .align = align, .tracking = 0.08F});
}

void drawRule(Canvas& canvas, Point from, Point to) {
    const Color line = palette::mist.withAlpha(70);
    // Six evenly spaced colours make five stretches, so the line fades in over the first fifth and
    // out over the last: 20 at each end of a rule 100 long.
    canvas.stroke(Path::line({from, to}),
                  Paint::linear(from, to, {line.withAlpha(0), line, line, line, line.withAlpha(0)}), 1);
}

void drawSparkle(Canvas& canvas, Point centre, float radius, Color color) {
    canvas.fitted(Box::around(centre, {2 * radius, 2 * radius}), 20, [&] {
        // The tips touch the edges of the 20-unit square, so they end exactly `radius` from the
        // centre. Control points close to the middle pull the sides inwards and keep the points
        // thin.
        canvas.fill(Path::parse("M10 0 Q11.3 8.7 20 10 Q11.3 11.3 10 20 Q8.7 11.3 0 10 Q8.7 8.7 10 0 Z"),
                    color);
    });
}

}  // namespace glyphspin::artgen
