#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/letterGrid.h"
#include "state/wordTree.h"
#include "wordlists/wordLists.h"

namespace glyphspin::puzzlegen {

/// Finds the words of a list on grids.
class WordSearch {
public:
    /// Gets a word's index in `words()`, and the squares that spell it.
    using Visitor = std::function<void(int word, const Squares& trace)>;

    explicit WordSearch(wordlists::Words words);

    const wordlists::Words& words() const { return words_; }

    /// Visits every way to trace a word through touching squares, none of them twice. A square that holds
    /// anything but a capital letter is a wall.
    void forEachTrace(const LetterGrid& letters, const Visitor& visit) const;

    /// Visits every word that lies along a row, a column or a diagonal, in either direction.
    void forEachStraight(const LetterGrid& letters, const Visitor& visit) const;

private:
    void extend(int node, Square square, LetterGrid& unused, Squares& trace, const Visitor& visit) const;

    wordlists::Words words_;
    WordTree tree_;
};

}  // namespace glyphspin::puzzlegen
