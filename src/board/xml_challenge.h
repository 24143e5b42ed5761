#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/puzzleXml.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// A fixed deal of the big board, and the author's solution that the player is scored against.
struct ChallengePuzzle {
    CardOrder cardOrder{};
    /// Both in file order.
    std::vector<PlacedWord> across;
    std::vector<PlacedWord> down;

    int totalAnswers() const { return static_cast<int>(across.size() + down.size()); }
};

/// None when the file is unreadable.
[[nodiscard]] std::optional<ChallengePuzzle> parseChallengeXML(std::string_view text);

}  // namespace glyphspin
