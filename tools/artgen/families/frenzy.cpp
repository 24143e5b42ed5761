/*
 * Registers the pictures of the Frenzy game: backgrounds, buttons and a chart of directions for
 * each layout, the logos, and the panel that lists words by length. The panel's art comes in
 * separate pieces, namely the page, a bar for each length in a phone and a tablet version, and a
 * ring counting the words found. Lengths and quantities come from the game's constants, so the set
 * of pictures follows the rules of the game. The length equal to bonusWordLength is treated apart,
 * with its own wording and colour. Logos are drawn for one Wsf game as well as for the Frenzy
 * ones.
 */
#include "artgen/kit.h"
#include "frenzy/frenzyPictures.h"
#include "state/constants/screen.h"
#include "state/constants/wsf.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::frenzy;

void addBackground(Catalogue& catalogue, const Layout& places, bool tall) {
    const Box box = tall ? constants::bgpoint_ip5 : constants::bgpoint;
    // The closure copies the layout, even though places is a reference, so it does not depend on
    // the caller's object.
    addPlaced(catalogue, backgroundPicture(places, tall), box, [=](Canvas& canvas) {
        drawBackground(canvas, box);
        drawBoardWindow(canvas, places.board());
    });
}

/// The eight ways that a straight word may run.
void drawDirections(Canvas& canvas) {
    const Box box = canvas.bounds().inset(2);
    drawPanel(canvas, box, PanelStyle::Well, 10);
    // Only a picture taller than it is wide has room for the caption. The 28 units are reserved by
    // moving the centre up 14, and otherwise the chart stays in the middle.
    const float captionHeight = box.height > box.width ? 28 : 0;
    const float radius = std::min(box.width, box.height) / 2 - 5;
    const Point centre = box.centre() - Point{0, captionHeight / 2};
    for (const Direction direction : allDirections) {
        // The arrow is always drawn pointing straight up and the canvas is turned about the centre
        // to give each bearing. At a radius of 50 the shaft runs from 28 to 50, clear of the tile,
        // which reaches 15.5 from the centre to each side.
        canvas.turned(centre, bearingOf(direction), [&] {
            const Point tip = centre - Point{0, radius};
            const float barb = radius * 0.15F;
            canvas.stroke(Path::line({centre - Point{0, radius * 0.56F}, tip})
                              .add(Path::line({tip + Point{-barb, barb}, tip, tip + Point{barb, barb}})),
                          palette::gold, radius * 0.07F);
        });
    }
    drawTile(canvas, Box::around(centre, {radius * 0.62F, radius * 0.62F}), "W");
    if (captionHeight == 0) return;
    canvas.text("Drag in\nany line", {box.x + 2, centre.y + radius + 4, box.width - 4, captionHeight},
                {.size = 11.5F, .color = palette::mist, .lineHeight = 1.1F});
}

void addControls(Catalogue& catalogue, const Layout& places) {
    const auto stacked = [](std::string label, Icon icon, ButtonStyle style = ButtonStyle::Secondary) {
        return ButtonLook{
            .style = style, .label = std::move(label), .icon = icon, .shape = ButtonShape::Stacked};
    };
    // forLayout gives each layout its own picture names, which keeps the three calls from
    // addFrenzyPictures from claiming the same ones.
    addButton(catalogue, forLayout(hintbtngfx, places), places.hintbtnpoint, stacked("Hint", Icon::Bulb));
    addButton(catalogue, forLayout(clearbtngfx, places), places.clearbtnpoint, stacked("Clear", Icon::Clear));
    addButton(catalogue, forLayout(enterbtngfx, places), places.enterbtnpoint,
              stacked("Enter", Icon::Check, ButtonStyle::Primary));
    catalogue.add(forLayout(constants::wsf::directionsbase, places) + ".png", places.clearAndEnter().size(),
                  drawDirections);
}

void addLogo(Catalogue& catalogue, GameMode mode, GameSubtype subtype, Icon icon,
             std::string_view collection) {
    catalogue.add(littleLogoPicture(mode, subtype), littlelogosize,
                  [=](Canvas& canvas) { drawLittleLogo(canvas, icon, "Frenzy", collection); });
}

// The card runs from 14 to 306. The chevrons are 12 wide and stand at 1 and at 307, in the margins
// beside it, so widening the card would push it under them.
constexpr Box card{14, 0, 292, 64};

void drawPage(Canvas& canvas, bool isFirst, bool isLast) {
    drawPanel(canvas, card, PanelStyle::Paper, 10);
    const Color arrow = palette::mist.withAlpha(190);
    if (!isFirst) drawIcon(canvas, Icon::ChevronLeft, {1, 0, 12, card.height}, arrow);
    if (!isLast) drawIcon(canvas, Icon::ChevronRight, {card.right() + 1, 0, 12, card.height}, arrow);
}

Paint headingPaint(int wordLength) {
    // Lengths below bonusWordLength share the teal heading, and that length gets the violet one.
    // Both kinds of bar use this, so phone and tablet match.
    return wordLength < bonusWordLength ? Paint::vertical({26, 146, 156}, {17, 100, 124})
                                        : Paint::vertical({132, 98, 220}, {92, 62, 176});
}

