#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/offGridWords.h"

namespace glyphspin::wordlists {

/// Words in capital letters.
using Words = std::vector<std::string>;

/// The everyday words as SCOWL has them, without those it spells with accents: for work that must not change
/// with the exceptions.
Words uncorrectedEveryday();

/// Every word that SCOWL lists, at any size and in any case, as an abbreviation or a proper name, or among
/// the words in capitals: CALIF, SOS, TORY, KLEENEX.
Words markedWords();

/// Every word that SCOWL lists in lower case, as a word or an abbreviation (MATHS), in any spelling and at
/// any size up to `maxSize`, whether or not the game reads that list.
Words lowerCaseScowlWords(int maxSize);

/// The game's vocabulary: the installed SCOWL lists, corrected by the exceptions in content/words.
/// Every list is sorted.
class WordLists {
public:
    /// Reads the lists. Throws std::runtime_error when one is missing.
    WordLists();

    /// Every word the game accepts.
    const Words& all() const { return all_; }
    /// The words a puzzle may expect of its player: widely known and fit for a family game.
    const Words& common() const { return common_; }
    /// The common words that people say most, which a family knows.
    const Words& everyday() const { return everyday_; }
    /// Slurs and obscenities.
    const Words& blocked() const { return blocked_; }
    /// Those of them that the lists give as stems, each standing for every word that begins so.
    const Words& blockedStems() const { return blockedStems_; }
    /// Those of them that the lists read give as words, whether the game accepts or refuses them, as against
    /// the disguised spellings, clipped forms and acronyms.
    Words blockedWords() const;
    /// What no straight line of a grid may spell: the blocked words, and sexual and bodily ones, with the
    /// common words that may hold one.
    const OffGridWords& offGrid() const { return offGrid_; }
    /// The words that removed.txt and the slurs refuse, although the lists read or the added words give them.
    const Words& refused() const { return refused_; }
    /// The common words that excuse an off-grid word inside them and read as one of its forms, with an
    /// ending (ANUSES, CUMMING), other than those a review found plain (SPICES beside a slur): for review,
    /// since such a word, when it is unfit, must go on an unfit list.
    Words suspectPardons() const;

    bool isWord(std::string_view word) const;
    bool isCommon(std::string_view word) const;
    bool isEveryday(std::string_view word) const;
    /// Whether a family game may show the word: it is on none of the lists of slurs, obscenities, bodily and
    /// unfit words.
    bool isFit(std::string_view word) const;
    /// Whether a review of the lists of rude words left it on grids, in harmless.rot13.txt: foreign, plain or
    /// harmless there.
    bool isLeftOnGrids(std::string_view word) const;

    /// How many times the word is said in a corpus of spoken American English. A word too rare to be listed
    /// gets the count of the rarest listed word, which it does not reach.
    int spokenCount(std::string_view word) const;

    /// Whether the word is spelled the British way where American English spells it otherwise, as CENTRE
    /// beside CENTER. Both are accepted; the game's own texts spell the American way.
    bool isBritishOnly(std::string_view word) const;

private:
    Words all_;
    Words common_;
    Words everyday_;
    Words blocked_;
    Words blockedStems_;
    Words refused_;
    /// The entries of those lists, some ending in "*".
    Words unfit_;
    Words leftOnGrids_;
    /// Sorted by word.
    std::vector<std::pair<std::string, int>> spoken_;
    int rarestSpoken_ = 0;
    Words britishOnly_;
    OffGridWords offGrid_;
};

}  // namespace glyphspin::wordlists
