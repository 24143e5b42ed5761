/*
 * Paints the full and small score panels of each player, the elapsed time bar and two challenge
 * tables. For each player, the registering loop walks fullPanels and adds two pictures per entry:
 * the panel, and a highlight of the same size to lie over it. Panels are drawn straight from their
 * layout boxes, while the tables go through addTable, which shifts them into their own canvas.
 */
#include "artgen/kit.h"
#include "state/constants/scorepanelTablet.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::scorepanel;

// Shared by the full panels, their highlights and the tables, so that corners agree where one
// picture lies over another.
constexpr float radius = 10;

/// Each player's colour, deep enough to carry white text.
constexpr PerPlayer<Color> deepColors{{{{30, 98, 196}, {186, 44, 56}, {164, 108, 0}}}};

// One kind of full panel. The icon and nameplate use the same coordinates as the box; without a
// nameplate, drawFullPanel paints no plate.
struct FullPanel {
    std::string_view gfx;
    Box box;
    Box icon;
    std::optional<Box> nameplate;
};

// The last entry joins a tablet picture and nameplate to the box and icon place of the first, so a
// change to those two reaches both panels.
constexpr std::array<FullPanel, 3> fullPanels{{
    {bkggfx, bkgpoint, iconpoint, {}},
    {tablet::bkggfx, tablet::bkgpoint, tablet::iconpoint, tablet::nameplate},
    {tablet::solbkggfx, bkgpoint, iconpoint, tablet::solnameplate},
}};

void drawFullPanel(Canvas& canvas, const FullPanel& panel, PlayerId player) {
    // The inset leaves one unit free all round, and the shadow, moved down by 1, uses it at the
    // bottom. Nothing shifts the canvas here, so the box must have its corner at the origin.
    const Box slab = panel.box.inset(1);
    const Color deep = deepColors[player];
    canvas.fill(Path::rounded(slab.moved({0, 1}), radius), palette::night.withAlpha(150));
    canvas.fill(Path::rounded(slab, radius), Paint::vertical(deep, mix(deep, black, 0.3F)));
    canvas.stroke(Path::rounded(slab.inset(0.75F), radius - 0.75F),
                  Paint::vertical(lighter(playerColor(player), 0.3F), playerColor(player)), 1.5F);
    canvas.shadow(Path::ellipse(panel.icon), {.blur = 2, .offset = {0, 1}});
    if (panel.nameplate) canvas.fill(Path::rounded(*panel.nameplate, 6), lighter(playerColor(player), 0.75F));
}

/// Lies over the panel and under its avatar and text.
void drawHighlight(Canvas& canvas, PlayerId player) {
    // The same inset and radius as in drawFullPanel make the glow follow the slab's edge. The
    // middle is left clear for the panel to show through.
    const Box slab = canvas.bounds().inset(1);
    const Color glow = lighter(playerColor(player), 0.55F);
    canvas.innerShadow(Path::rounded(slab, radius), {.blur = 5, .offset = {}, .color = glow});
    canvas.stroke(Path::rounded(slab.inset(0.5F), radius - 0.5F), palette::cream, 2);
}

void drawSmallPanel(Canvas& canvas, PlayerId player) {
    const Box box = inactivebkgpoint.inset(1);
    const Color color = playerColor(player);
    canvas.fill(Path::rounded(box.moved({0, 1}), 8), palette::night.withAlpha(150));
    canvas.fill(Path::rounded(box, 8), Paint::vertical(lighter(color, 0.72F), lighter(color, 0.54F)));
    // The chip is 16 wide and centred 11 from the left, which leaves 3 between it and the panel's
    // edge.
    drawChip(canvas, Box::around({box.x + 11, box.centre().y}, {16, 16}), player);
}

void drawElapsedTimeBar(Canvas& canvas) {
    const Box bar = canvas.bounds();
    canvas.fill(Path::rounded(bar, 7), palette::night.withAlpha(190));
    drawIcon(canvas, Icon::Clock, Box::around({12, bar.centre().y}, {14, 14}), palette::gold);
}

