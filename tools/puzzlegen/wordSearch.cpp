#include "puzzlegen/wordSearch.h"

#include <utility>

namespace glyphspin::puzzlegen {

WordSearch::WordSearch(wordlists::Words words) : words_(std::move(words)), nodes_(1) {
    for (int index = 0; index < std::ssize(words_); ++index) {
        int node = 0;
        for (const char letter : words_[index]) {
            if (childOf(node, letter) == 0) {
                nodes_[node].children.at(letter - 'A') = static_cast<int>(nodes_.size());
                nodes_.emplace_back();
            }
            node = childOf(node, letter);
        }
        nodes_[node].word = index;
    }
}

void WordSearch::forEachTrace(const LetterGrid& letters, const Visitor& visit) const {
    LetterGrid unused = letters;
    Squares trace;
    for (int number = 1; number <= letters.grid.count(); ++number) {
        const Square start = letters.grid.squareAt(number);
        if (const int node = childOf(0, letters.at(start))) extend(node, start, unused, trace, visit);
    }
}

void WordSearch::forEachStraight(const LetterGrid& letters, const Visitor& visit) const {
    Squares trace;
    for (int number = 1; number <= letters.grid.count(); ++number) {
        for (const Direction direction : allDirections) {
            trace.clear();
            int node = 0;
            for (Square at = letters.grid.squareAt(number); letters.grid.contains(at);
                 at = step(at, direction)) {
                node = childOf(node, letters.at(at));
                if (node == 0) break;
                trace.push_back(at);
                if (nodes_[node].word != noWord) visit(nodes_[node].word, trace);
            }
        }
    }
}

int WordSearch::childOf(int node, char letter) const {
    return letter >= 'A' && letter <= 'Z' ? nodes_[node].children[letter - 'A'] : 0;
}

void WordSearch::extend(int node, Square square, LetterGrid& unused, Squares& trace,
                        const Visitor& visit) const {
    const char letter = std::exchange(unused.at(square), ' ');
    trace.push_back(square);
    if (nodes_[node].word != noWord) visit(nodes_[node].word, trace);
    for (const Direction direction : allDirections) {
        const Square next = step(square, direction);
        if (!unused.grid.contains(next)) continue;
        if (const int child = childOf(node, unused.at(next))) extend(child, next, unused, trace, visit);
    }
    trace.pop_back();
    unused.at(square) = letter;
}

}  // namespace glyphspin::puzzlegen
