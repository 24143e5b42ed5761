/*
 * Paints the page where players are named and choose avatars: a background with a card per player,
 * and separate carousel frames and radio buttons. A card is drawn in its own coordinates and then
 * moved into place, so the constants it uses are offsets from the card's corner. The carousel
 * frame has the size of the navy strip on the card and is clipped to the same rounded shape, so
 * the two must change together.
 */
#include "artgen/kit.h"
#include "state/constants/chooseid.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::chooseid;

void drawCard(Canvas& canvas, PlayerId player) {
    const Box card{0, 0, cardsize.width, cardsize.height};
    drawPanel(canvas, card);
    // A stroke is centred on its path, so an inset of half its width keeps it wholly within the
    // card.
    canvas.stroke(Path::rounded(card.inset(0.75F), 11.5F), playerColor(player), 1.5F);
    canvas.fill(Path::rounded(textrect, 8), palette::cream);
    // The text box ends 2 past the left edge of the radio's box. That strip is free, because
    // drawPlayerRadio insets the ring by 4.
    canvas.text("Plays the\nsolo games",
                {textrect.right() + 2, textrect.y, playerradiopoint.x - textrect.right(), textrect.height},
                {.size = 11, .color = palette::mist, .align = TextAlign::Right, .lineHeight = 1.1F});
    canvas.fill(Path::rounded(carouselpoint.inset(1), 9), palette::navy);
}

void drawPlayersBackground(Canvas& canvas) {
    drawBackground(canvas, gamechooseIDpoint);
    drawTitle(canvas, "Players", {0, 24, contentWidth, 30}, 26);
    canvas.text("Tap a name to change it. Swipe to pick an avatar.", {8, 55, 304, 16},
                {.size = 13, .color = palette::mist});
    for (const PlayerId player : allPlayers) {
        // The player's value is the index, so the values must count from zero in the order of the
        // card places.
        canvas.transformed(Transform::translation(cardpoints[static_cast<std::size_t>(player)]),
                           [&] { drawCard(canvas, player); });
    }
    const Box toggle = firsttimeradiopoint;
    canvas.text("Show the first-time help", {toggle.x - 157, toggle.y, 154, toggle.height},
                {.size = 14, .align = TextAlign::Right, .shadow = true});
}

/// Rings the chosen avatar, and fades the row out towards a chevron at either end.
void drawCarouselFrame(Canvas& canvas, PlayerId player) {
    const Box window = canvas.bounds();
    const Point middle = window.centre();
    canvas.clipped(Path::rounded(window.inset(1), 9), [&] {
        for (const float side : {-1.F, 1.F}) {
            const Point edge = middle + Point{side * window.width / 2, 0};
            // Each pass fills the whole window, but its gradient is clear from 36 units inside its
            // own edge, so the avatars in the middle stay visible.
            canvas.fill(window, Paint::linear(edge, edge - Point{side * 36, 0},
                                              {palette::navy, palette::navy, palette::navy.withAlpha(0)}));
            drawIcon(canvas, side < 0 ? Icon::ChevronLeft : Icon::ChevronRight,
                     Box::around(edge - Point{side * 13, 0}, {14, 14}), palette::mist);
        }
    });
    // An avatar 40 wide, magnified 1.5 times, has a radius of 30, so the ring gets 31. The cream
    // stroke then covers 29.25 to 32.75 and shows as a line of 1 on either side of the player's
    // colour.
    const Path ring = Path::circle(middle, icondata.size.width * icondata.middlemagnify / 2 + 1);
    canvas.stroke(ring, palette::cream, 3.5F);
    canvas.stroke(ring, lighter(playerColor(player), 0.3F), 1.5F);
}

void drawPlayerRadio(Canvas& canvas, PlayerId player, bool on, ButtonState state) {
    drawRadio(canvas, canvas.bounds().inset(4), on, state, playerColor(player));
}

}  // namespace

void addPlayersPictures(Catalogue& catalogue) {
    addPlaced(catalogue, gamechooseIDgfx, gamechooseIDpoint, drawPlayersBackground);
    addButton(catalogue, closebtngfx, closebtnpoint,
              {.style = ButtonStyle::Primary, .label = "Done", .icon = Icon::Check});
    for (const PlayerId player : allPlayers) {
        catalogue.add(fmt::format("{}{}.png", avatarOLgfx, numberOf(player)), carouselpoint.size(),
                      [player](Canvas& canvas) { drawCarouselFrame(canvas, player); });
        addDrawnToggle(catalogue, fmt::format("{}{}_", playerradiogfx, textOf(player)), playerradiopoint,
                       [player](Canvas& canvas, bool on, ButtonState state) {
                           drawPlayerRadio(canvas, player, on, state);
                       });
    }
}

}  // namespace glyphspin::artgen
