/*
 * Registers the pictures of the game screen: two backgrounds, the buttons of two layouts, the card
 * table and three instruction overlays. Positions come from the layout constants in screen
 * coordinates, so backgrounds and overlays shift the canvas by their box's corner before drawing.
 * Each overlay joins a title and five steps, some of them shared, to the same example strip, which
 * goes where the overlay's own drawing leaves room.
 */
#include "state/constants/game.h"

#include "artgen/kit.h"
#include "state/constants/screen.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::game;

/// It lies over the board, and so has a clear window.
void addBackground(Catalogue& catalogue, std::string_view name, Box box, const Layout& places) {
    catalogue.add(name, box.size(), [=](Canvas& canvas) {
        // Moving the canvas by minus the box's corner lets the layout's screen positions be used
        // unchanged: for a box that began at y = -40, a wordmark at y = 10 would land 50 down the
        // picture. The window comes last, as the background would otherwise paint over it.
        canvas.transformed(Transform::translation(box.topLeft() * -1), [&] {
            drawBackground(canvas, box);
            drawWordmark(canvas, places.wordmark);
            drawBoardWindow(canvas, constants::letterboard::stagepospt);
        });
    });
}

// A place carries both the picture's name and its box, so a button cannot be drawn at the size of
// another.
void addPlace(Catalogue& catalogue, const ButtonPlace& place, const ButtonLook& look) {
    addButton(catalogue, place.gfx, place.box, look);
}

void addButtons(Catalogue& catalogue) {
    using enum ButtonShape;
    addPlace(catalogue, layout.rotatebtn, {.icon = Icon::Rotate, .shape = Round, .margin = 3});
    addPlace(catalogue, layout.closexbtn,
             {.style = ButtonStyle::Quiet, .icon = Icon::Close, .shape = Round, .margin = 4});
    addPlace(catalogue, layout.magnifybtn, {.label = "Zoom", .icon = Icon::Magnifier, .shape = Stacked});
    addPlace(catalogue, layout.clearbtn, {.label = "Clear", .icon = Icon::Clear, .shape = Stacked});
    addPlace(catalogue, layout.enterbtn, {.style = ButtonStyle::Primary, .label = "Enter", .textSize = 19});
    addPlace(catalogue, layout.helpbtn, {.icon = Icon::Help, .shape = Round, .margin = 1.5F});
    addPlace(catalogue, layout.dictionarybtn, {.icon = Icon::Book, .shape = Round, .margin = 1.5F});
    addPlace(catalogue, layout.pausebtn, {.icon = Icon::Pause, .shape = Round, .margin = 1.5F});

    // The second layout takes six buttons, with no rotate or close among them. Help, dictionary
    // and pause gain a label here, where the first layout shows them as round icons.
    addPlace(catalogue, layout_ip5.magnifybtn, {.label = "Zoom", .icon = Icon::Magnifier, .shape = Stacked});
    addPlace(catalogue, layout_ip5.clearbtn, {.label = "Clear", .icon = Icon::Clear, .textSize = 17});
    addPlace(catalogue, layout_ip5.enterbtn,
             {.style = ButtonStyle::Primary, .label = "Enter", .icon = Icon::Check, .textSize = 21});
    addPlace(catalogue, layout_ip5.helpbtn, {.label = "Help", .icon = Icon::Help, .textSize = 15});
    addPlace(catalogue, layout_ip5.dictionarybtn,
             {.label = "Dictionary", .icon = Icon::Book, .textSize = 15});
    addPlace(catalogue, layout_ip5.pausebtn, {.label = "Pause", .icon = Icon::Pause, .textSize = 15});
}

using Step = OverlayStep;

// The steps from here to the winning one are shared by the two overlays for games between players,
// while the challenge overlay reuses only this one. A change of wording must therefore suit each
// overlay that lists the step.
constexpr Step zoomStep{Icon::ZoomIn, "Tap the board to zoom in, and drag it to look around."};
constexpr Step traceStep{Icon::Pencil,
                         "Tap touching letters to spell a word. Tap the last one again to take it back."};
constexpr Step claimStep{Icon::Check,
                         "Press Enter to claim the word. It needs one free square, and none of a rival's."};
constexpr Step winStep{Icon::Crown, "The first whose chips link left with right, or top with bottom, wins."};

struct Overlay {
    std::string_view title;
    std::array<Step, 5> steps;
};

/// CLIMB and ACROSS, which touch, link the two sides of a strip of the board.
void drawLinkedSides(Canvas& canvas, Point centre) {
    // The capitals spell the words. CLIMB takes C and L from the upper row and I, M and B from the
    // lower; ACROSS starts above that B, dips to C and R, then climbs to O, S and S at the right
    // edge. The strip is drawn first, and its result tells drawGoalSides where to mark the sides.
    drawGoalSides(canvas, drawChippedTiles(canvas, centre, 27, {"CLetAuOSS", "enIMBCRed"}));
}

void addOverlay(Catalogue& catalogue, std::string_view name, const Overlay& overlay) {
    constexpr Box box = constants::bgpoint_ip5;
    // The overlay is copied into the drawing, since it is a temporary at each call.
    catalogue.add(name, box.size(), [=](Canvas& canvas) {
        canvas.transformed(Transform::translation(box.topLeft() * -1), [&] {
            // The argument is evaluated first, so the title and steps are already on the canvas
            // when the strip is drawn at the centre they return.
            drawLinkedSides(canvas, drawOverlay(canvas, overlay.title, overlay.steps).centre());
        });
    });
}

void addOverlays(Catalogue& catalogue) {
    addOverlay(catalogue, ftoverlaypt.mp,
               {"Link Two Sides",
                {zoomStep, traceStep, claimStep, winStep,
                 Step{Icon::Rotate, "This button turns the screen round for a player who sits opposite."}}});
    addOverlay(
        catalogue, ftoverlaypt.mps,
        {"Link Two Sides, Fast",
         {zoomStep, traceStep, claimStep, winStep,
          Step{Icon::Clock, "Your clock runs during your turn. If it runs out, you are out of the game."}}});
    addOverlay(
        catalogue, ftoverlaypt.chall,
        {"Beat Quarle's Score",
         {zoomStep,
          Step{Icon::Pencil, "Tap touching letters to spell a word, then press Enter to place your chips."},
          Step{Icon::ArrowsAcross, "First link the left edge with the right in one chain of chips."},
          Step{Icon::ArrowsUpDown,
               "Then link top with bottom in a new color. Cross your first chain on a diagonal."},
          Step{Icon::Trophy, "Long words score the most, and the fewer you need, the bigger your bonus."}}});
}

}  // namespace

void addGamePictures(Catalogue& catalogue) {
    addBackground(catalogue, bggfx, constants::bgpoint, layout);
    addBackground(catalogue, bggfx_ip5, constants::bgpoint_ip5, layout_ip5);
    // Only the size of this box matters, so the table is drawn from the picture's own corner with
    // no shift.
    catalogue.add(boardlogogfx, boardlogopt.size(), [](Canvas& canvas) { drawCardTable(canvas, 4, 4); });
    addButtons(catalogue);
    addOverlays(catalogue);
}

}  // namespace glyphspin::artgen
