#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frenzy/frenzyPuzzle.h"
#include "state/gameRecords.h"

namespace glyphspin {

/// Words of this length and more go to the bonus list, which is never full.
inline constexpr int bonusWordLength = frenzyLengths.back() + 1;

/// What becomes of some traced letters. The refusals stand in the order in which they are looked for.
enum class Verdict { TooShort, NotAWord, NoSlot, AlreadyMade, Single, Double };

struct WordCheck {
    Verdict verdict;
    /// The letters as traced, unless only their reverse is a word.
    std::string word;

    int length() const { return static_cast<int>(word.size()); }
    bool isDouble() const { return verdict == Verdict::Double; }
    bool accepted() const { return verdict == Verdict::Single || isDouble(); }

    friend bool operator==(const WordCheck&, const WordCheck&) = default;
};

/// The word check of both modes.
[[nodiscard]] WordCheck checkWord(const std::string& traced, const FrenzyPuzzle& puzzle,
                                  const FrenzyRecord& game,
                                  const std::function<bool(const std::string&)>& inDictionary);

/// A hint for a length that has an open slot; none when the puzzle lists no unmade answer for any.
[[nodiscard]] std::optional<HintInfo> chooseHint(const FrenzyPuzzle& puzzle, const FrenzyRecord& game,
                                                 Random& random);

/// The Magic Word that the word is in one of its readings, spelled as the puzzle lists it.
std::optional<std::string> magicWordOf(const FrenzyPuzzle& puzzle, const std::string& word);
int magicWordsFound(const FrenzyPuzzle& puzzle, const FrenzyRecord& game);

/// Whether the puzzle's grid spells every word of the game where it was made.
bool wasPlayedOn(const FrenzyRecord& game, const FrenzyPuzzle& puzzle);

}  // namespace glyphspin
