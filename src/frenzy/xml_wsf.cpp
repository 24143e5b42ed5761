/*
 * Reads a Word Skelby puzzle and finds the straight line of squares that each answer occupies. The
 * search tries rows, then columns, then diagonals, and the first hit wins, so a word that occurs
 * twice gets the same squares each time. Each search ends in walk, which tests one start and one
 * direction. An empty result means "not found" at every level.
 */
#include "frenzy/xml_wsf.h"

#include "platform/console.h"

namespace glyphspin {
namespace {

/// The word's squares when it runs from `start` in that direction, or else none.
Squares walk(std::string_view word, Square start, Direction direction, const LetterGrid& letters) {
    Squares squares;
    // The number of squares so far is also the index of the next letter to match.
    for (Square square = start; squares.size() < word.size(); square = step(square, direction)) {
        // The grid test comes first, so no letter is read from outside the grid.
        if (!letters.grid.contains(square) || letters.at(square) != word[squares.size()]) return {};
        squares.push_back(square);
    }
    return squares;
}

/// Looks along the row or column that begins at `first`: all of it forwards, and then backwards.
Squares checkLine(std::string_view word, Square first, Direction forwards, const LetterGrid& letters) {
    // For a row, each start is tried reading right, and only then each start reading left. The
    // starts move forwards in both rounds, so a word found both ways gets its forward squares.
    for (const Direction direction : {forwards, opposite(forwards)}) {
        for (Square start = first; letters.grid.contains(start); start = step(start, forwards)) {
            if (Squares found = walk(word, start, direction, letters); !found.empty()) return found;
        }
    }
    return {};
}

Squares checkHoriz(std::string_view word, const LetterGrid& letters) {
    // Rows and columns count from 1, so the last one is included.
    for (int row = 1; row <= letters.grid.height; ++row) {
        if (Squares found = checkLine(word, {row, 1}, Direction::Right, letters); !found.empty())
            return found;
    }
    return {};
}

Squares checkVertical(std::string_view word, const LetterGrid& letters) {
    for (int col = 1; col <= letters.grid.width; ++col) {
        if (Squares found = checkLine(word, {1, col}, Direction::Down, letters); !found.empty()) return found;
    }
    return {};
}

Squares checkDiagonal(std::string_view word, const LetterGrid& letters) {
    using enum Direction;
    // front() needs a word that is not empty, which findStraightAnswer makes sure of. Only squares
    // with the first letter are tried, and the order of directions decides between several
    // diagonals.
    for (const Square start : letters.squaresOf(word.front())) {
        for (const Direction direction : {DownRight, DownLeft, UpLeft, UpRight}) {
            if (Squares found = walk(word, start, direction, letters); !found.empty()) return found;
        }
    }
    return {};
}

void checkAllAnswersInGrid(FrenzyPuzzle& puzzle) {
    for (auto& [length, answers] : puzzle.answers) {
        for (PlacedWord& answer : answers) {
            answer.squares = findStraightAnswer(answer.word, puzzle.letters);
            if (answer.squares.empty()) {
                console("ANSWER NOT OK: " + answer.word);
                reportNotInGrid(puzzle, answer.word);
                // The first answer that is not found ends the search, and the answers after it are
                // not looked for.
                return;
            }
        }
    }
}

}  // namespace

std::optional<FrenzyPuzzle> parseSkelbyFrenzyXML(std::string_view text) {
    auto puzzle = readFrenzyFile(text, GameMode::Wsf);
    // An unreadable file gives no puzzle, and that passes straight to the caller.
    if (puzzle) checkAllAnswersInGrid(*puzzle);
    return puzzle;
}

Squares findStraightAnswer(std::string_view word, const LetterGrid& letters) {
    // An empty word would match nowhere in walk, and checkDiagonal could not take its first
    // letter.
    if (word.empty()) return {};
    for (const auto check : {checkHoriz, checkVertical, checkDiagonal}) {
        if (Squares found = check(word, letters); !found.empty()) return found;
    }
    return {};
}

}  // namespace glyphspin
