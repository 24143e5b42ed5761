/*
 * Paints round portraits of twelve animals. Each animal is a function that makes its face from a
 * few calls on a Portrait, in a square of 100 units whose middle is x = 50; later calls cover
 * earlier ones, so their order is part of the drawing. drawAvatar sets up that square, paints the
 * disc and the shoulders, picks the face by number from a table, and closes with the rim.
 */
#include "artgen/kit/avatar.h"

#include "artgen/kit/portrait.h"
#include "artgen/kit/tile.h"

namespace glyphspin::artgen {
namespace {

constexpr Color dark = Portrait::dark;
constexpr Color snow{255, 252, 246};
constexpr Color pink{250, 164, 172};
constexpr Color beak{255, 160, 44};

void fox(Portrait& p) {
    constexpr Color fur{240, 122, 40};
    // The ears come before the head, so that the head hides their open lower ends. Shapes given to
    // solids and patches lie on the left of the face, with x at most a little over 50.
    p.solids("M22 46 Q18 26 25 15 Q39 20 46 33 Z", fur);
    p.patches("M27 38 Q25 29 27.5 22 Q35 26 38 33 Z", {110, 52, 36});
    p.solid("M50 28 C70 28 78 40 85 58 Q70 74 50 79 Q30 74 15 58 C22 40 30 28 50 28 Z", fur);
    // The cheek runs to 50.3, just past the middle line, so that no gap can show there.
    p.patches("M15 58 C30 52 44 58 50.3 70 V79 Q30 74 15 58 Z", snow);
    p.eyes({37, 51});
    p.patch("E50 71 5 3.8", dark);
}

void cat(Portrait& p) {
    constexpr Color fur{150, 156, 176};
    p.solids("M22 48 Q19 30 24 18 Q37 21 45 32 Z", fur);
    p.patches("M26.5 39 Q25 31 27 24.5 Q34 27 37.5 33 Z", pink);
    p.solid("E50 53 31 25.5", fur);
    p.line("M50 30.5 V39 M42.5 31.5 L44 37.5 M57.5 31.5 L56 37.5", {98, 102, 124}, 3);
    p.patch("E50 65 14 10.5", snow);
    p.eyes({36.5F, 51});
    p.muzzle(61, {240, 116, 136});
    p.lines("M30 61 L15 58.5 M30 66 L16 68", dark, 1.4F);
}

void owl(Portrait& p) {
    constexpr Color feathers{150, 100, 66};
    // The ear tufts, with their tips at x 22 and 78, belong to the outline of the body, so they
    // need no shapes of their own.
    p.solid(
        "M50 26 Q64 26 78 17 Q80 26 77 35 C90 62 74 81 50 81 C26 81 10 62 23 35 Q20 26 22 17 Q36 26 50 26 Z",
        feathers);
    // Tan discs of radius 15.5 go under the snow ones of radius 10, which leaves a broad ring
    // round each eye.
    p.patches("O36.5 50 15.5", {240, 212, 166});
    p.patches("O37 50 10", snow);
    p.eyes({38, 50}, 6);
    p.patch("M44.5 57 Q50 52 55.5 57 Q54 64 50 68 Q46 64 44.5 57 Z", beak);
    p.lines("M35 71 Q38.5 76 42.5 72.5", {240, 212, 166});
}

void panda(Portrait& p) {
    p.solids("O27 30 10.5", dark);
    p.solid("E50 53 31 27", snow);
    p.patches("M40 42 C48 45 43 57 36 60 C25 62 26 43 40 42 Z", dark);
    // The snow disc sets the eye off from the dark patch, so it has to come between the two.
    p.patches("O37 50.5 4.2", snow);
    p.eyes({37.4F, 50.5F}, 2.9F);
    p.cheeks({29, 66});
    p.muzzle(62);
}

void frog(Portrait& p) {
    constexpr Color skin{104, 192, 84};
    // The bulges for the eyes and the wide head go into one call, so that they are treated as a
    // single shape.
    p.solid("O33 35 13.5 O67 35 13.5 E50 57 34 22.5", skin);
    p.patches("O33 35 9", snow);
    p.eyes({34, 35.5F}, 5);
    p.patches("O46 50 1.3", dark);
    p.patch("M33 58 Q50 62 67 58 C63 75 37 75 33 58 Z", {116, 40, 56});
    // The tongue lies within the mouth and has to be painted after it.
    p.patch("M41 68.6 Q50 62.5 59 68.6 Q50 73 41 68.6 Z", pink);
    p.cheeks({25, 56});
}

void bear(Portrait& p) {
    constexpr Color fur{160, 104, 62};
    constexpr Color pale{240, 208, 164};
    p.solids("O27 30 10.5", fur);
    p.patches("O27.5 30.5 5.5", pale);
    p.solid("E50 53 30 27", fur);
    p.patch("E50 63.5 14.5 12", pale);
    p.eyes({36.5F, 48});
    p.muzzle(60);
}

void rabbit(Portrait& p) {
    p.solids("M36 44 C24 24 30 9 37 9 C45 9 49 26 47 42 Z", snow);
    p.patches("M39 37 C33 26 34 15.5 37.4 15.5 C42 16 44 28 43 37 Z", pink);
    p.solid("M50 35 C68 35 77 50 77 61 C77 75 62 80 50 80 C38 80 23 75 23 61 C23 50 32 35 50 35 Z", snow);
    p.eyes({38, 55});
    p.cheeks({31, 64});
    p.line("M46.6 70 V75 H53.4 V70 M50 68 V75", {176, 164, 168}, 1.2F);
    p.muzzle(62, {240, 116, 136});
}

void penguin(Portrait& p) {
    constexpr Color coat{44, 54, 82};
    p.lines("M50 25 Q48 18 43 16.5", coat, 3);
    p.solid("E50 52 30 29", coat);
    // The white face and belly are one shape with a dip at the top, (50, 44), where the coat comes
    // down between the eyes.
    p.patch("M50 44 C44 29 26 36 26 55 C26 71 38 78.5 50 78.5 C62 78.5 74 71 74 55 C74 36 56 29 50 44 Z",
            snow);
    p.eyes({38.5F, 52});
    p.cheeks({33, 62});
    p.patch("M42 60 Q50 53.5 58 60 Q54 67 50 68 Q46 67 42 60 Z", beak);
}

void pig(Portrait& p) {
    constexpr Color skin{252, 184, 186};
    constexpr Color snout{240, 132, 150};
    p.solids("M24 44 Q17 32 21 21 Q35 20 43 30 Z", snout);
    p.solid("E50 53 31 26.5", skin);
    p.eyes({35.5F, 48});
    p.cheeks({27, 59});
    p.patch("E50 58.5 12 8.6", snout);
    p.patches("E45.6 58.5 2 3", {150, 58, 84});
    p.line("M44 71 Q50 75 56 71");
}

void koala(Portrait& p) {
    constexpr Color fur{166, 176, 188};
    p.solids("O24 38 14.5", fur);
    p.patches("O24.5 39 8.5", {248, 226, 230});
    p.solid("E50 54 27.5 25.5", fur);
    p.eyes({36, 51}, 3.5F);
    p.cheeks({32, 61});
    p.patch("M50 47 C57 47 59 60 57 64 Q50 69 43 64 C41 60 43 47 50 47 Z", dark);
    p.line("M45 71 Q50 74.5 55 71");
}

void lion(Portrait& p) {
    constexpr Color fur{252, 196, 96};
    Path mane = Path::circle({50, 50}, 28);
    // Twelve tufts of radius 9.5 sit 27 from the middle, so the mane reaches out to 36.5.
    // Neighbours are about 14 apart, less than their width of 19, so they overlap and leave no
    // gaps.
    for (int degrees = 0; degrees < 360; degrees += 30)
        mane.add(Path::circle(polar({50, 50}, 27, degrees), 9.5F));
    p.solid(mane, {186, 92, 38});
    p.solids("O32 32 6.5", fur);
    p.solid("E50 52 23.5 23", fur);
    p.patch("E50 63 12.5 9.5", snow);
    p.eyes({39.5F, 48}, 3.5F);
    p.muzzle(58.5F, {122, 58, 40});
}

void dog(Portrait& p) {
    constexpr Color brown{132, 84, 56};
    p.solid("M50 25 C68 25 75 40 75 56 C75 72 63 79 50 79 C37 79 25 72 25 56 C25 40 32 25 50 25 Z",
            {246, 222, 184});
    // This marking lies round one eye, the right one, and must come before the eyes.
    p.patch("E61.5 47 9 10", {212, 156, 102});
    // These ears hang over the sides of the head, so here they follow it.
    p.solids("M36 27 C20 22 11 44 15 58 C19 68 29 62 29 50 Q30 36 36 27 Z", brown);
    p.eyes({39, 48});
    p.patch("M45.5 66.5 L50 64 L54.5 66.5 C56 78 44 78 45.5 66.5 Z", {240, 110, 128});
    p.muzzle(58.5F);
}

// The order gives the avatars their numbers: fox is 1, panda 2 and dog 12. Moving an entry changes
// the face that a number stands for.
constexpr std::array faces{fox, panda, owl, cat, frog, bear, rabbit, penguin, pig, koala, lion, dog};
// This catches a face too many or too few, but not a change of order.
static_assert(faces.size() == avatarCount);

}  // namespace

void drawAvatar(Canvas& canvas, Box box, PlayerId player, int number) {
    const Color color = playerColor(player);
    const Path disc = Path::circle({50, 50}, 46.5F);
    canvas.fitted(box, 100, [&] {
        canvas.fill(disc, Paint::vertical(lighter(color, 0.68F), lighter(color, 0.3F)));
        // The clip cuts off the shoulders at the disc's edge, as their ellipse reaches down to y =
        // 126.
        canvas.clipped(disc, [&] {
            Portrait portrait(canvas);
            portrait.solid("E50 99 30 27", mix(color, dark, 0.18F));
            // Numbers start at 1 and the table at 0. A number outside the range, 0 included, makes
            // at() throw.
            faces.at(number - 1)(portrait);
        });
        // The rim covers radii 43.5 to 49.5. It is stroked after the clip has ended, which would
        // remove its outer half, and it hides the clip's edge.
        canvas.stroke(disc, Paint::vertical(color, mix(color, dark, 0.12F)), 6);
        canvas.stroke(Path::circle({50, 50}, 43.5F), white.withAlpha(200), 1.2F);
    });
}

}  // namespace glyphspin::artgen
