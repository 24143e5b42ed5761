#include "artgen/lessons/diagram.h"
#include "artgen/lessons/help.h"
#include "artgen/lessons/positions.h"
#include "finder/finderLayout.h"
#include "state/constants/letterboard.h"
#include "state/globalHolder.h"
#include "state/textUtils.h"

namespace glyphspin::artgen {
namespace {

using namespace positions;

const int pointsPerLetter = GlobalHolder{}.finderPointsPerLetter;
const int secondsPerStep = GlobalHolder{}.bonusDecrementSeconds;

/// The answer panel of `keyhole`, with so many of its letters showing.
void drawCluePanel(Canvas& canvas, std::size_t shown, int multiplier) {
    using namespace constants::finder;
    const Size size = panelr1.panelpt.box.size();
    const float height = size.height * helpFigure.width / size.width;
    canvas.embedded({0, helpFigure.bottom() - height - 3, helpFigure.width, height}, size, [&] {
        drawPicture(canvas, answerPanelPicture(FinderRound::R1, PanelPlace::Middle), canvas.bounds());
        drawPicture(canvas, lengthBarPicture(keyhole.word.size(), true), panelr1.blackbarpt);
        drawPicture(canvas, arrowPicture(AnswerDirection::LeftRight, true), panelr1.arrowpt);
        drawPicture(canvas, multiplierPicture(multiplier), panelr1.barmultipt);
        canvas.text("Small opening in a door", cluetextpointr1.box, {.size = 15});
        for (std::size_t i = 0; i < keyhole.word.size(); ++i) {
            const float offset = (i - (keyhole.word.size() - 1) / 2.F) * ansboxxspacing;
            drawPicture(canvas, answerTilePicture(i < shown ? keyhole.word[i] : '_'),
                        Box::around(panelr1.ansboxpoint.centre() + Point{offset, 0}, ansboxsize));
        }
    });
}

void drawAnswer(Canvas& canvas) {
    const Diagram board(canvas, finderRound1, {helpFigure.centre().x, 76}, 23);
    board.edges(Sides::LeftRight, palette::gold);
    board.trace(keyhole.squares);
    board.finger(keyhole.squares.back());
    drawCluePanel(canvas, keyhole.word.size(), highestMultiplier);
}

void drawRounds(Canvas& canvas) {
    const auto round = [&](int number, float x, const LetterGrid& letters, float side,
                           const PlacedWord& answer, std::string_view task) {
        canvas.text(fmt::format("Round {}", number), Box::around({x, 17}, {90, 22}),
                    {.face = Face::Title, .size = 18, .color = palette::gold});
        canvas.text(task, Box::around({x, 191}, {96, 36}), {.size = 14});
        const Diagram board(canvas, letters, {x, 101}, side);
        board.spotlight({&answer, 1});
        board.trace(answer.squares);
        return board;
    };
    round(1, 57, finderRound1, 14, keyhole, "Four clues,\nedge to edge")
        .edges(Sides::LeftRight, palette::gold);
    round(2, 154, finderRound2, 15.5F, daydream, "One theme,\ntop to bottom")
        .edges(Sides::TopBottom, palette::gold);
    round(3, 244, finderRound3, 20, chalkboard, "One word, all\nfour corners");
}

void drawScoring(Canvas& canvas) {
    drawCaption(canvas, "THE MULTIPLIER AS THE ROUND GOES ON", {8, 10, 278, 16});
    for (int drops = 0; drops < highestMultiplier; ++drops) {
        const Point centre{37 + 55.F * drops, 50};
        const int seconds = drops * secondsPerStep;
        drawPicture(canvas, multiplierPicture(highestMultiplier - drops), Box::around(centre, {48, 33}));
        canvas.text(fmt::format("{}:{:02}", seconds / 60, seconds % 60),
                    Box::around(centre + Point{0, 29}, {50, 20}));
    }
    const int letters = static_cast<int>(keyhole.word.size());
    drawPanel(canvas, {10, 102, 274, 102}, PanelStyle::Glass, 8);
    drawTileWord(canvas, {20, 112, 254, 30}, keyhole.word);
    canvas.text(fmt::format("{} letters × {} × {}", letters, pointsPerLetter, highestMultiplier),
                {20, 147, 254, 22}, {.size = 17});
    canvas.text(addCommas(letters * pointsPerLetter * highestMultiplier) + " points", {20, 169, 254, 30},
                {.face = Face::Title, .size = 24, .color = palette::gold});
}

void drawHint(Canvas& canvas) {
    constexpr int revealed = 2;
    const Diagram board(canvas, finderRound1, {104, 76}, 23);
    board.mark(constants::letterboard::hintshadergfx,
               {keyhole.squares.begin(), keyhole.squares.begin() + revealed});
    drawControl(canvas, {194, 42, 66, 56}, constants::finder::hintbtngfx);
    drawFinger(canvas, {246, 84});
    drawCluePanel(canvas, revealed, highestMultiplier - 1);
}

}  // namespace

std::vector<Lesson> finderLessons() {
    return {
        {"Solve the clue, trace the answer",
         "Tap letters that touch, diagonals too, from one edge to the other. A right answer counts at once, "
         "traced either way. Swipe the clue to see the next one.",
         drawAnswer},
        {"Play three rounds",
         "Find all of a round’s answers to move on to the next. In round 2, any other word counts too, if it "
         "has the length of an answer and joins top and bottom.",
         drawRounds},
        {"Be quick to score more",
         fmt::format(
             "An answer scores {} points a letter ({} in round 3) times the multiplier. That starts each "
             "round at {}x and drops every {} seconds, down to 1x.",
             pointsPerLetter, 2 * pointsPerLetter, highestMultiplier, secondsPerStep),
         drawScoring},
        {"Stuck? Take a hint",
         "Each hint shows some letters of an answer and takes one off its multiplier. A wrong turn is free: "
         "tap "
         "your last letter again to undo it, or press Clear.",
         drawHint},
    };
}

}  // namespace glyphspin::artgen
