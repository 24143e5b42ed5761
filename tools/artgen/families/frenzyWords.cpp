/*
 * Registers the pictures for two timed word games: the bands that mark a straight run of letters,
 * and one instruction overlay for each game. The bands in the catalogue and those on the second
 * overlay's example come from the same drawing function, so a change to its proportions shows in
 * both places. The overlays share their middle steps and differ in how a word is entered and in
 * their examples.
 */
#include <numbers>

#include "artgen/kit.h"
#include "artgen/lessons/diagram.h"
#include "frenzy/straightRun.h"
#include "state/constants/frenzy.h"
#include "state/constants/screen.h"

namespace glyphspin::artgen {
namespace {

namespace wsf = constants::wsf;

/// A band round a line of letters, clear enough to read them through.
void drawHighlight(Canvas& canvas, Point from, Point to, float spacing) {
    const Point way = to - from;
    const float bearing = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    // A diagonal band is slimmer, to pass between the letters on either side.
    const float radius = spacing * (way.x != 0 && way.y != 0 ? 0.36F : 0.42F);
    // Turning both caps by the bearing lets one path serve every direction. A run to the right has
    // bearing 0, so its end gets the arc from -90 to 90 and its start the arc from 90 to 270. If
    // both points are equal, atan2 gives 0 and the two caps make a circle.
    const Path band = Path()
                          .arc(to, radius, bearing - 90, bearing + 90)
                          .arc(from, radius, bearing + 90, bearing + 270)
                          .close();
    canvas.fill(band, palette::accent.withAlpha(72));
    // The wider white stroke goes down first, so the orange one leaves it showing along the edges.
    canvas.stroke(band, white, spacing * 0.15F);
    canvas.stroke(band, Color{232, 112, 16}, spacing * 0.095F);
}

void addHighlight(Catalogue& catalogue, const StraightRun& run) {
    // The drawing holds its own copy of the run, because the callers pass temporaries.
    catalogue.add(run.picture(), wsf::outlinesize, [=](Canvas& canvas) {
        drawHighlight(canvas, run.placeInPicture(run.start), run.placeInPicture(run.end()),
                      wsf::gridinfo.spacing);
    });
}

/// The side of a square in an overlay's example.
constexpr float exampleSide = 35;

std::string finalTimeAdvice(std::string_view savers) {
    return fmt::format("{} cut your time. Each hint adds {} seconds.", savers,
                       constants::frenzy::timeadders.hintadder);
}

constexpr OverlayStep slotsStep{Icon::Clock,
                                "Fill 14 slots against the clock, with words of 3, 4, 5 and 6 letters."};
constexpr OverlayStep doubleStep{
    Icon::ArrowsAcross, "A word that makes another backwards, like RAT and TAR, is a double and fills two."};

void drawFrenzyOverlay(Canvas& canvas) {
    const std::string advice = finalTimeAdvice("Doubles, 7+ letter words and a full grid");
    const OverlayStep steps[] = {{Icon::Pencil, "Tap touching letters to weave a word, then press Enter."},
                                 slotsStep,
                                 doubleStep,
                                 {Icon::Trophy, advice}};
    // The overlay is drawn while the arguments are worked out, so the example lands on top of it.
    // The grid's size is columns by rows, but a square is row then column, counted from 1: the
    // trace below spells WEAVE.
    const Diagram example(canvas,
                          LetterGrid{{6, 3},
                                     "SWNTEO"
                                     "LERIVK"
                                     "CHAVEP"},
                          drawOverlay(canvas, "Race the Clock", steps).centre(), exampleSide);
    example.trace({{1, 2}, {2, 2}, {3, 3}, {3, 4}, {3, 5}});
}

void drawWordSkelbyOverlay(Canvas& canvas) {
    const std::string advice = finalTimeAdvice("Doubles and using every square");
    const OverlayStep steps[] = {
        {Icon::Pencil, "Drag across, up, down or diagonally along a word, and lift your finger."},
        slotsStep,
        doubleStep,
        {Icon::Trophy, advice}};
    const Diagram example(canvas,
                          LetterGrid{{6, 3},
                                     "EDLINE"
                                     "KIRAPU"
                                     "OSMGLT"},
                          drawOverlay(canvas, "Straight Words Only", steps).centre(), exampleSide);
    // LINE runs along the top row and OIL climbs to it from the bottom left, sharing the L. With a
    // spacing of 35 their radii are 14.7 and 12.6.
    drawHighlight(canvas, example.boxOf({1, 3}).centre(), example.boxOf({1, 6}).centre(), exampleSide);
    drawHighlight(canvas, example.boxOf({3, 1}).centre(), example.boxOf({1, 3}).centre(), exampleSide);
}

}  // namespace

void addFrenzyWordsPictures(Catalogue& catalogue) {
    using enum Direction;
    addHighlight(catalogue, {});
    // The four opposite directions would cover the same squares from the other end. The loop
    // starts at 2 because a single letter has no direction.
    for (const Direction direction : {Right, DownRight, Down, DownLeft}) {
        for (int length = 2; length <= frenzyGrid.width; ++length)
            addHighlight(catalogue, {{}, direction, length});
    }
    addPlaced(catalogue, constants::frenzy::ftoverlaygfx, constants::bgpoint_ip5, drawFrenzyOverlay);
    addPlaced(catalogue, wsf::ftoverlaygfx, constants::bgpoint_ip5, drawWordSkelbyOverlay);
}

}  // namespace glyphspin::artgen
