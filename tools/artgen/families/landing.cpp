/*
 * Registers the pictures of the landing screen: three bars that each pull out a drawer, the tray
 * behind each bar, and the row of links along the bottom. A bar's description supplies the colours
 * of both its button and its tray, so the two match. Trays and legends are drawn in the
 * coordinates of the drawer's group, while a bar or a link is drawn from its own picture's corner.
 * The colours are chosen to run on from one picture into the next, so they need changing together.
 */
#include "state/constants/landing.h"

#include "artgen/kit.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::landing;

constexpr float barRadius = 14;

struct Bar {
    std::string_view label;
    std::string_view hint;
    Icon icon;
    Color top;
    Color bottom;
    // Left out by the bars on a dark ground; the accent-coloured one replaces it with its own
    // letter colour.
    Color text = palette::cream;
};

constexpr Bar onePlayerBar{"One Player",      "Finder · Frenzy · Challenge",
                           Icon::Person,      accentTile.top,
                           accentTile.bottom, accentTile.letter};
constexpr Bar multiPlayerBar{
    "Multi-Player", "Two or three, one device", Icon::People, {58, 142, 208}, {32, 108, 176}};
constexpr Bar identityBar{"Players", "Names and avatars", Icon::Pencil, {26, 146, 156}, {17, 112, 130}};
constexpr Color footTop{24, 62, 102};

// The bars are off whenever a drawer moves, so their inactive look stays close to the usual one.
Color labelColor(Color color, ButtonState state) {
    return state == ButtonState::Inactive ? color.withAlpha(190) : color;
}

void drawDrawerBar(Canvas& canvas, const Bar& bar, ButtonState state) {
    const Box box = canvas.bounds();
    const bool down = state == ButtonState::Down;
    // Only the top corners are round, so the straight lower edge can meet the tray.
    const Path shape = Path::rounded(box, barRadius, 0);
    // When pressed, the top of the gradient becomes a darkened form of its bottom colour. The
    // shading then runs from dark to light, and the bar looks sunken.
    canvas.fill(shape, Paint::vertical(down ? mix(bar.bottom, black, 0.22F) : bar.top, bar.bottom));
    // The highlight fades out within the height of the corners, so it lights only the top edge.
    // The half-unit inset keeps a stroke of width 1 inside the picture.
    canvas.stroke(Path::rounded(box.inset(0.5F), barRadius, 0),
                  Paint::linear({}, {0, barRadius}, {white.withAlpha(down ? 40 : 150), white.withAlpha(0)}),
                  1);

    const Color color = labelColor(bar.text, state);
    const Box row = box.moved({0, down ? 1.5F : 0});
    drawIcon(canvas, bar.icon, {16, row.y, 22, row.height}, color);
    canvas.text(bar.label, {47, row.y, 110, row.height},
                {.face = Face::Title, .size = 22, .color = color, .align = TextAlign::Left});
    canvas.text(bar.hint, {156, row.y, 148, row.height},
                {.size = 12, .color = color, .align = TextAlign::Right});
}

/// One half of the bottom row, which is drawn whole so that only its outer corners are round.
void drawFootBar(Canvas& canvas, Box place, std::string_view label, Icon icon, ButtonState state) {
    const bool down = state == ButtonState::Down;
    // The row starts at -place.x, so each picture shows its own part of one shared shape. In a row
    // 320 wide, a half placed at x = 160 draws from -160 and shows the right-hand part. This
    // relies on place being measured from the row's left end.
    const Box whole{-place.x, 0, contentWidth, place.height};
    canvas.fill(Path::rounded(whole, barRadius, 0),
                Paint::vertical(down ? palette::night : footTop, palette::navy));
    canvas.stroke(Path::rounded(whole.inset(0.5F), barRadius, 0),
                  Paint::linear({}, {0, barRadius}, {white.withAlpha(80), white.withAlpha(0)}), 1);
    // The rule stands on the middle of the whole row, where the halves meet, so each picture
    // carries its side of it.
    drawRule(canvas, {whole.centre().x, 6}, {whole.centre().x, place.height});

    constexpr float iconRoom = 25;
    const TextStyle style{.size = 16, .color = labelColor(palette::cream, state)};
    const float width = canvas.textWidth(label, style);
    // Unlike the bar, the icon and label are centred on this picture alone. Pressing moves them
    // down by 1.5, as on the drawer bars.
    const Box row = Box::around(canvas.bounds().centre() + Point{0, down ? 4.5F : 3}, {iconRoom + width, 24});
    drawIcon(canvas, icon, {row.x, row.y, 18, row.height}, labelColor(palette::gold, state));
    canvas.text(label, {row.x + iconRoom, row.y, width, row.height}, style);
}

