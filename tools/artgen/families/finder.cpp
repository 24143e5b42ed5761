/*
 * Registers the pictures of the Finder game: backgrounds and card tables for each round in a
 * normal and a tall shape, then the buttons, the collection logos and the instruction overlay of
 * each round. Positions come from FinderLayout and the finder constants, so the art follows the
 * layout that those give. An overlay is made in two stages: drawOverlay paints the title and the
 * steps and returns the room left over, and an example function then fills that room with a small
 * solved grid. Drawings are handed to the catalogue as closures that hold copies of what they
 * need.
 */
#include "artgen/kit.h"
#include "finder/finderLayout.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::finder;

void drawClueCard(Canvas& canvas, FinderRound round, Box clue) {
    // Round 3 ignores the clue's own x and width: its card is a strip 304 wide starting at 8, and
    // only one unit taller than the clue at top and bottom. It has no heading.
    if (round == FinderRound::R3)
        return drawPanel(canvas, {8, clue.y - 1, 304, clue.height + 2}, PanelStyle::Paper, 9);
    // Beside the narrow board the card stands upright, and has room for a heading.
    const Box card{clue.x - 6, clue.y - 24, clue.width + 12, clue.height + 28};
    drawPanel(canvas, card, PanelStyle::Paper, 9);
    // The card begins 24 above the clue and the heading is 21 high, which leaves 3 units between
    // the heading and the clue text. Change the two numbers together.
    const Box heading{card.x, card.y, card.width, 21};
    canvas.fill(Path::rounded(heading, 9, 0), palette::gold);
    canvas.text("THE THEME", heading, {.size = 11, .color = palette::ink, .tracking = 0.08F});
}

// Takes the layout by value, and the closures copy it again, so neither drawing depends on the
// temporary that addFinderPictures passes in.
void addRound(Catalogue& catalogue, FinderRound round, FinderLayout places) {
    addPlaced(catalogue, places.background(), places.screen().bgpoint, [=](Canvas& canvas) {
        drawBackground(canvas, places.screen().bgpoint);
        // Round 1 gets no clue card on its background, so only rounds 2 and 3 reach drawClueCard,
        // which relies on that when it treats everything but R3 as the upright card.
        if (round != FinderRound::R1) drawClueCard(canvas, round, places.places().cluetextpoint.box);
        drawBoardWindow(canvas, places.boardBox());
    });
    // The table shows as many cards as fit the grid: a grid 6 wide with cards 2 wide gives 3
    // columns. The card size should divide the grid size evenly.
    const Grid grid = finderGrid(round);
    const Grid card = finderCardGrid(round);
    catalogue.add(places.boardLogo(), places.boardLogoBox().size(), [=](Canvas& canvas) {
        drawCardTable(canvas, grid.width / card.width, grid.height / card.height);
    });
}

void addButtons(Catalogue& catalogue) {
    const auto stacked = [](std::string label, Icon icon, ButtonStyle style = ButtonStyle::Secondary) {
        return ButtonLook{
            .style = style, .label = std::move(label), .icon = icon, .shape = ButtonShape::Stacked};
    };
    addButton(catalogue, helpbtngfx, helpbtnpoint, stacked("Help", Icon::Help));
    addButton(catalogue, dictionarybtngfx, dictionarybtnpoint, stacked("Look up", Icon::Book));
    addButton(catalogue, pausebtngfx, pausebtnpoint, stacked("Pause", Icon::Pause));
    for (const bool tall : {false, true}) {
        // Clear and Hint are drawn once for each screen shape and not for each round. Round 1
        // merely supplies the layout from which sized() and buttonBox() give their names and size.
        const FinderLayout places(FinderRound::R1, tall);
        addButton(catalogue, places.sized(clearbtngfx), places.buttonBox(), stacked("Clear", Icon::Clear));
        addButton(catalogue, places.sized(hintbtngfx), places.buttonBox(),
                  stacked("Hint", Icon::Bulb, ButtonStyle::Primary));
    }
    addButton(
        catalogue, panelhintbtngfx, Box::around({}, panelhintbtnsize),
        {.style = ButtonStyle::Primary, .label = "Hint", .icon = Icon::Bulb, .margin = 1, .textSize = 14});
}

void addLogos(Catalogue& catalogue) {
    // The outer lambda may hold the catalogue by reference because it is used only inside this
    // function. The inner one copies its values, and the name it views is a string literal, which
    // lasts as long as the program.
    const auto add = [&](GameSubtype collection, Icon icon, std::string_view name) {
        catalogue.add(finderLogoPicture(collection), littlelogosize,
                      [=](Canvas& canvas) { drawLittleLogo(canvas, icon, "Finder", name); });
    };
    add(GameSubtype::Essential, Icon::Magnifier, "ESSENTIAL");
    add(GameSubtype::Collection1, Icon::Star, "SPECIAL");
    add(GameSubtype::Movies1, Icon::Film, "MOVIES");
    add(GameSubtype::Mini, Icon::Gift, "MINI");
}

