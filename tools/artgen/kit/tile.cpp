/*
 * Draws letter tiles and player chips from plain shapes. Tile measures are shares of the shorter
 * side, so a tile looks alike at any size, and its letter is centred on the raised face, not on
 * the whole box. A word is a row of single tiles. Chips are drawn on a square of 100 that the
 * canvas fits to the box.
 */
#include "artgen/kit/tile.h"

namespace glyphspin::artgen {
namespace {

Box faceOf(Box tile) {
    // Leaves a strip at the foot where the edge colour shows: a tile of 100 by 100 has a face 93
    // high.
    return {tile.x, tile.y, tile.width, tile.height - std::min(tile.width, tile.height) * 0.07F};
}

void drawRimPattern(Canvas& canvas, Point centre, float radius, PlayerId player) {
    if (player == PlayerId::P1)
        return canvas.stroke(Path::circle(centre, radius), white.withAlpha(235), 2.4F);
    // Twelve stops, 30 degrees apart. The second player gets a dot at each, any later player a
    // notch of 22 degrees at every other one.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        if (player == PlayerId::P2) {
            canvas.fill(Path::circle(polar(centre, radius, degrees), 2.8F), white);
        } else if (degrees % 60 == 0) {
            canvas.stroke(Path().arc(centre, radius, degrees - 11, degrees + 11), Color{112, 66, 0}, 4.4F);
        }
    }
}

}  // namespace

void drawTile(Canvas& canvas, Box box, std::string_view letter, const TileLook& look) {
    const float side = std::min(box.width, box.height);
    const float radius = side * 0.18F;
    const float rim = std::max(0.5F, side * 0.025F);
    const Path body = Path::rounded(box, radius);
    if (look.shadow)
        canvas.shadow(body, {.blur = side * 0.13F, .offset = {0, side * 0.07F}, .color = {2, 10, 24, 140}});
    canvas.fill(body, look.edge);
    canvas.fill(Path::rounded(faceOf(box), radius), Paint::vertical(look.top, look.bottom));
    // A stroke straddles its outline, so the outline moves in by half the rim to keep the line on
    // the face.
    canvas.stroke(Path::rounded(faceOf(box).inset(rim / 2), radius - rim / 2),
                  Paint::vertical(white.withAlpha(200), white.withAlpha(30)), rim);
    if (!letter.empty()) drawTileLetter(canvas, box, letter, look.letter);
}

void drawTileLetter(Canvas& canvas, Box box, std::string_view letter, Color color) {
    const float side = std::min(box.width, box.height);
    canvas.text(letter, faceOf(box).inset(side * 0.08F),
                {.face = Face::Letter, .size = side * 0.66F, .color = color, .shrinkTo = 0.5F});
}

void drawTileWord(Canvas& canvas, Box box, std::string_view word, const TileLook& look) {
    constexpr float pitch = 1.08F;
    // The row's width in tiles: three letters take 1 + 1.08 * 2 = 3.16, so a box of 316 by 120
    // gives tiles of 100. The size is cast before the subtraction because it is unsigned. A space
    // keeps its place but draws no tile.
    const float span = 1 + pitch * (static_cast<float>(word.size()) - 1);
    const float side = std::min(box.height, box.width / span);
    const Box row = Box::around(box.centre(), {span * side, side});
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != ' ')
            drawTile(canvas, {row.x + i * pitch * side, row.y, side, side}, word.substr(i, 1), look);
    }
}

Color playerColor(PlayerId player) {
    return palette::players.at(numberOf(player) - 1);
}

void drawChip(Canvas& canvas, Box box, PlayerId player) {
    constexpr Point centre{50, 50};
    constexpr float rimRadius = 44;
    const Color color = playerColor(player);
    canvas.fitted(box, 100, [&] {
        canvas.fill(Path::circle(centre, rimRadius),
                    Paint::radial(centre, rimRadius,
                                  {color.withAlpha(56), color.withAlpha(72), color.withAlpha(130)}));
        const Path rim = Path::circle(centre, rimRadius);
        // The wide dark stroke reaches 44 + 6 = 50, the edge of the square. The narrower one on
        // top leaves 1.3 of it showing on either side.
        canvas.stroke(rim, mix(color, black, 0.4F), 12);
        canvas.stroke(rim, Paint::vertical(lighter(color, 0.14F), color), 9.4F);
        drawRimPattern(canvas, centre, rimRadius, player);
    });
}

}  // namespace glyphspin::artgen
