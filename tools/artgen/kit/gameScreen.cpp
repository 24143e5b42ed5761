/*
 * Draws the recurring pieces of game pictures onto a canvas, from back to front, because later
 * strokes cover earlier ones. Functions that return a box hand on geometry: the one from
 * `drawChippedTiles` can go to the goal functions, and the one from `drawOverlay` is free space
 * for the caller to draw in.
 */
#include "artgen/kit/gameScreen.h"

#include <cctype>

#include "artgen/kit/brand.h"
#include "artgen/kit/button.h"
#include "artgen/kit/panel.h"
#include "artgen/kit/tile.h"
#include "state/constants/letterboard.h"
#include "state/constants/screen.h"

namespace glyphspin::artgen {
namespace {

void drawGoalLine(Canvas& canvas, Box box) {
    const Path line = Path::rounded(box, 2);
    canvas.shadow(line, {.blur = 4, .offset = {}, .color = palette::gold});
    canvas.fill(line, palette::gold);
}

}  // namespace

void drawBoardWindow(Canvas& canvas, Box window) {
    // The frame is 2 wider than the window on each side, and its corner radius grows by the same
    // 2, from 3 to 5, so the rim keeps its width round the corners.
    const Path frame = Path::rounded(window.inset(-2), 5);
    canvas.shadow(frame, {.blur = 5, .offset = {0, 1}, .color = {2, 10, 24, 170}});
    canvas.fill(frame, darker(constants::letterboard::squareGround, 0.45F));
    // Has to come last, as it also removes the shadow and the fill that lie inside the window.
    canvas.erase(Path::rounded(window, 3));
}

void drawCardTable(Canvas& canvas, int cardsAcross, int cardsDown) {
    const Box box = canvas.bounds();
    canvas.fill(box, Paint::radial(box.centre(), box.height * 0.75F, {palette::deep, palette::night}));
    const Size card{box.width / cardsAcross, box.height / cardsDown};
    for (int row = 0; row < cardsDown; ++row) {
        for (int col = 0; col < cardsAcross; ++col) {
            const Box place{col * card.width, row * card.height, card.width, card.height};
            canvas.stroke(Path::rounded(place.inset(4), 7), palette::aqua.withAlpha(30), 1);
        }
    }
    const float side = std::min(box.width, box.height);
    drawSpinArrows(canvas, box.centre(), side * 0.37F, side * 0.023F, palette::gold.withAlpha(120));
    drawWordmark(canvas, Box::around(box.centre(), {side * 0.56F, side * 0.28F}));
}

void drawLittleLogo(Canvas& canvas, Icon icon, std::string_view game, std::string_view collection) {
    constexpr float iconRoom = 18;
    const Box box = canvas.bounds();
    const TextStyle style{.face = Face::Title, .size = 22, .shadow = true};
    // Capped to leave 1 free at either side. On a canvas 120 wide, a name of 130 gives min(148,
    // 118) = 118, so the text gets 100 and shrinks.
    const float width = std::min(iconRoom + canvas.textWidth(game, style), box.width - 2);
    const Box row{(box.width - width) / 2, box.centre().y - 21, width, 28};
    drawIcon(canvas, icon, {row.x, row.y, 15, row.height}, palette::gold);
    canvas.text(game, {row.x + iconRoom, row.y, width - iconRoom, row.height}, style);
    drawCaption(canvas, collection, {1, row.bottom(), box.width - 2, 13});
}

Box drawChippedTiles(Canvas& canvas, Point centre, float pitch, const std::vector<std::string_view>& rows) {
    // The first row sets the width, so there must be at least one row. Three rows of four at a
    // pitch of 20 give 80 by 60.
    const Box tiles = Box::around(centre, {rows.front().size() * pitch, rows.size() * pitch});
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t col = 0; col < rows[row].size(); ++col) {
            const Box tile = Box{tiles.x + col * pitch, tiles.y + row * pitch, pitch, pitch}.inset(0.8F);
            const auto capital = static_cast<char>(std::toupper(rows[row][col]));
            drawTile(canvas, tile, std::string(1, capital));
            // True for whatever `toupper` leaves alone: 'A' gets a chip, 'a' becomes a bare A, and
            // a digit would get a chip too.
            if (capital == rows[row][col]) drawChip(canvas, tile.moved({0, -0.5F}), PlayerId::P1);
        }
    }
    return tiles;
}

void drawGoalSides(Canvas& canvas, Box tiles) {
    // Each bar is 4 thick and stands 2 clear of the tiles.
    for (const float x : {tiles.x - 6, tiles.right() + 2})
        drawGoalLine(canvas, {x, tiles.y - 2, 4, tiles.height + 4});
}

void drawGoalTopBottom(Canvas& canvas, Box tiles) {
    for (const float y : {tiles.y - 6, tiles.bottom() + 2})
        drawGoalLine(canvas, {tiles.x - 2, y, tiles.width + 4, 4});
}

Box drawOverlay(Canvas& canvas, std::string_view title, std::span<const OverlayStep> steps) {
    constexpr float stepHeight = 46;
    canvas.fill(constants::bgpoint_ip5, palette::night.withAlpha(205));
    Box room = drawDialog(canvas, {12, 28, 296, 386}, title);
    float y = room.bottom() + 5 - static_cast<float>(steps.size()) * stepHeight;
    room.height = y - 6 - room.y;
    for (const OverlayStep& step : steps) {
        const Point badge{45, y + 22};
        canvas.fill(Path::circle(badge, 16), palette::night.withAlpha(120));
        drawIcon(canvas, step.icon, Box::around(badge, {18, 18}), palette::gold);
        canvas.paragraph(step.text, {70, y, 222, 44},
                         {.size = 13.5F, .align = TextAlign::Left, .shrinkTo = 0.95F});
        y += stepHeight;
    }
    drawButton(canvas, {70, 418, 180, 42},
               {.style = ButtonStyle::Primary, .label = "Tap to begin", .icon = Icon::Play});
    return room;
}

}  // namespace glyphspin::artgen
