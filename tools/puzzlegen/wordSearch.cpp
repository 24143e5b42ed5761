/*
 * Finds the words of a list on a letter grid by walking the squares and a word tree in step,
 * dropping a path once no word goes on with its next letter. Paths either turn freely between
 * touching squares or keep to one direction. A word is reported once for each path that spells it,
 * so callers that count words must skip repeats.
 */
#include "puzzlegen/wordSearch.h"

#include <utility>

namespace glyphspin::puzzlegen {

// The tree is built from the member, because the parameter has already been moved from.
WordSearch::WordSearch(wordlists::Words words) : words_(std::move(words)), tree_(words_) {}

void WordSearch::forEachTrace(const LetterGrid& letters, const Visitor& visit) const {
    LetterGrid unused = letters;
    Squares trace;
    for (int number = 1; number <= letters.grid.count(); ++number) {
        const Square start = letters.grid.squareAt(number);
        if (const int node = tree_.childOf(WordTree::root, letters.at(start))) {
            extend(node, start, unused, trace, visit);
        }
    }
}

void WordSearch::forEachStraight(const LetterGrid& letters, const Visitor& visit) const {
    Squares trace;
    for (int number = 1; number <= letters.grid.count(); ++number) {
        for (const Direction direction : allDirections) {
            trace.clear();
            int node = WordTree::root;
            for (Square at = letters.grid.squareAt(number); letters.grid.contains(at);
                 at = step(at, direction)) {
                node = tree_.childOf(node, letters.at(at));
                if (node == WordTree::root) break;
                trace.push_back(at);
                // The walk goes on after a hit: with CAT and CATS listed, C-A-T-S reports CAT at
                // three squares and CATS at four.
                if (tree_.wordAt(node) != WordTree::noWord) visit(tree_.wordAt(node), trace);
            }
        }
    }
}

void WordSearch::extend(int node, Square square, LetterGrid& unused, Squares& trace,
                        const Visitor& visit) const {
    // Blanking the square keeps the path from using it twice, so NOON needs two Ns and two Os.
    const char letter = std::exchange(unused.at(square), ' ');
    trace.push_back(square);
    if (tree_.wordAt(node) != WordTree::noWord) visit(tree_.wordAt(node), trace);
    for (const Direction direction : allDirections) {
        const Square next = step(square, direction);
        if (!unused.grid.contains(next)) continue;
        if (const int child = tree_.childOf(node, unused.at(next))) extend(child, next, unused, trace, visit);
    }
    // Undoing both changes gives the caller's next direction the same trace and free squares as
    // before.
    trace.pop_back();
    unused.at(square) = letter;
}

}  // namespace glyphspin::puzzlegen