/// Draws a clue beside the tiles that answer it, and returns the box of those.
Box drawExample(Canvas& canvas, Box room, float pitch, const std::vector<std::string_view>& rows,
                std::string_view clue, std::string_view answer) {
    // The width is taken from the first row alone, so rows must not be empty and all rows should
    // be equally long. Six letters at a pitch of 24 give 144, and the tiles are then centred 8 +
    // 72 from the left of the room.
    const float width = pitch * static_cast<float>(rows.front().size());
    const Box tiles = drawChippedTiles(canvas, {room.x + 8 + width / 2, room.centre().y}, pitch, rows);
    // The card runs from 38 above the middle to 10 below it, and the answer from 14 to 38 below,
    // so the pair is centred on the tiles. The card takes what width the tiles leave, less a gap
    // of 15.
    const Box card{tiles.right() + 15, room.centre().y - 38, room.right() - tiles.right() - 15, 48};
    drawPanel(canvas, card, PanelStyle::Paper, 8);
    canvas.paragraph(clue, card.inset(6), {.size = 13.5F, .color = palette::ink});
    canvas.text(answer, {card.x, card.bottom() + 4, card.width, 24},
                {.face = Face::Title, .size = 19, .color = palette::gold, .tracking = 0.04F});
    return tiles;
}

void drawSideToSide(Canvas& canvas, Box room) {
    // The capitals mark the answer's path and the small letters are filler: G, A, R, D, E, N moves
    // one column right at each step. The example is drawn while the argument is worked out, so the
    // goal marks land on top of the tiles.
    drawGoalSides(
        canvas, drawExample(canvas, room, 24, {"tAlosi", "GuRkEN", "mhcDpw"}, "Where roses grow", "GARDEN"));
}

void drawTopToBottom(Canvas& canvas, Box room) {
    // The capitals run C, H, E, R, R, Y from the top row to the bottom one, with two sideways
    // steps on the way, which shows that the path need not be straight.
    drawGoalTopBottom(canvas, drawExample(canvas, room, 24, {"oCtsa", "nHEil", "uwRRm", "deaYk"},
                                          "Fruit with a pit", "CHERRY"));
}

void drawFourCorners(Canvas& canvas, Box room) {
    constexpr float pitch = 26;
    // The answer goes round the rim from P along the top, down the right side, back along the
    // bottom to H, and so takes all four corners. Only its ten letters are capitals.
    const Box tiles = drawExample(canvas, room, pitch, {"PAIN", "oleT", "mgcB", "HSUR"},
                                  "Artist's tool with bristles", "PAINTBRUSH");
    for (const float degrees : {0.F, 90.F, 180.F, 270.F}) {
        // One bracket is drawn at the top left, 3.5 outside the tiles with arms one tile long, and
        // quarter turns about the middle carry it to the other corners. This works because the
        // block is square, 4 by 4; on an oblong one the turned brackets would miss their corners.
        const Point corner = tiles.inset(-3.5F).topLeft();
        canvas.turned(tiles.centre(), degrees, [&] {
            canvas.stroke(Path::line({corner + Point{0, pitch}, corner, corner + Point{pitch, 0}}),
                          palette::gold, 3.5F);
        });
    }
}

void addOverlay(Catalogue& catalogue, FinderRound round, std::string_view title,
                void (*example)(Canvas&, Box), const std::vector<OverlayStep>& steps) {
    // drawOverlay has to finish first, as its result is the room that the example draws in.
    addPlaced(catalogue, finderOverlayPicture(round), ftoverlaypt,
              [=](Canvas& canvas) { example(canvas, drawOverlay(canvas, title, steps)); });
}

void addOverlays(Catalogue& catalogue) {
    // The figures in these texts, such as 30 seconds, 5x and 200 points, are plain words and not
    // read from the game's constants, so a change to the rules has to be repeated here.
    addOverlay(catalogue, FinderRound::R1, "Round 1: Four Clues", drawSideToSide,
               {{Icon::ArrowsAcross, "Every answer runs from one edge of the grid to the opposite edge."},
                {Icon::Pencil, "Tap touching letters to spell it. Tap the last one again to take it back."},
                {Icon::ChevronRight, "Swipe the panel under the grid to read the other clues."},
                {Icon::Clock, "Be quick! The multiplier falls every 30 seconds, and with every hint."}});
    addOverlay(catalogue, FinderRound::R2, "Round 2: Top to Bottom", drawTopToBottom,
               {{Icon::Star, "This time all the answers share one theme. Find them in any order."},
                {Icon::ArrowsUpDown, "Each joins the top row and the bottom row, going down or going up."},
                {Icon::Book, "Any other word of the same length that joins them counts as well."},
                {Icon::Clock, "The clock starts afresh, and the multiplier is back at 5x."}});
    addOverlay(catalogue, FinderRound::R3, "Final Round: Four Corners", drawFourCorners,
               {{Icon::Magnifier, "There is one clue left, and one long answer to find."},
                {Icon::Grid, "It passes through all four corners of the grid."},
                {Icon::Trophy, "Every letter is worth double: 200 points, times your multiplier."},
                {Icon::Bulb, "Stuck? A hint shows some of the letters, and costs 1x."}});
}

}  // namespace

void addFinderPictures(Catalogue& catalogue) {
    for (const FinderRound round : allFinderRounds) {
        for (const bool tall : {false, true}) addRound(catalogue, round, {round, tall});
    }
    addButtons(catalogue);
    addLogos(catalogue);
    addOverlays(catalogue);
}

}  // namespace glyphspin::artgen
