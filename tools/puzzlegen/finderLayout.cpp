#include "puzzlegen/finderLayout.h"

#include <algorithm>
#include <cstdlib>

#include "puzzlegen/letters.h"
#include "puzzlegen/wordSearch.h"
#include "state/arrayUtils.h"

namespace glyphspin::puzzlegen {
namespace {

constexpr int mostAttempts = 20'000;
constexpr char blank = ' ';

/// The edges or corners that a trace must touch. An answer is laid from the first of them to the last.
using Goals = std::vector<Squares>;

Squares edgeFrom(Square corner, Direction along, Grid grid) {
    Squares edge;
    for (Square square = corner; grid.contains(square); square = step(square, along)) edge.push_back(square);
    return edge;
}

Goals goalsOf(AnswerDirection direction, Grid grid) {
    const Squares left = edgeFrom({1, 1}, Direction::Down, grid);
    const Squares right = edgeFrom({1, grid.width}, Direction::Down, grid);
    const Squares top = edgeFrom({1, 1}, Direction::Right, grid);
    const Squares bottom = edgeFrom({grid.height, 1}, Direction::Right, grid);
    switch (direction) {
        case AnswerDirection::LeftRight: return {left, right};
        case AnswerDirection::RightLeft: return {right, left};
        case AnswerDirection::TopBottom: return {top, bottom};
        case AnswerDirection::BottomTop: return {bottom, top};
        case AnswerDirection::FourCorners: break;
    }
    return {{top.front()}, {top.back()}, {bottom.front()}, {bottom.back()}};
}

bool touchesAll(const Squares& trace, const Goals& goals) {
    return std::ranges::all_of(
        goals, [&](const Squares& goal) { return std::ranges::find_first_of(trace, goal) != trace.end(); });
}

bool isWithinSteps(Square from, const Squares& goal, int steps) {
    return std::ranges::any_of(goal, [&](Square to) {
        return std::abs(to.row - from.row) <= steps && std::abs(to.col - from.col) <= steps;
    });
}

/// Whether going on to `next` would cut across an earlier diagonal step. Such knots are hard to see.
bool crossesItself(const Squares& trace, Square next) {
    if (trace.empty() || trace.back().row == next.row || trace.back().col == next.col) return false;
    const Square a{trace.back().row, next.col};
    const Square b{next.row, trace.back().col};
    const auto isStepAcross = [&](Square from, Square to) {
        return (from == a && to == b) || (from == b && to == a);
    };
    return std::ranges::adjacent_find(trace, isStepAcross) != trace.end();
}

/// Looks for a random way to lay one word over blank squares and those that already hold the right letter.
struct PathSearch {
    const LetterGrid& letters;
    const std::string& word;
    const Goals& goals;
    Random& random;
    Squares path{};

