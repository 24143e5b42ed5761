/*
 * Registers three covers and two buttons. addCover paints the dialog itself and shifts the canvas,
 * so that the contents can use the screen positions held in the layout constants. Two covers share
 * drawCover and differ in their box and their number of headed lines; the third holds a single
 * sentence.
 */
#include "artgen/kit.h"
#include "state/constants/landing.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::landing;

void drawLogoStand(Canvas& canvas, Box frame) {
    // The height places the logo point midway: with the frame's top at 60 and the logo at 110, the
    // stand runs from 61 to 160, as far below the logo as the frame's top is above it.
    const Box stand{frame.x + 1, frame.y + 1, frame.width - 2, 2 * (translogopoint.y - frame.y) - 1};
    const Path shape = Path::rounded(stand, 15, 0);
    canvas.fill(shape, palette::night.withAlpha(150));
    canvas.fill(shape, Paint::radial(translogopoint, 130,
                                     {palette::aqua.withAlpha(130), palette::aqua.withAlpha(36),
                                      palette::aqua.withAlpha(0)}));
    canvas.fill(Box{stand.x, stand.bottom() - 1, stand.width, 2}, palette::gold);
    for (const float side : {-1.F, 1.F}) {
        // Multiplying by side flips both coordinates, so the partner of each sparkle lies
        // diagonally across the logo and not level with it.
        drawSparkle(canvas, translogopoint + Point{100, 10} * side, 8, palette::cream);
        drawSparkle(canvas, translogopoint + Point{120, -12} * side, 4.5F);
    }
}

void drawCover(Canvas& canvas, Box frame, std::size_t lines) {
    constexpr std::pair<std::string_view, Icon> headings[] = {{"GAME", Icon::Play},
                                                              {"PLAYING", Icon::Person},
                                                              {"SAVED GAME", Icon::Flag},
                                                              {"NEXT PUZZLE", Icon::Grid}};
    const TransText& text = transtxtposarray;
    drawLogoStand(canvas, frame);
    // The count may not exceed the four headings or the entries of text.y. Headings are taken from
    // the front, so a count of 3 leaves out NEXT PUZZLE.
    for (std::size_t i = 0; i < lines; ++i) {
        const Point badge{text.x - 22, text.y[i] - 6};
        canvas.fill(Path::circle(badge, 13.5F), palette::night.withAlpha(110));
        drawIcon(canvas, headings[i].second, Box::around(badge, {15, 15}), palette::aqua);
        drawCaption(canvas, headings[i].first, {text.x, text.y[i] - 19.5F, text.width, 10}, TextAlign::Left);
    }
    // Centres the foot on the bottom text: with the frame ending at 400 and the text at 376, the
    // foot starts at 352.
    const float footTop = 2 * text.bottom.y - frame.bottom();
    canvas.fill(Path::rounded({frame.x + 1, footTop, frame.width - 2, frame.bottom() - footTop - 1}, 0, 15),
                palette::night.withAlpha(120));
}

void drawSponsorCover(Canvas& canvas, Box frame) {
    canvas.text("These puzzles are a gift from our sponsor.",
                {frame.x + 10, frame.y + 8, frame.width - 20, 18}, {.size = 14});
}

/// `contents` draws in the coordinates of the screen.
void addCover(Catalogue& catalogue, const Cover& cover, const std::function<void(Canvas&, Box)>& contents) {
    catalogue.add(cover.gfx, cover.box.size(), [=](Canvas& canvas) {
        // For a cover whose corner is at (10, 50), the screen point (30, 90) lands at (20, 40) in
        // the picture. The closure holds copies of cover and contents, so the caller's objects
        // need not last.
        canvas.transformed(Transform::translation(cover.box.topLeft() * -1), [&] {
            drawDialog(canvas, cover.box);
            contents(canvas, cover.box.inset(panelShadowRoom));
        });
    });
}

}  // namespace

void addPreGamePictures(Catalogue& catalogue) {
    addCover(catalogue, transcoverpoint, [](Canvas& canvas, Box frame) { drawCover(canvas, frame, 4); });
    addCover(catalogue, transmpcoverpoint, [](Canvas& canvas, Box frame) { drawCover(canvas, frame, 3); });
    addCover(catalogue, transminicoverpoint, drawSponsorCover);
    addButton(catalogue, transactionbtngfx, transactionbtnpoint,
              {.label = "Our Sponsor", .icon = Icon::Globe, .textSize = 17});
    addButton(catalogue, transplaypuzzbtngfx, transplaypuzzbtnpoint,
              {.style = ButtonStyle::Primary, .label = "Play Puzzle", .icon = Icon::Play, .textSize = 17});
}

}  // namespace glyphspin::artgen
