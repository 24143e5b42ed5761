/*
 * Keeps a player's groups apart from one another by merging at each new word, so that asking
 * whether two edges are joined means testing one group at a time.
 */
#include "board/chipGroups.h"

#include "board/edges.h"
#include "state/arrayUtils.h"

namespace glyphspin {
namespace {

bool groupJoins(const Squares& group, Sides sides) {
    return sides == Sides::LeftRight ? joinsLeftRight(boardGrid, group) : joinsTopBottom(boardGrid, group);
}

}  // namespace

int ChipGroups::squaresOwned() const {
    std::size_t count = 0;
    for (const Squares& group : groups_) count += group.size();
    return static_cast<int>(count);
}

void ChipGroups::combineNewWordWithExisting(const Squares& word) {
    Squares merged = word;
    auto place = std::ssize(groups_);
    // Running backwards keeps the indexes still to be visited valid after an erase. If the word
    // touches the second and fourth of four groups, `place` goes 4, 3, 1, and the merged group
    // lands second. With none touched it goes to the end.
    for (auto i = place - 1; i >= 0; --i) {
        if (!twoArraysOverlapOrTouch(word, groups_[i])) continue;
        merged = combineArraysNoDupes(merged, groups_[i]);
        groups_.erase(groups_.begin() + i);
        place = i;
    }
    groups_.insert(groups_.begin() + place, std::move(merged));
}

bool ChipGroups::joins(Sides sides) const {
    return std::ranges::any_of(groups_, [sides](const Squares& group) { return groupJoins(group, sides); });
}

std::optional<Sides> ChipGroups::touchingSides() const {
    for (const Squares& group : groups_) {
        for (const Sides sides : {Sides::LeftRight, Sides::TopBottom}) {
            if (groupJoins(group, sides)) return sides;
        }
    }
    return std::nullopt;
}

}  // namespace glyphspin
