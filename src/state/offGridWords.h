#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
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

    /// The form that the resources carry: the words, then the common words that hold one, each list on a
    /// line of its own with a comma before and after every word, and both scrambled as their sources are, so
    /// that nobody meets them by accident.
    std::string text() const;
    /// None unless the text is in that form.
    static std::optional<OffGridWords> fromText(std::string_view text);
    /// Reads them from the game's resources, for the game, the puzzle generator and the tests alike. None,
    /// and a line on the console, when the file is missing or not in the form that text() writes.
    static std::optional<OffGridWords> read(const Folder& resources);

    const std::vector<std::string>& words() const { return words_; }
    /// The common words that may excuse one.
    const std::vector<std::string>& pardons() const { return pardons_; }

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
