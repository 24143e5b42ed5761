#pragma once

#include <optional>
#include <string_view>

#include "frenzy/frenzyPuzzle.h"

namespace glyphspin {

/// The squares that the searches for a file's traces may try before they give up: some 40 ms of work. A word
/// of six letters needs at most 40,524, on a grid of one letter, and all the answers of a shipped puzzle
/// fewer than 1,500.
inline constexpr int mostTraceSteps = 200'000;

/// What is left of the squares that searches may try. All the answers of a file share one, so that no grid
/// and no list of words, however it is made, can hold the game up.
class TraceBudget {
public:
    explicit TraceBudget(int steps = mostTraceSteps) : left_(steps) {}

    /// Takes a step, unless none is left.
    [[nodiscard]] bool take() {
        if (left_ == 0) return false;
        --left_;
        return true;
    }
    int left() const { return left_; }

private:
    int left_;
};

/// Reads a Frenzy puzzle and traces its answers of 3 to 6 letters, as far as the first that is not in the
/// grid. None when the file is unreadable.
[[nodiscard]] std::optional<FrenzyPuzzle> parseFrenzyXML(std::string_view text);

/// A trace of the word through touching squares, none of them twice; empty when there is none, or when the
/// budget runs out first. Every square that the search tries is taken from the budget.
Squares traceWithin(std::string_view word, const LetterGrid& letters, TraceBudget& budget);

/// The same within a budget of its own.
Squares findThisAnswer(std::string_view word, const LetterGrid& letters);

}  // namespace glyphspin
