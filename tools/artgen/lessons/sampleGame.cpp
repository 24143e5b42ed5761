/*
 * Draws one sample game for the lessons from two fixed chains of placed words. A word count says
 * how far the game has come: it uses up the across words before the down words, and the score,
 * chips and spotlight all follow that order.
 */
#include "artgen/lessons/sampleGame.h"

#include "artgen/kit/tile.h"
#include "artgen/lessons/positions.h"
#include "state/challengePoints.h"
#include "state/constants/letterboard.h"

namespace glyphspin::artgen::sample_game {

using namespace positions;

std::vector<PlacedWord> words() {
    std::vector<PlacedWord> all = across;
    all.insert(all.end(), down.begin(), down.end());
    return all;
}

int pointsAfter(std::size_t numWords) {
    const std::vector<PlacedWord> all = words();
    int points = 0;
    // `first` needs a count no greater than the number of words in both chains.
    for (const PlacedWord& placed : std::span(all).first(numWords))
        points += returnChallengeWordPointe(placed.word);
    return points;
}

void placeChips(const Diagram& board, std::size_t numWords) {
    // With five words across, a count of 7 gives 5 blue words and 2 red, and a count of 3 gives 3
    // and none.
    const std::size_t numAcross = std::min(numWords, across.size());
    board.chips(std::span(across).first(numAcross), blue);
    board.chips(std::span(down).first(numWords - numAcross), red);
}

void showChains(const Diagram& board, std::size_t numWords) {
    const std::vector<PlacedWord> all = words();
    board.spotlight(std::span(all).first(numWords));
    placeChips(board, numWords);
    board.edges(Sides::LeftRight, playerColor(blue));
    // Red's edges wait for the first down word, since until then only blue is in play.
    if (numWords > across.size()) board.edges(Sides::TopBottom, playerColor(red));
}

void showCrossing(const Diagram& board, std::size_t blueWords) {
    // The count should stay within the across words, or `placeChips` adds down words in red as
    // well.
    placeChips(board, blueWords);
    board.chips({&recall, 1}, red);
    board.trace(filter.squares, red);
    board.mark(constants::letterboard::redxgfx, {dream.squares[3]});
    board.pointOut(filter.squares[4], filter.squares[5]);
}

}  // namespace glyphspin::artgen::sample_game
