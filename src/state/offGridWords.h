#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/wordTree.h"

namespace glyphspin {

/// The words that no straight line of a board may spell, and the rule that reads a line for them. The
/// word-list tool makes them once; the puzzle generator screens its grids with them and the game its random
/// deals, so the two cannot judge a line differently.
class OffGridWords {
public:
    OffGridWords() = default;
    /// Words in capitals. Of the common words, only those that hold an off-grid word are kept: they are the
    /// ones that can excuse it (ARSE inside PARSE).
    OffGridWords(std::vector<std::string> words, const std::vector<std::string>& commonWords);

    /// The form that the resources carry: the words, scrambled as their sources are, then the common words
    /// that hold one, each list on a line of its own with a comma before and after every word.
    std::string text() const;
    /// None unless the text is in that form.
    static std::optional<OffGridWords> fromText(std::string_view text);

    const std::vector<std::string>& words() const { return words_; }

    /// Whether letters read in this order spell an off-grid word, other than inside a longer common word that
    /// the same reading spells.
    bool readsOffGrid(std::string_view reading) const;
    /// Whether a line of letters spells an off-grid word read either way.
    bool offends(std::string_view line) const;

private:
    OffGridWords(std::vector<std::string> words, std::vector<std::string> pardons, int);

    bool isPardon(std::string_view word) const;

    /// Both sorted.
    std::vector<std::string> words_;
    std::vector<std::string> pardons_;
    WordTree tree_;
};

/// Where the game finds them in its resources.
inline constexpr std::string_view offGridWordsFile = "dictionary/offgrid.txt";

}  // namespace glyphspin
