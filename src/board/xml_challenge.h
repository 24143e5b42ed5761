#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/puzzleXml.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// The shipped solutions have 12 words at most, and the player sees them in a list that scrolls. A file with
/// more than this is unreadable.
inline constexpr int mostChallengeAnswers = 100;

/// A fixed deal of the big board, and the author's solution that the player is scored against.
struct ChallengePuzzle {
    CardOrder cardOrder{};
    /// Both in file order.
    std::vector<PlacedWord> across;
    std::vector<PlacedWord> down;

    int totalAnswers() const { return static_cast<int>(across.size() + down.size()); }
};

/// None when the file is unreadable, or has no answers or more than `mostChallengeAnswers`.
[[nodiscard]] std::optional<ChallengePuzzle> parseChallengeXML(std::string_view text);

}  // namespace glyphspin
