#include "artgen/kit.h"
#include "board/boardPictures.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::letterboard;

constexpr float side = squareArtSize.width;
/// Sharp on the largest squares, those of Finder's final round.
constexpr Size letterSize{60, 60};
constexpr Size outlineSize{side * outlineScale, side* outlineScale};
constexpr float ringRadius = side * 0.4F;

/// The middle of a tile's face, which its thick lower edge pushes up a little.
Point faceCentre(const Canvas& canvas) {
    return canvas.bounds().centre() - Point{0, side * 0.02F};
}

void drawLetter(Canvas& canvas, char letter) {
    canvas.fill(canvas.bounds(), squareGround);
    drawTile(canvas, canvas.bounds().inset(letterSize.width * 0.025F), std::string(1, letter));
}

Color edgeColor(PlayerId player) {
    return mix(playerColor(player), black, 0.45F);
}

/// A plain band with a clear middle, so that a trace is not taken for chips.
void drawRing(Canvas& canvas, PlayerId player) {
    const Color color = playerColor(player);
    const Path ring = Path::circle(faceCentre(canvas), ringRadius);
    canvas.stroke(ring, edgeColor(player), 5);
    canvas.stroke(ring, Paint::vertical(lighter(color, 0.1F), color), 3.4F);
}

/// From the ring to the edge or the corner of the square, where the neighbour's half meets it.
void drawConnector(Canvas& canvas, PlayerId player, Direction direction) {
    const Point centre = faceCentre(canvas);
    const float reach = side / 2 * (isDiagonal(direction) ? std::sqrt(2.0F) : 1) + 0.6F;
    canvas.turned(centre, bearingOf(direction), [&] {
        const auto bar = [&](float width) {
            return Box{centre.x - width / 2, centre.y - reach, width, reach - ringRadius};
        };
        canvas.fill(bar(12), edgeColor(player));
        canvas.fill(bar(10.4F), playerColor(player));
    });
}

void drawHintShade(Canvas& canvas) {
    constexpr Color green{30, 200, 110};
    const Path shape = Path::rounded(canvas.bounds().inset(3), side * 0.16F);
    canvas.fill(shape, green.withAlpha(110));
    canvas.stroke(shape, mix(green, black, 0.25F), 4);
}

void drawRedX(Canvas& canvas) {
    const Box box = canvas.bounds().inset(side * 0.22F);
    const Path cross = Path::line({box.topLeft(), {box.right(), box.bottom()}})
                           .add(Path::line({{box.right(), box.y}, {box.x, box.bottom()}}));
    canvas.stroke(cross, white, 12);
    canvas.stroke(cross, Color{222, 28, 36}, 7.5F);
}

}  // namespace

void addSquarePictures(Catalogue& catalogue) {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        catalogue.add(letterPicture(letter), letterSize, [=](Canvas& canvas) { drawLetter(canvas, letter); });
    for (const PlayerId player : allPlayers) {
        catalogue.add(chipPicture(player), squareArtSize, [=](Canvas& canvas) {
            drawChip(canvas, Box::around(faceCentre(canvas), {side * 0.95F, side * 0.95F}), player);
        });
        catalogue.add(ringPicture(player), outlineSize, [=](Canvas& canvas) { drawRing(canvas, player); });
        for (const Direction direction : allDirections) {
            catalogue.add(connectorPicture(player, direction), outlineSize,
                          [=](Canvas& canvas) { drawConnector(canvas, player, direction); });
        }
    }
    catalogue.add(hintshadergfx, squareArtSize, drawHintShade);
    catalogue.add(redxgfx, squareArtSize, drawRedX);
}

}  // namespace glyphspin::artgen
