#include "frenzy/xml_frenzy.h"

#include <algorithm>

#include "state/arrayUtils.h"
#include "state/gameRecords.h"

namespace glyphspin {
namespace {

bool extendTrace(Squares& trace, std::string_view rest, const LetterGrid& letters, TraceBudget& budget) {
    if (rest.empty()) return true;
    // Which of several traces wins: the last step tries the directions backwards, the step before it
    // forwards, and so on in turn.
    Squares neighbours = allSquaresTouching(letters.grid, trace.back());
    if (rest.size() % 2 == 1) std::ranges::reverse(neighbours);

    for (const Square next : neighbours) {
        if (letters.at(next) != rest.front() || contains(trace, next)) continue;
        if (!budget.take()) return false;
        trace.push_back(next);
        if (extendTrace(trace, rest.substr(1), letters, budget)) return true;
        trace.pop_back();
    }
    return false;
}

/// The first answer that is not in the grid ends the search, as one fault is enough for the warning. Those
/// after it have no squares, and their hints show none.
void checkAllAnswersInGrid(FrenzyPuzzle& puzzle) {
    TraceBudget budget;
    for (const int length : frenzyLengths) {
        auto& answers = puzzle.answers[length];
        if (answers.empty()) puzzle.isParseError = true;
        for (PlacedWord& answer : answers) {
            // A word of the wrong length is in the wrong list, and is not looked for.
            if (std::ssize(answer.word) == length)
                answer.squares = traceWithin(answer.word, puzzle.letters, budget);
            if (answer.squares.empty()) return reportNotInGrid(puzzle, answer.word);
        }
    }
}

}  // namespace

std::optional<FrenzyPuzzle> parseFrenzyXML(std::string_view text) {
    auto puzzle = readFrenzyFile(text, GameMode::Frenzy);
    if (puzzle) checkAllAnswersInGrid(*puzzle);
    return puzzle;
}

Squares traceWithin(std::string_view word, const LetterGrid& letters, TraceBudget& budget) {
    if (word.empty()) return {};
    for (const Square start : letters.squaresOf(word.front())) {
        if (!budget.take()) return {};
        Squares trace{start};
        if (extendTrace(trace, word.substr(1), letters, budget)) return trace;
    }
    return {};
}

Squares findThisAnswer(std::string_view word, const LetterGrid& letters) {
    TraceBudget budget;
    return traceWithin(word, letters, budget);
}

}  // namespace glyphspin