void drawRowHeads(Canvas& canvas, float x, const TextPoint& player, const TextPoint& quarle) {
    // The first pair fixes the element type and the braces after it convert to that type. Only the
    // height and text size come from the cell, so each head lines up with its row while x is
    // shared.
    for (const auto& [who, cell] : {std::pair{"You", player}, {"Quarle", quarle}}) {
        canvas.text(who, {x, cell.point.y - 7, 42, 14},
                    {.size = cell.fontsize, .color = palette::gold, .align = TextAlign::Left});
    }
}

/// The panel covers the top of the table.
void drawChallengeTable(Canvas& canvas) {
    const Box table = challengebottompt.inset(1);
    // The zero keeps the top corners square where the panel lies over them; only the bottom ones
    // are rounded.
    canvas.fill(Path::rounded(table, 0, radius), palette::night.withAlpha(215));
    canvas.stroke(Path::rounded(table.inset(0.5F), 0, radius - 0.5F), white.withAlpha(44), 1);

    for (const auto& [head, cell] : {std::pair{"WORDS", playerrow.words}, {"FINAL", playerrow.score}}) {
        canvas.text(head, Box::around(cell.point - Point{0, 14}, {40, 11}),
                    {.size = 9.5F, .color = palette::aqua, .tracking = 0.06F});
    }
    drawRowHeads(canvas, table.x + 8, playerrow.words, quarlerow.words);
}

void drawTabletChallengeTable(Canvas& canvas) {
    const Box table = tablet::challengebottompt.inset(1);
    canvas.fill(Path::rounded(table, radius), palette::night);
    canvas.stroke(Path::rounded(table.inset(0.5F), radius - 0.5F), white.withAlpha(44), 1);

    constexpr TableRow row = tablet::playerrow;
    // The bonus is optional in a TableRow and is read here without a check, so the tablet's player
    // row must have one.
    for (const auto& [head, cell] :
         {std::pair{"# of Words", row.words}, {"Ending Bonus", *row.bonus}, {"Final Score", row.score}}) {
        canvas.text(head, Box::around(cell.point - Point{0, 16}, {58, 13}),
                    {.size = 9.5F, .color = palette::aqua});
    }
    drawRowHeads(canvas, table.x + 7, row.words, tablet::quarlerow.words);
}

/// `draw` works in the coordinates of the panel.
void addTable(Catalogue& catalogue, std::string_view name, Box box, void (*draw)(Canvas&)) {
    catalogue.add(name, box.size(), [=](Canvas& canvas) {
        // A box with its corner at (0, 60) moves the drawing up by 60, so a cell at y 90 is
        // painted at y 30.
        canvas.transformed(Transform::translation(box.topLeft() * -1), [&] { draw(canvas); });
    });
}

}  // namespace

void addScorePanelPictures(Catalogue& catalogue) {
    for (const PlayerId player : allPlayers) {
        const std::string_view id = textOf(player);
        for (const FullPanel& panel : fullPanels) {
            catalogue.add(fmt::format("{}{}_0001.png", panel.gfx, id), panel.box.size(),
                          [=](Canvas& canvas) { drawFullPanel(canvas, panel, player); });
            // The suffix alone tells the highlight from the panel, and both take their size from
            // the same box so that they cover each other exactly.
            catalogue.add(fmt::format("{}{}_0002.png", panel.gfx, id), panel.box.size(),
                          [=](Canvas& canvas) { drawHighlight(canvas, player); });
        }
        catalogue.add(fmt::format("{}{}.png", inactivebkggfx, id), inactivebkgpoint.size(),
                      [=](Canvas& canvas) { drawSmallPanel(canvas, player); });
    }
    catalogue.add(elapsedtimegfx, elapsedtimeblackbar.size(), drawElapsedTimeBar);
    addTable(catalogue, challengebottomgfx, challengebottompt, drawChallengeTable);
    addTable(catalogue, tablet::challengebottomgfx, tablet::challengebottompt, drawTabletChallengeTable);
}

}  // namespace glyphspin::artgen
