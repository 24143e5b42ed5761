/*
 * Adds the pictures of the large board: the letter cards, the two scroll bars and the frames of
 * the ripple and the hourglass. The letters are read once from the card file, and each card's
 * drawing keeps a copy of its own face. Frames share one helper, which turns a frame's number into
 * a progress for the drawing function.
 */
#include "artgen/cardFaces.h"
#include "artgen/kit.h"
#include "board/boardPictures.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::letterboard;

/// The tiles are flatter and the letters larger than elsewhere, for they are also read at half scale.
void drawCard(Canvas& canvas, const LetterGrid& face) {
    canvas.fill(canvas.bounds(), squareGround);
    for (int number = 1; number <= faceGrid.count(); ++number) {
        const Square square = faceGrid.squareAt(number);
        // Squares count from 1, so column 3 starts at 2 * letterspacing.
        const Box box{(square.col - 1) * letterspacing, (square.row - 1) * letterspacing, letterspacing,
                      letterspacing};
        // Ends 2.5 above the bottom of the box, while the tan shape under it ends 1 above. The 1.5
        // between them shows as the tile's lower edge.
        const Box top{box.x + 1, box.y + 1, box.width - 2, box.height - 3.5F};
        canvas.fill(Path::rounded(box.inset(1), 5), palette::tan);
        canvas.fill(Path::rounded(top, 5),
                    Paint::vertical(palette::cream, mix(palette::cream, palette::sand, 0.7F)));
        canvas.text(std::string(1, face.at(square)), Box::around(top.centre(), {30, 30}),
                    {.face = Face::Letter, .size = 25, .color = palette::ink});
    }
    canvas.stroke(canvas.bounds(), darker(squareGround, 0.45F), 2);
}

void addScrollBar(Catalogue& catalogue, const ScrollBar& bar) {
    catalogue.add(bar.bkg, bar.box.size(), [](Canvas& canvas) {
        canvas.fill(Path::rounded(canvas.bounds(), 2), palette::night.withAlpha(200));
    });
    catalogue.add(bar.indicator, bar.box.size(), [](Canvas& canvas) {
        // The picture is as large as the whole bar, but only its first buttondim along the length
        // is painted. On a bar 100 by 4 with a buttondim of 20, that would be 20 by 4.
        canvas.fill(Path::rounded(canvas.bounds().intersected({0, 0, buttondim, buttondim}), 2),
                    palette::gold);
    });
}

/// `draw` is told how far the animation has come, from 0 to just under 1.
void addFrames(Catalogue& catalogue, const Frames& frames, void (*draw)(Canvas&, float)) {
    for (int frame = 0; frame < frames.numpics; ++frame) {
        // Four frames would get 0, 0.25, 0.5 and 0.75, while their pictures are numbered from 1 to
        // 4.
        const float progress = static_cast<float>(frame) / frames.numpics;
        catalogue.add(numberedPicture(frames.gfx, frame + 1), frames.size,
                      [=](Canvas& canvas) { draw(canvas, progress); });
    }
}

void drawRipple(Canvas& canvas, float progress) {
    const Point centre = canvas.bounds().centre();
    // Grows from 16 towards 6 short of the canvas's side, fast at first: with the centre at 50, a
    // progress of 0.25 already gives 16 + 28 * 0.5 = 30. The gap leaves room for the outer half of
    // the line.
    const float radius = 16 + (centre.x - 22) * std::sqrt(progress);
    canvas.faded(1 - progress * progress, [&] {
        canvas.fill(Path::circle(centre, radius), palette::aqua.withAlpha(50));
        canvas.stroke(Path::circle(centre, radius), palette::teal, 5);
        canvas.stroke(Path::circle(centre, radius * 0.66F), palette::aqua, 3.5F);
    });
}

void drawHourglass(Canvas& canvas, float progress) {
    // The last frame stops short of the half turn, since progress never reaches 1.
    canvas.turned(canvas.bounds().centre(), 180 * progress,
                  [&] { drawIcon(canvas, Icon::Hourglass, canvas.bounds().inset(6), palette::gold); });
}

}  // namespace

void addBigBoardPictures(Catalogue& catalogue) {
    const CardFaces faces = readCardFaces();
    for (int number = 1; number <= cardFaceCount; ++number) {
        // Card numbers start at 1 but the faces are indexed from 0. The face is copied because
        // `faces` is gone by the time the picture is drawn.
        catalogue.add(cardPicture(number), cardpoint,
                      [face = faces[number - 1]](Canvas& canvas) { drawCard(canvas, face); });
    }
    addScrollBar(catalogue, horizontalbar);
    addScrollBar(catalogue, verticalbar);
    addFrames(catalogue, ripple, drawRipple);
    addFrames(catalogue, hourglass, drawHourglass);
}

}  // namespace glyphspin::artgen
