#include "frenzy/xml_frenzy.h"

#include <algorithm>

#include "state/arrayUtils.h"
#include "state/gameRecords.h"

namespace glyphspin {
namespace {

bool extendTrace(Squares& trace, std::string_view rest, const LetterGrid& letters) {
    if (rest.empty()) return true;
    // Which of several traces wins: the last step tries the directions backwards, the step before it
    // forwards, and so on in turn.
    Squares neighbours = allSquaresTouching(letters.grid, trace.back());
    if (rest.size() % 2 == 1) std::ranges::reverse(neighbours);

    for (const Square next : neighbours) {
        if (letters.at(next) != rest.front() || contains(trace, next)) continue;
        trace.push_back(next);
        if (extendTrace(trace, rest.substr(1), letters)) return true;
        trace.pop_back();
    }
    return false;
}

/// Only the first fault is reported, but every answer that can be traced gets its squares for the hints.
void checkAllAnswersInGrid(FrenzyPuzzle& puzzle) {
    for (const int length : frenzyLengths) {
        auto& answers = puzzle.answers[length];
        if (answers.empty()) puzzle.isParseError = true;
        for (PlacedWord& answer : answers) {
            // A word of the wrong length is not looked for: a long one could take for ever.
            if (std::ssize(answer.word) == length)
                answer.squares = findThisAnswer(answer.word, puzzle.letters);
            if (answer.squares.empty() && !puzzle.isParseError) reportNotInGrid(puzzle, answer.word);
        }
    }
}

}  // namespace

std::optional<FrenzyPuzzle> parseFrenzyXML(std::string_view text) {
    auto puzzle = readFrenzyFile(text, GameMode::Frenzy);
    if (puzzle) checkAllAnswersInGrid(*puzzle);
    return puzzle;
}

Squares findThisAnswer(std::string_view word, const LetterGrid& letters) {
    if (word.empty()) return {};
    for (const Square start : letters.squaresOf(word.front())) {
        Squares trace{start};
        if (extendTrace(trace, word.substr(1), letters)) return trace;
    }
    return {};
}

}  // namespace glyphspin
