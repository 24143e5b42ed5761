#include "puzzlegen/chain.h"

#include <algorithm>
#include <cmath>

namespace glyphspin::puzzlegen {
namespace {

/// A word where it lies on the board.
struct Placement {
    int word;
    Squares squares;
    /// The furthest line it reaches on the way across.
    int reach;
    double merit;
};

/// A chain that has set out from the first edge.
struct Draft {
    std::vector<const Placement*> words;
    double merit = 0;

    /// Whether the word gains ground without repeating a word or a square.
    bool allows(const Placement& next) const {
        return std::ranges::all_of(words, [&](const Placement* earlier) {
            return next.reach > earlier->reach && next.word != earlier->word &&
                   std::ranges::find_first_of(next.squares, earlier->squares) == next.squares.end();
        });
    }

    Draft with(const Placement& next) const {
        Draft longer{words, merit + next.merit};
        longer.words.push_back(&next);
        return longer;
    }
};

/// For each square number, the best draft that a word on that square would continue.
using Frontier = std::vector<std::optional<Draft>>;

std::vector<Placement> placementsOn(const WordSearch& search, const LetterGrid& letters,
                                    const ChainPlan& plan, Random& random) {
    // The luck lies on the squares, so that striking a word from the list changes few puzzles but its own.
    std::vector<double> luck(letters.grid.count() + 1);
    for (double& share : luck) share = 3 * random.fraction();

    std::vector<Placement> placements;
    search.forEachTrace(letters, [&](int word, const Squares& trace) {
        if (trace.size() < 4 || std::ssize(trace) > plan.longestWord) return;
        const Square furthest = std::ranges::max(trace, {}, plan.along);
        double gathered = 0;
        for (const Square square : trace) gathered += luck[letters.grid.numberOf(square)];
        const double merit = static_cast<double>(trace.size()) + std::fmod(gathered, 3);
        placements.push_back({word, trace, furthest.*plan.along, merit});
    });
    return placements;
}

std::optional<Draft> bestEndingWith(const Placement& next, const Frontier& frontier, Grid grid) {
    const Draft* best = nullptr;
    for (const Square square : next.squares) {
        const auto& draft = frontier[grid.numberOf(square)];
        if (draft && (!best || draft->merit > best->merit) && draft->allows(next)) best = &*draft;
    }
    return best ? std::optional(best->with(next)) : std::nullopt;
}

void keepBetter(std::optional<Draft>& kept, const Draft& draft) {
    if (!kept || draft.merit > kept->merit) kept = draft;
}

/// The drafts that are one word longer and still short of the far edge.
Frontier advanced(const Frontier& frontier, const std::vector<Placement>& placements, Grid grid,
                  int farEdge) {
    Frontier next(frontier.size());
    for (const Placement& placement : placements) {
        if (placement.reach == farEdge) continue;
        const auto draft = bestEndingWith(placement, frontier, grid);
        if (!draft) continue;
        for (const Square square : placement.squares) {
            for (const Square beside : allSquaresTouching(grid, square)) {
                if (std::ranges::count(placement.squares, beside) > 0) continue;
                keepBetter(next[grid.numberOf(beside)], *draft);
            }
        }
    }
    return next;
}

}  // namespace

std::optional<Chain> findChain(const WordSearch& search, const LetterGrid& letters, const ChainPlan& plan,
                               Random& random) {
    const Grid grid = letters.grid;
    const int farEdge = grid.squareAt(grid.count()).*plan.along;
    const auto placements = placementsOn(search, letters, plan, random);

    Frontier frontier(grid.count() + 1);
    for (int number = 1; number <= grid.count(); ++number) {
        if (grid.squareAt(number).*plan.along == 1) frontier[number].emplace();
    }
    for (int word = 1; word < plan.words; ++word) frontier = advanced(frontier, placements, grid, farEdge);

    std::optional<Draft> best;
    for (const Placement& last : placements) {
        if (last.reach != farEdge) continue;
        if (const auto draft = bestEndingWith(last, frontier, grid)) keepBetter(best, *draft);
    }
    if (!best) return std::nullopt;

    Chain chain;
    for (const Placement* placement : best->words) chain.push_back(placement->squares);
    return chain;
}

}  // namespace glyphspin::puzzlegen
