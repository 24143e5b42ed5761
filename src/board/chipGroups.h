#pragma once

#include <optional>
#include <vector>

#include "state/gameTypes.h"

namespace glyphspin {

/// A pair of opposite edges of the big board.
enum class Sides { LeftRight, TopBottom };

template <>
struct TextForms<Sides> {
    static constexpr std::array texts{"Left & Right", "Top & Bottom"};
};

/// One player's chips on the big board, in groups that hang together through touching squares.
class ChipGroups {
public:
    ChipGroups() = default;
    explicit ChipGroups(std::vector<Squares> groups) : groups_(std::move(groups)) {}

    const std::vector<Squares>& groups() const { return groups_; }
    int squaresOwned() const;

    /// The word and every group that it touches become one group, in the place of the earliest of them.
    void combineNewWordWithExisting(const Squares& word);

    bool joins(Sides sides) const;
    /// What the first group that joins any sides joins; left and right if it joins both pairs.
    std::optional<Sides> touchingSides() const;

private:
    std::vector<Squares> groups_;
};

}  // namespace glyphspin
