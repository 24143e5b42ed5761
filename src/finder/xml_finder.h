#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/letterGrid.h"
#include "state/constants/pageindicator.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// A round shows a numbered dot for each of its answers, and the dots go up to 12. The shipped rounds have
/// four at most. A round with more is unreadable.
inline constexpr int mostAnswersPerRound = constants::pageindicator::pagenumbers.last;
/// The shipped clues keep to 60 characters, for the two lines of an answer's panel, and a longer one is
/// fitted in smaller letters. Past this length a clue is cut: the answers do not depend on it.
inline constexpr std::size_t longestFinderClue = 200;

/// What the squares of an answer must join: two opposite edges, or all four corners.
enum class AnswerDirection { LeftRight, RightLeft, TopBottom, BottomTop, FourCorners };

template <>
struct TextForms<AnswerDirection> {
    static constexpr std::array texts{"LR", "RL", "TB", "BT", "4C"};
};

struct FinderAnswer {
    std::string word;
    /// One for each letter.
    Squares squares;
    AnswerDirection direction = AnswerDirection::LeftRight;
    /// Only the answers of round 1 need a clue of their own. Ready to show: its entities are decoded.
    std::string clue;
};

struct FinderRoundData {
    LetterGrid letters;
    /// The one clue to all the answers of round 2 or 3.
    std::string clue;
    /// In slot order; never empty, and no more than `mostAnswersPerRound`.
    std::vector<FinderAnswer> answers;
};

using FinderPuzzle = PerRound<FinderRoundData>;

/// The letters on each of the cards that a round's grid is dealt as.
constexpr Grid finderCardGrid(FinderRound round) {
    return PerRound<Grid>{{Grid{3, 3}, Grid{5, 4}, Grid{4, 4}}}[round];
}

/// None when the file is unreadable.
[[nodiscard]] std::optional<FinderPuzzle> parseFinderXML(std::string_view text);

}  // namespace glyphspin
