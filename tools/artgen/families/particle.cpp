/*
 * Paints the small pictures that particle bursts are made of: a set of six for each of two bursts,
 * and one of confetti. addBurst derives a whole set from one colour and one emblem shape, by
 * lightening, darkening or thinning the colour. The square pictures are built around a middle
 * point by angle and distance, so nothing in them may reach further than 32 from it.
 */
#include "artgen/kit.h"
#include "state/constants/particles.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::particles;

constexpr Size square{64, 64};
constexpr Point middle{32, 32};

void drawGlow(Canvas& canvas, Point centre, float radius, Color color) {
    canvas.fill(Path::circle(centre, radius),
                Paint::radial(centre, radius, {color, color.withAlpha(color.a / 3), color.withAlpha(0)}));
}

/// Soft puffs in a ring. Dozens lie over each other in a burst, so each is faint.
void drawPuffs(Canvas& canvas, Color color, int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = 360.F * static_cast<float>(i) / static_cast<float>(count);
        // Even puffs lie at 11 with radius 20 and odd ones at 16 with radius 15, so both reach 31
        // and stay just inside the square. An even count keeps the two kinds alternating all the
        // way round.
        drawGlow(canvas, polar(middle, i % 2 == 0 ? 11 : 16, angle), i % 2 == 0 ? 20 : 15, color);
    }
}

void drawScatter(Canvas& canvas, Color color) {
    for (int i = 0; i < 9; ++i) {
        const auto step = static_cast<float>(i);
        // Steps of 137.5 degrees, the golden angle, keep the sparkles from lining up in spokes
        // while they move out from 6 to 26 and shrink from 6 to 2.8.
        drawSparkle(canvas, polar(middle, 6 + 2.5F * step, 137.5F * step), 6 - 0.4F * step, color);
    }
}

void drawEmblem(Canvas& canvas, const Path& shape, Color color) {
    canvas.shadow(shape, {.blur = 6, .offset = {}, .color = color.withAlpha(150)});
    canvas.fill(shape, Paint::radial(middle, 20, {lighter(color, 0.35F), color}));
}

Path cross() {
    const Path plus =
        Path::rounded(Box::around({}, {44, 10}), 4).add(Path::rounded(Box::around({}, {10, 44}), 4));
    // The bars cross at the origin, so the turn has to be applied before the move to the middle.
    return plus.transformed(Transform::translation(middle) * Transform::rotation(45));
}

/// All but the sparkles, which the burst over a word shares.
void addBurst(Catalogue& catalogue, const BurstPictures& pictures, Color color, const Path& emblem) {
    catalogue.add(pictures.shapes2, square,
                  [=](Canvas& canvas) { drawPuffs(canvas, darker(color, 0.2F).withAlpha(60), 6); });
    catalogue.add(pictures.shapes, square,
                  [=](Canvas& canvas) { drawPuffs(canvas, color.withAlpha(34), 8); });
    // The closure copies the path, which it needs to do because the callers below pass a
    // temporary.
    catalogue.add(pictures.emblem, square, [=](Canvas& canvas) { drawEmblem(canvas, emblem, color); });
    catalogue.add(pictures.cluster, square,
                  [=](Canvas& canvas) { drawScatter(canvas, lighter(color, 0.4F)); });
    catalogue.add(pictures.trails, {8, 32}, [=](Canvas& canvas) {
        canvas.fill(Path::ellipse({2.5F, 1, 3, 30}),
                    Paint::vertical(lighter(color, 0.7F), color.withAlpha(0)));
    });
    catalogue.add(pictures.flare, {128, 128},
                  [=](Canvas& canvas) { drawGlow(canvas, middle * 2, 62, color.withAlpha(56)); });
}

void drawConfetti(Canvas& canvas) {
    constexpr Color colors[] = {palette::gold, palette::red,   palette::aqua,
                                palette::blue, palette::cream, palette::good};
    float step = 0;
    for (const Color color : colors) {
        const Point place = polar(middle, 9 + 3.4F * step, 137.5F * step);
        // The step rises only after place has been computed, so place and turn belong to the same
        // step: the six pieces turn by 0, 50 and so on up to 250 degrees.
        canvas.turned(place, 50 * step++, [&] {
            canvas.fill(Path::rounded(Box::around(place, {8, 4.5F}), 1),
                        Paint::vertical(lighter(color, 0.2F), color));
        });
    }
}

}  // namespace

void addParticlePictures(Catalogue& catalogue) {
    // With little blue in it, or the added light would turn it cyan on our backgrounds.
    addBurst(catalogue, greenstars, {90, 200, 30}, Path::star(middle, 22, 9.5F));
    addBurst(catalogue, redx, palette::bad, cross());
    catalogue.add(confettigfx, square, drawConfetti);
}

}  // namespace glyphspin::artgen