void drawBar(Canvas& canvas, int wordLength) {
    const Box box = canvas.bounds();
    const bool isBonus = wordLength == bonusWordLength;
    canvas.fill(Path::rounded(box, 8), headingPaint(wordLength));
    // The plus sign marks the bonus group, which stands for its own length and longer words.
    drawTitle(canvas, fmt::format("{}{}", wordLength, isBonus ? "+" : ""), {0, 3, box.width, 38}, 30);
    canvas.text(isBonus ? "BONUS" : "LETTERS", {2, 40, box.width - 4, 14}, {.size = 11, .tracking = 0.06F});
}

void drawTabletBar(Canvas& canvas, int wordLength) {
    const Box box = canvas.bounds().inset(1);
    canvas.fill(Path::rounded(box, 7), palette::cream);
    // The strip is painted over the top 19 units of the cream card, with the same corner radius
    // above and square corners below, so the edges line up.
    canvas.fill(Path::rounded({box.x, box.y, box.width, 19}, 7, 0), headingPaint(wordLength));
    // The bonus text has its 7 written out, unlike drawBar, which prints the length. If
    // bonusWordLength changes, this text must be changed by hand.
    canvas.text(wordLength == bonusWordLength ? "7+ BONUS" : fmt::format("{} LETTERS", wordLength),
                {7, box.y, 76, 19}, {.size = 12, .align = TextAlign::Left, .tracking = 0.06F});
}

/// A ring with a piece for each slot.
void drawCounter(Canvas& canvas, int found, int total) {
    const Point centre = canvas.bounds().centre();
    constexpr Color green{20, 160, 90};
    constexpr float gap = 10;
    canvas.fill(Path::circle(centre, 22), palette::cream);
    for (int slot = 0; slot < total; ++slot) {
        // For a total of 3 each slot sweeps 120 degrees, and the first begins at -90, the top of
        // the ring. With 10 degrees cut off at either end it is drawn from -80 to 20. The cuts use
        // up 20 degrees a slot, so a total of 18 would leave nothing to draw.
        const float sweep = 360.0F / total;
        const float from = -90 + slot * sweep;
        canvas.stroke(Path().arc(centre, 18.5F, from + gap, from + sweep - gap),
                      slot < found ? green : palette::tan.withAlpha(130), 4.5F);
    }
    // A full ring shows a tick in place of the figures. A total of 0 would end here too, with no
    // pieces drawn, as the loop is skipped and 0 equals 0.
    if (found == total) return drawIcon(canvas, Icon::Check, Box::around(centre, {20, 20}), green);
    canvas.text(fmt::format("{}/{}", found, total), Box::around(centre, {28, 20}),
                {.size = 15, .color = palette::ink});
}

void addWordGroups(Catalogue& catalogue) {
    // First, middle and last page. There is no picture for a page that is both first and last, so
    // the panel is expected to have at least two.
    for (const auto& [isFirst, isLast] : {std::pair{true, false}, {false, false}, {false, true}}) {
        addPlaced(catalogue, panelPicture(isFirst, isLast), panelpt,
                  [first = isFirst, last = isLast](Canvas& canvas) { drawPage(canvas, first, last); });
    }
    // Counts up from the first entry of frenzyLengths, which therefore has to be the shortest, and
    // includes bonusWordLength itself.
    for (int length = frenzyLengths.front(); length <= bonusWordLength; ++length) {
        catalogue.add(blackBarPicture(phoneWordGroup, length), phoneWordGroup.blackbarpt.size(),
                      [=](Canvas& canvas) { drawBar(canvas, length); });
        catalogue.add(blackBarPicture(tabletWordGroup, length), tabletWordGroup.blackbarpt.size(),
                      [=](Canvas& canvas) { drawTabletBar(canvas, length); });
    }
    for (const int length : frenzyLengths) {
        const int total = frenzyQuantity(length);
        // Both ends are included, from none found to all found, so a total of 3 makes four
        // pictures.
        for (int found = 0; found <= total; ++found) {
            catalogue.add(wordCountPicture(found, total), phoneWordGroup.wordcountpt.size(),
                          [=](Canvas& canvas) { drawCounter(canvas, found, total); });
        }
    }
}

}  // namespace

void addFrenzyPictures(Catalogue& catalogue) {
    // The first two layouts each belong to one screen shape, while the tablet layout is drawn in
    // both, so its pictures need the tall flag in their names to stay apart.
    addBackground(catalogue, layout, false);
    addBackground(catalogue, layout_ip5, true);
    for (const bool tall : {false, true}) addBackground(catalogue, layout_tablet, tall);
    for (const Layout& places : {layout, layout_ip5, layout_tablet}) addControls(catalogue, places);
    // One card table serves here for all the layouts, at the size of the board in layout_ip5.
    catalogue.add(boardlogogfx, layout_ip5.board().size(),
                  [](Canvas& canvas) { drawCardTable(canvas, 2, 2); });
    addLogo(catalogue, GameMode::Frenzy, GameSubtype::Essential, Icon::Bolt, "ESSENTIAL");
    addLogo(catalogue, GameMode::Frenzy, GameSubtype::Collection1, Icon::Grid, "GIANT");
    addLogo(catalogue, GameMode::Frenzy, GameSubtype::Magic1, Icon::Sparkle, "MAGIC WORDS");
    addLogo(catalogue, GameMode::Wsf, GameSubtype::Essential, Icon::ArrowsAcross, "WORD SKELBY");
    addWordGroups(catalogue);
}

}  // namespace glyphspin::artgen
