#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/puzzleXml.h"
#include "state/gameTypes.h"

namespace glyphspin {

class Random;

/// The letters on each of the four cards that the grid is dealt as.
inline constexpr Grid frenzyCardGrid{3, 3};

/// The richest shipped grid lists 280 answers, 114 of them of three letters. A file with more than this is
/// unreadable, as each answer is looked for on the grid.
inline constexpr int mostFrenzyAnswers = 2'000;
/// The shipped themes keep to 13 characters, and each is shown inside a sentence that is fitted to its box.
/// Past this length a theme is cut, as the answers do not depend on it.
inline constexpr std::size_t longestTheme = 100;

/// The "XML ERROR!" alert, for a puzzle with `isParseError`.
inline constexpr std::string_view parseErrorTitle = "XML ERROR!";
inline constexpr std::string_view parseErrorString =
    "There was a problem finding one or more of the grid's answers!";

/// A puzzle of Frenzy or of Word Skelby Frenzy.
struct FrenzyPuzzle {
    GameMode mode = GameMode::Frenzy;
    LetterGrid letters;
    /// The lists by word length, each in file order. An answer that was not found has no squares.
    std::map<int, std::vector<PlacedWord>> answers;
    /// Both empty unless the puzzle has Magic Words.
    std::string magicClue;
    std::vector<std::string> magicWords;
    /// An answer is not in the grid. The screen says so, and the puzzle is played all the same.
    bool isParseError = false;

    /// A listed answer counts even when the dictionary lacks it.
    bool isAnswer(std::string_view word) const;

    /// "SUN, MOON, STAR and COMET".
    std::string magicWordsString() const;
};

/// What the files of both modes have in common: the grid, the Magic Words and answers not yet looked for.
/// None when the file is unreadable, or lists more than `mostFrenzyAnswers`.
[[nodiscard]] std::optional<FrenzyPuzzle> readFrenzyFile(std::string_view text, GameMode mode);

/// Tells the console which answer spoiled the puzzle, and sets `isParseError`.
void reportNotInGrid(FrenzyPuzzle& puzzle, std::string_view word);

struct HintInfo {
    /// The answer with "_" for each hidden letter.
    std::string shortHint;
    /// The same with a blank after every character.
    std::string spacedHint;
    std::string text;
    /// The squares of all the answer's letters, or none when it is not in the grid.
    Squares squares;
};

/// A hint at a listed answer of 3 to 6 letters that the player has not made; none when there is no such
/// answer.
[[nodiscard]] std::optional<HintInfo> returnHintInfo(int length, const FrenzyPuzzle& puzzle,
                                                     const std::vector<std::string>& madeWords,
                                                     Random& random);

}  // namespace glyphspin
