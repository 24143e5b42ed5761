/*
 * Registers the pictures of the first lesson: a ground with the board, a run of numbered animation
 * steps laid over it, the captions and the closing button. The steps show two words being tapped
 * letter by letter and then entered, the second of them spelled backwards. The ground and the
 * steps use the same centre, square side and strip, which is what keeps fingers and chips on their
 * squares; change those only through the shared constants.
 */
#include "artgen/lessons/diagram.h"
#include "artgen/lessons/page.h"
#include "artgen/lessons/positions.h"
#include "state/constants/game.h"
#include "state/constants/screen.h"
#include "state/teachingPictures.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::firsttime;
using namespace positions;
using constants::game::layout;

constexpr Box strip{22, 60, 202, 42};
constexpr Box enterButton{228, 58, 72, 46};

constexpr Point boardCentre{160, 226};
constexpr float squareSide = 45;

void drawGround(Canvas& canvas) {
    drawBackground(canvas, constants::bgpoint_ip5);
    drawTitle(canvas, "Watch How to Play", {20, 14, 280, 38}, 28);
    drawPanel(canvas, strip, PanelStyle::Well, 8);
    drawControl(canvas, enterButton, layout.enterbtn.gfx);
    const Diagram board(canvas, firstBoard, boardCentre, squareSide);
}

// Takes only the grid of firstBoard, where drawGround passes the whole of it, but with the same
// centre and side, so that marks drawn here fall on the squares of the ground.
Diagram boardBeneath(Canvas& canvas) {
    return {canvas, firstBoard.grid, boardCentre, squareSide};
}

/// The tiles keep their size and place as the word grows.
void drawStrip(Canvas& canvas, std::string word) {
    // Pads with spaces to the length of journey's word, so a shorter word leaves blank places at
    // the end. A word longer than that would be cut off.
    word.resize(journey.word.size(), ' ');
    drawTileWord(canvas, strip.inset(5), word);
}

void drawTaps(Canvas& canvas, const PlacedWord& traced, std::size_t taps) {
    const Diagram board = boardBeneath(canvas);
    drawStrip(canvas, traced.word.substr(0, taps));
    // Traces the first `taps` squares and puts the finger on the last of them. Taps count from 1:
    // at 3 the squares 0 to 2 are traced and the finger is on square 2. A value of 0 would index
    // before the start.
    board.trace({traced.squares.begin(), traced.squares.begin() + taps});
    board.finger(traced.squares[taps - 1]);
}

void drawWordMade(Canvas& canvas, const PlacedWord& made) {
    drawStrip(canvas, made.word);
    boardBeneath(canvas).chips({&made, 1});
    drawFinger(canvas, enterButton.centre() + Point{6, 10});
}

void addAnimation(Catalogue& catalogue) {
    int number = 0;
    const auto addStep = [&](const Drawing& draw) {
        // The counter runs on through both words, so step numbers follow the order of the calls,
        // beginning at 1.
        addPlaced(catalogue, stepPicture(ft_instruct_animpoint, ++number), ft_instruct_animpoint.box, draw);
    };
    for (const auto& [made, traced] : {std::pair{spark, spark}, std::pair{journey, backwards(journey)}}) {
        // Each word gives one step for every letter and one more for Enter, so five letters make
        // six steps. The closures copy their words, because the pairs last only as long as the
        // loop.
        for (std::size_t taps = 1; taps <= traced.squares.size(); ++taps)
            addStep([traced = traced, taps](Canvas& canvas) { drawTaps(canvas, traced, taps); });
        addStep([made = made](Canvas& canvas) { drawWordMade(canvas, made); });
    }
}

void addCaptions(Catalogue& catalogue) {
    const Lesson captions[] = {
        {"Tap letters that touch", "Go across, down or diagonally, using each square only once."},
        {"Press Enter", "Chips mark your word. (Finder has no Enter: it spots the answers itself.)"},
        {"Backwards works too", "You may start from either end of a word. Can you guess this one?"},
        {"That’s " + journey.word + "!",
         "You are ready. In any game, the ? button shows its rules and its scoring."},
    };
    // Caption numbers follow the order of the array and start at 1, apart from the numbering of
    // the animation steps.
    int number = 0;
    for (const Lesson& caption : captions) {
        catalogue.add(
            stepPicture(ft_instruct_txtpoint, ++number), ft_instruct_txtpoint.box.size(),
            [caption](Canvas& canvas) {
                // The card is drawn smaller than the picture so that its shadow is not clipped at
                // the edge.
                const Box card = canvas.bounds().inset(panelShadowRoom);
                drawPanel(canvas, card, PanelStyle::Paper);
                drawLessonText(canvas, {card.x + 14, card.y + 5, card.width - 28, card.height - 12}, caption);
            });
    }
}

}  // namespace

void addFirstTimePictures(Catalogue& catalogue) {
    addPlaced(catalogue, ft_instruct_bkggfx, constants::bgpoint_ip5, drawGround);
    addAnimation(catalogue);
    addCaptions(catalogue);
    addButton(catalogue, ft_instruct_okbtngfx, ft_instruct_okbtnpt,
              {.style = ButtonStyle::Primary, .label = "OK, Let’s Play", .textSize = 19});
}

}  // namespace glyphspin::artgen
