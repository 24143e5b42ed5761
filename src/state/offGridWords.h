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
    /// Words in capitals. Of the common words, only those that hold an off-grid word, read either way, are
    /// kept: they are the ones that can excuse it (ARSE inside PARSE, and a reversed one inside MUCH).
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
    /// Whether a line spells an off-grid word. The line comes in the order in which a player reads it: a row
    /// or a diagonal left to right, a column top to bottom. Read that way, a word is excused only inside a
    /// pardon read the same way (DIK stays off though it is KID backwards). Read against it, it is excused
    /// inside a pardon read either way, since a reader sees the plain word (MUCH, KID) and not its reverse.
    bool offends(std::string_view naturalLine) const;

private:
    OffGridWords(std::vector<std::string> words, std::vector<std::string> pardons, int);

    bool isPardon(std::string_view word) const;
    /// Whether reading[start, end) lies inside a pardon that the reading spells.
    bool isInsidePardon(std::string_view reading, std::size_t start, std::size_t end) const;
    /// Whether the reading spells an off-grid word at a place [start, end) that `excused` does not excuse.
    template <typename Excused>
    bool spellsUnexcused(std::string_view reading, const Excused& excused) const;

    /// Both sorted.
    std::vector<std::string> words_;
    std::vector<std::string> pardons_;
    WordTree tree_;
};

/// Where the game finds them in its resources.
inline constexpr std::string_view offGridWordsFile = "dictionary/offgrid.txt";

}  // namespace glyphspin
