#include <numbers>

#include "artgen/kit.h"
#include "board/letterGrid.h"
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
    const float radius = spacing * 0.42F;
    const Path band = Path()
                          .arc(to, radius, bearing - 90, bearing + 90)
                          .arc(from, radius, bearing + 90, bearing + 270)
                          .close();
    canvas.fill(band, palette::accent.withAlpha(90));
    canvas.stroke(band, white, spacing * 0.15F);
    canvas.stroke(band, Color{232, 112, 16}, spacing * 0.095F);
}

void addHighlight(Catalogue& catalogue, const StraightRun& run) {
    catalogue.add(run.picture(), wsf::outlinesize, [=](Canvas& canvas) {
        drawHighlight(canvas, run.placeInPicture(run.start), run.placeInPicture(run.end()),
                      wsf::gridinfo.spacing);
    });
}

/// Some rows of a grid in the middle of an overlay's room.
struct Example {
    static constexpr float pitch = 35;

    Point centreOf(Square square) const {
        return centre + Point{square.col - (letters.grid.width + 1) / 2.0F,
                              square.row - (letters.grid.height + 1) / 2.0F} *
                            pitch;
    }

    void draw(Canvas& canvas) const {
        for (int number = 1; number <= letters.grid.count(); ++number) {
            drawTile(canvas, Box::around(centreOf(letters.grid.squareAt(number)), {pitch - 2, pitch - 2}),
                     letters.letters.substr(number - 1, 1));
        }
    }

    LetterGrid letters;
    Point centre;
};

void drawWeave(Canvas& canvas, const Example& example, const Squares& word) {
    constexpr float radius = Example::pitch * 0.42F;
    Path trace;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Point centre = example.centreOf(word[i]);
        trace.add(Path::circle(centre, radius));
        if (i == 0) continue;
        const Point way = centre - example.centreOf(word[i - 1]);
        const Point toRing = way * (radius / std::hypot(way.x, way.y));
        trace.add(Path::line({centre - way + toRing, centre - toRing}));
    }
    canvas.stroke(trace, white, 5.6F);
    canvas.stroke(trace, playerColor(PlayerId::P1), 3.6F);
}

std::string finalTimeAdvice(std::string_view savers) {
    return fmt::format("{} cut your time. Each hint adds {} seconds.", savers,
                       constants::frenzy::timeadders.hintadder);
}

constexpr OverlayStep slotsStep{Icon::Clock,
                                "Fill 14 slots against the clock, with words of 3, 4, 5 and 6 letters."};
constexpr OverlayStep doubleStep{
    Icon::ArrowsAcross, "A word that makes another backwards, like RAT and TAR, is a double and fills two."};

void drawFrenzyOverlay(Canvas& canvas) {
    const std::string advice = finalTimeAdvice("Doubles, words of 7+ letters and using every square");
    const OverlayStep steps[] = {{Icon::Pencil, "Tap touching letters to weave a word, then press Enter."},
                                 slotsStep,
                                 doubleStep,
                                 {Icon::Trophy, advice}};
    const Example example{{{6, 3},
                           "SWNTEO"
                           "LERIVK"
                           "CHAVEP"},
                          drawOverlay(canvas, "Race the Clock", steps).centre()};
    example.draw(canvas);
    drawWeave(canvas, example, {{1, 2}, {2, 2}, {3, 3}, {3, 4}, {3, 5}});
}

void drawWordSkelbyOverlay(Canvas& canvas) {
    const std::string advice = finalTimeAdvice("Doubles and using every square");
    const OverlayStep steps[] = {
        {Icon::Pencil, "Drag across, up, down or diagonally along a word, and lift your finger."},
        slotsStep,
        doubleStep,
        {Icon::Trophy, advice}};
    const Example example{{{6, 3},
                           "EDLINE"
                           "KIRAPU"
                           "OSMGLT"},
                          drawOverlay(canvas, "Straight Words Only", steps).centre()};
    example.draw(canvas);
    drawHighlight(canvas, example.centreOf({1, 3}), example.centreOf({1, 6}), Example::pitch);
    drawHighlight(canvas, example.centreOf({3, 1}), example.centreOf({1, 3}), Example::pitch);
}

}  // namespace

void addFrenzyWordsPictures(Catalogue& catalogue) {
    using enum Direction;
    addHighlight(catalogue, {});
    for (const Direction direction : {Right, DownRight, Down, DownLeft}) {
        for (int length = 2; length <= frenzyGrid.width; ++length)
            addHighlight(catalogue, {{}, direction, length});
    }
    addPlaced(catalogue, constants::frenzy::ftoverlaygfx, constants::bgpoint_ip5, drawFrenzyOverlay);
    addPlaced(catalogue, wsf::ftoverlaygfx, constants::bgpoint_ip5, drawWordSkelbyOverlay);
}

}  // namespace glyphspin::artgen