void addFootBar(Catalogue& catalogue, std::string_view gfx, Box place, std::string_view label, Icon icon) {
    addDrawnButton(catalogue, gfx, place, [=](Canvas& canvas, ButtonState state) {
        drawFootBar(canvas, place, label, icon, state);
    });
}

/// The tray that a bar pulls out: a rim in the bar's colour round a dark floor.
void drawTray(Canvas& canvas, Box place, const Bar& bar, float depth) {
    // The tray starts at the top of the bar, not below it, and runs to the bottom of the picture.
    // Its rim takes the bar's lower colour, so there is no break where they meet.
    const Box tray{drawerBar.x, drawerBar.y, drawerBar.width, place.bottom() - drawerBar.y};
    canvas.shadow(Path::rounded(tray.inset(1), barRadius),
                  {.blur = 6, .offset = {0, -2}, .color = {2, 10, 24, 130}});
    canvas.fill(Path::rounded({tray.x, tray.y + 1, tray.width, tray.height}, barRadius, 0), bar.bottom);

    // The floor begins 1 below the bar and ends exactly `depth` below it: a depth of 100 gives a
    // height of 99. It leaves 3 of the rim on either side.
    const Path floor =
        Path::rounded({tray.x + 3, drawerBar.bottom() + 1, tray.width - 6, depth - 1}, 12, barRadius);
    canvas.fill(floor, Paint::vertical({13, 34, 66}, {18, 56, 94}));
    canvas.innerShadow(floor, {.blur = 4, .offset = {0, 2}, .color = {2, 10, 24, 170}});
}

void drawGameLegend(Canvas& canvas) {
    constexpr std::pair<std::string_view, std::string_view> games[] = {
        {"FINDER", "Solve the clues"}, {"FRENZY", "Race the clock"}, {"CHALLENGE", "Join the edges"}};
    // Three columns of 100 run from -150 to 150, so they are centred on x = 0. A fourth game would
    // need narrower columns.
    float x = -150;
    for (const auto& [game, aim] : games) {
        canvas.text(game, {x, 230, 100, 10}, {.size = 9, .color = palette::aqua, .tracking = 0.08F});
        canvas.text(aim, {x, 240, 100, 12}, {.size = 11, .color = palette::mist});
        x += 100;
    }
}

void drawBoardGameLegend(Canvas& canvas) {
    canvas.text("Take turns making words. The first to join opposite edges wins.", {-148, 144, 296, 14},
                {.size = 11, .color = palette::mist});
}

/// `contents` draws in the coordinates of the drawer's group.
void addDrawer(Catalogue& catalogue, const Bar& bar, std::string_view bargfx, std::string_view bkggfx,
               Box bkgpoint, float depth, const Drawing& contents = {}) {
    addDrawnButton(catalogue, bargfx, drawerBar,
                   [bar](Canvas& canvas, ButtonState state) { drawDrawerBar(canvas, bar, state); });
    // The size of the picture comes from bkgpoint alone, and `depth` only shapes the floor, so the
    // two have to agree. The bar and contents are copied into the drawing, and the contents are
    // tested because the players' drawer has none.
    catalogue.add(bkggfx, bkgpoint.size(), [=](Canvas& canvas) {
        canvas.transformed(Transform::translation(bkgpoint.topLeft() * -1), [&] {
            drawTray(canvas, bkgpoint, bar, depth);
            if (contents) contents(canvas);
        });
    });
}

}  // namespace

void addLandingPictures(Catalogue& catalogue) {
    addDrawer(catalogue, onePlayerBar, solbargfx, soltriplebkggfx, soltriplebkgpoint, sol1PanelMoveDist,
              drawGameLegend);
    addDrawer(catalogue, multiPlayerBar, mpbargfx, solregbkggfx, solregbkgpoint, stdPanelMoveDist,
              drawBoardGameLegend);
    addDrawer(catalogue, identityBar, identbargfx, playidbkggfx, playidbkgpoint, stdPanelMoveDist);
    addButton(catalogue, changeIDbtngfx, changeIDbtnpoint,
              {.label = "Change Players", .icon = Icon::Pencil, .margin = 3});

    addFootBar(catalogue, hiscoresbargfx, hiscoresbarpoint, "High Scores", Icon::Trophy);
    addFootBar(catalogue, qvmbargfx, qvmbarpoint, "Meet the Author", Icon::Book);
    // This shares its place with the link above, so the two pictures are alternatives for the same
    // half of the row.
    addFootBar(catalogue, boardgamebargfx, qvmbarpoint, "The Board Game", Icon::Grid);
    catalogue.add(bottomedge, bottomedgepoint.size(), [](Canvas& canvas) {
        // It starts in navy, the colour in which the links' gradient ends whether pressed or not,
        // so the ground continues without a seam.
        canvas.fill(canvas.bounds(), Paint::vertical(palette::navy, darker(palette::navy, 0.4F)));
    });
}

}  // namespace glyphspin::artgen
