/*
 * Paints the launch picture at two sizes and registers it in the catalogue together with the app
 * icon. One drawer serves both sizes: it compares its canvas with the base height and spreads the
 * parts over the difference. It paints from back to front, so the emblem's wide glow stays beneath
 * the name and the tagline.
 */
#include "artgen/kit.h"
#include "state/constants/landing.h"
#include "state/constants/screen.h"

namespace glyphspin::artgen {
namespace {

namespace landing = constants::landing;

/// A corner of a game in progress: WORD and PLAY lie under two players' chips.
void drawLittleBoard(Canvas& canvas, Point centre) {
    constexpr std::string_view letters = "WOTEARDSENUPGYAL";
    // One mark per letter, row by row, so both strings must stay 16 long. A dot leaves the tile
    // bare; a digit, less one, is an index into allPlayers. The 2s at 11, 15, 14 and 13 trace P,
    // L, A, Y around the corner.
    constexpr std::string_view owners = "11...11....2.222";
    constexpr float pitch = 33;
    const Box board = Box::around(centre, {4 * pitch, 4 * pitch});
    drawPanel(canvas, board.inset(-6), PanelStyle::Raised, 13);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::size_t row = i / 4;
        const std::size_t column = i % 4;
        const Box square = Box{board.x + static_cast<float>(column) * pitch,
                               board.y + static_cast<float>(row) * pitch, pitch, pitch};
        drawTile(canvas, square.inset(1.2F), letters.substr(i, 1));
        if (owners[i] != '.')
            drawChip(canvas, square.inset(1).moved({0, -0.7F}), allPlayers.at(owners[i] - '1'));
    }
}

void drawEmblem(Canvas& canvas, Point centre) {
    canvas.fill(Path::circle(centre, 170),
                Paint::radial(
                    centre, 170,
                    {palette::aqua.withAlpha(120), palette::aqua.withAlpha(44), palette::aqua.withAlpha(0)}));
    // Transforms apply from right to left: the arrows are drawn about the origin, flattened,
    // tilted, and only then moved to the centre.
    canvas.transformed(
        Transform::translation(centre) * Transform::rotation(-14) * Transform::scaling(1.2F, 0.82F),
        [&] { drawSpinArrows(canvas, {}, 108, 8, palette::gold); });
    canvas.turned(centre, -8, [&] { drawLittleBoard(canvas, centre); });
    drawSparkle(canvas, centre + Point{-122, -62}, 8, palette::cream);
    drawSparkle(canvas, centre + Point{-104, -80}, 4);
    drawSparkle(canvas, centre + Point{124, 60}, 7, palette::cream);
    drawSparkle(canvas, centre + Point{104, 82}, 4);
}

/// The splash, and the ground of the landing. The name stands high enough for the tallest drawer to clear it.
void drawLaunch(Canvas& canvas) {
    // Zero at the base size. A canvas 100 taller gives a name 121 high that ends at 153, a tagline
    // at 160 and an emblem centred at 310.
    const float extra = canvas.bounds().height - constants::bgpoint.height;
    drawBackground(canvas, canvas.bounds());
    // A tall screen has room for the name in two rows.
    const Box name{6, 32, 308, 48 + extra * 0.73F};
    drawEmblem(canvas, {160, 210 + extra});
    drawWordmark(canvas, name);
    canvas.text("TRACE WORDS  ·  MAKE CONNECTIONS", {20, name.bottom() + 7, 280, 14},
                {.size = 12, .color = palette::mist, .tracking = 0.12F});
}

}  // namespace

void addLaunchPictures(Catalogue& catalogue) {
    catalogue.add(landing::bggfx, constants::bgpoint.size(), drawLaunch);
    catalogue.add(landing::bggfx_ip5, constants::bgpoint_ip5.size(), drawLaunch);
    catalogue.add(landing::appicongfx, {128, 128},
                  [](Canvas& canvas) { drawAppIcon(canvas, canvas.bounds()); });
}

}  // namespace glyphspin::artgen