    /// Completes `path`, with its next letter on one of the candidates.
    bool continueOn(Squares candidates) {
        const char letter = word[path.size()];
        const int stepsLeft = static_cast<int>(word.size() - path.size()) - 1;
        std::erase_if(candidates, [&](Square square) {
            return (letters.at(square) != blank && letters.at(square) != letter) ||
                   std::ranges::count(path, square) > 0 || crossesItself(path, square) ||
                   !isWithinSteps(square, goals.back(), stepsLeft);
        });
        random.shuffle(candidates);
        // Sharing a square leaves more room for the words to come.
        std::ranges::stable_partition(candidates,
                                      [&](Square square) { return letters.at(square) == letter; });

        for (const Square square : candidates) {
            path.push_back(square);
            if (stepsLeft == 0 ? touchesAll(path, goals)
                               : continueOn(allSquaresTouching(letters.grid, square))) {
                return true;
            }
            path.pop_back();
        }
        return false;
    }
};

bool place(FinderAnswer& answer, LetterGrid& letters, Random& random) {
    Goals goals = goalsOf(answer.direction, letters.grid);
    if (answer.direction == AnswerDirection::FourCorners) random.shuffle(goals);
    PathSearch search{letters, answer.word, goals, random};
    if (!search.continueOn(goals.front())) return false;

    answer.squares = search.path;
    for (std::size_t i = 0; i < answer.word.size(); ++i) letters.at(answer.squares[i]) = answer.word[i];
    return true;
}

std::vector<AnswerDirection> pickDirections(FinderRound round, std::size_t count, Random& random) {
    using enum AnswerDirection;
    if (round == FinderRound::R1) {
        std::vector directions{LeftRight, RightLeft, TopBottom, BottomTop};
        random.shuffle(directions);
        return directions;
    }
    // The panels of round 2 exchange answers but keep their arrows, so all its answers run the same way.
    return std::vector(
        count, round == FinderRound::R2 ? random.pick(std::array{TopBottom, BottomTop}) : FourCorners);
}

/// Whether the answers run the ways that `pickDirections` gives the round.
bool hasDirectionsOf(FinderRound round, const std::vector<FinderAnswer>& answers) {
    using enum AnswerDirection;
    if (round == FinderRound::R1) {
        return std::ranges::is_permutation(answers, std::array{LeftRight, RightLeft, TopBottom, BottomTop},
                                           {}, &FinderAnswer::direction);
    }
    const auto allRun = [&](AnswerDirection direction) {
        return std::ranges::all_of(answers,
                                   [&](const FinderAnswer& answer) { return answer.direction == direction; });
    };
    return round == FinderRound::R2 ? allRun(TopBottom) || allRun(BottomTop) : allRun(FourCorners);
}

/// Whether the answer's squares spell it as `place` lays a word: touching, each once and without a knot, from
/// its first goal to its last, and touching every goal on the way. The corners come in any order.
bool isLaidOut(const FinderAnswer& answer, const LetterGrid& letters) {
    const Squares& path = answer.squares;
    if (path.empty() || letters.wordOn(path) != answer.word) return false;
    for (auto next = path.begin() + 1; next != path.end(); ++next) {
        const Squares before(path.begin(), next);
        if (!twoTouching(before.back(), *next) || contains(before, *next) || crossesItself(before, *next))
            return false;
    }
    const Goals goals = goalsOf(answer.direction, letters.grid);
    const auto isOnGoal = [&](Square square) {
        return std::ranges::any_of(goals, [&](const Squares& goal) { return contains(goal, square); });
    };
    const bool ends = answer.direction == AnswerDirection::FourCorners
                          ? isOnGoal(path.front()) && isOnGoal(path.back())
                          : contains(goals.front(), path.front()) && contains(goals.back(), path.back());
    return ends && touchesAll(path, goals);
}

std::optional<FinderRoundData> tryLayout(FinderRound round, const Words& words, Random& random) {
    const Grid grid = finderGrid(round);
    FinderRoundData data{.letters = {grid, std::string(grid.count(), blank)}};
    const auto directions = pickDirections(round, words.size(), random);
    for (std::size_t i = 0; i < words.size(); ++i) {
        data.answers.push_back({.word = words[i], .direction = directions[i]});
        if (!place(data.answers.back(), data.letters, random)) return std::nullopt;
    }
    for (char& letter : data.letters.letters) {
        if (letter == blank) letter = randomLetter(random);
    }
    return data;
}

/// Whether every way to spell an answer meets its rule, so that a player who knows the word is never refused.
bool isFair(const FinderRoundData& data, const WordSearch& answers) {
    bool fair = true;
    answers.forEachTrace(data.letters, [&](int index, const Squares& trace) {
        fair = fair && touchesAll(trace, goalsOf(data.answers[index].direction, data.letters.grid));
    });
    return fair;
}

/// What a round must be besides laid out.
bool passes(const Workshop& workshop, const FinderRoundData& data, const WordSearch& answers) {
    return isFair(data, answers) && workshop.isDecent(data.letters);
}

}  // namespace

std::optional<FinderRoundData> layOutFinderRound(const Workshop& workshop, FinderRound round,
                                                 const Words& words, Random& random) {
    const WordSearch answers(words);
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        auto data = tryLayout(round, words, random);
        if (data && passes(workshop, *data, answers)) return data;
    }
    return std::nullopt;
}

bool isSoundFinderRound(const Workshop& workshop, FinderRound round, const FinderRoundData& data) {
    Words words;
    for (const FinderAnswer& answer : data.answers) words.push_back(answer.word);
    const auto isLaidOutHere = [&](const FinderAnswer& answer) { return isLaidOut(answer, data.letters); };
    return hasDirectionsOf(round, data.answers) && std::ranges::all_of(data.answers, isLaidOutHere) &&
           passes(workshop, data, WordSearch(words));
}

}  // namespace glyphspin::puzzlegen
