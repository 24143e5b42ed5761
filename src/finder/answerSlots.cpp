/*
 * Judges traced words against one round's answers and keeps what each slot has earned. A trace
 * goes through `checkIfAnswer` first, and only an accepted word may go on to `accept`, which
 * relies on that check to find a slot. `restore` sends saved answers through the same check. Hints
 * and the timer lower a slot's multiplier while it is open, and filling the slot fixes it for the
 * score.
 */
#include "finder/answerSlots.h"

#include <algorithm>

#include "board/edges.h"
#include "board/readings.h"
#include "state/arrayUtils.h"

namespace glyphspin {
namespace {

using Patterns = std::array<std::string_view, 4>;

/// An X for every letter shown, for words of 6 to 12 letters.
constexpr std::array<Patterns, 7> revealPatterns{{
    {"XX____", "X_X_X_", "X_XX__", "XXXX_X"},
    {"XX_____", "X_X_X__", "X_XX__X", "XXXXX_X"},
    {"XXX_____", "X_X_X_X_", "X_XX_X_X", "XXXXXX_X"},
    {"XXX______", "X_X_X_X__", "X_XXXX__X", "XXXXXXX_X"},
    {"XX_XX_____", "X_X_X_XX__", "X_XX_XXXX_", "XXXXXXXX_X"},
    {"XX_XX_X____", "X_X_X_X___X", "X_XX_XXX_XX", "XXXXXXXXX_X"},
    {"XX_XX_X_____", "X_X_X_XX___X", "X_XX_XXXX_XX", "XXXXXXXXXX_X"},
}};

/// Those of the nearest length that has any.
const Patterns& patternsFor(std::size_t letters) {
    // The table's rows run from 6 letters upwards, so the clamped length less 6 is the index: 5
    // letters use row 0, and 14 are clamped to 12 and use row 6.
    const std::size_t shortest = revealPatterns.front()[0].size();
    return revealPatterns[std::clamp(letters, shortest, revealPatterns.back()[0].size()) - shortest];
}

// Squares are given as row, then column, both from 1. The corners may be touched in any order and
// anywhere along the trace.
bool checkTouchesFourCorners(Grid grid, const Squares& trace) {
    const Squares corners{{1, 1}, {1, grid.width}, {grid.height, 1}, {grid.height, grid.width}};
    return std::ranges::all_of(corners, [&](Square corner) { return contains(trace, corner); });
}

/// The count of hints stays where it is.
void swapEssentialData(AnswerSlot& first, AnswerSlot& second) {
    // The second swap undoes the first for `numHints` alone, while the answer, its shown hint and
    // its multiplier change places.
    std::swap(first, second);
    std::swap(first.numHints, second.numHints);
}

}  // namespace

// For "PLANET" hint 1 gives "PL____" and hint 2 "P_A_E_"; hint 5 comes round to the first pattern
// again. Where the word is longer than its pattern, the letters beyond the pattern's end stay
// hidden.
std::string hintMask(std::string_view word, int hint) {
    const Patterns& patterns = patternsFor(word.size());
    const std::string_view pattern = patterns[(hint - 1) % patterns.size()];
    std::string mask(word.size(), '_');
    for (std::size_t i = 0; i < std::min(word.size(), pattern.size()); ++i) {
        if (pattern[i] == 'X') mask[i] = word[i];
    }
    return mask;
}

// The trace must not be empty, since its ends are read; `checkIfAnswer` has turned away anything
// under two squares by then. Running between the answer's own ends counts only in the stored
// order, but a trace that fails this can still pass by joining the edges.
bool meetsDirectionRule(const FinderAnswer& answer, Grid grid, const Squares& trace) {
    using enum AnswerDirection;
    if (answer.direction == FourCorners) return checkTouchesFourCorners(grid, trace);
    if (trace.front() == answer.squares.front() && trace.back() == answer.squares.back()) return true;
    const bool across = answer.direction == LeftRight || answer.direction == RightLeft;
    return across ? joinsLeftRight(grid, trace) : joinsTopBottom(grid, trace);
}

// The found word comes before any hint, because in round 2 it may differ from the answer the hint
// belongs to.
std::string AnswerSlot::shown() const {
    if (answered()) return found;
    return lastHintNum > 0 ? hintMask(answer.word, lastHintNum) : std::string(answer.word.size(), '_');
}

AnswerSlots::AnswerSlots(const FinderPuzzle& puzzle, FinderRound round)
    : round_(round), letters_(puzzle[round].letters) {
    for (const FinderAnswer& answer : puzzle[round].answers) slots_.push_back({answer});
}

int AnswerSlots::longestAnswerThisRound() const {
    std::size_t longest = 0;
    for (const AnswerSlot& slot : slots_) longest = std::max(longest, slot.answer.word.size());
    return static_cast<int>(longest);
}

// The slot asked about is tried first: from 3 of three slots the order is 3, 1, 2. With no slots
// the loop never runs, so there is no division by zero.
std::optional<int> AnswerSlots::nextOpen(int from) const {
    for (int i = 0; i < count(); ++i) {
        const int index = (from - 1 + i) % count();
        if (!slots_[index].answered()) return index + 1;
    }
    return std::nullopt;
}

// The round's own answers are tried before the word list. One that breaks its direction rule is
// reported as a miss and does not get a second chance as a listed word, even in round 2.
TraceVerdict AnswerSlots::checkIfAnswer(const Squares& trace, const WordTest& isListed) const {
    using enum TraceVerdict::Kind;
    if (trace.size() < 2 || !isAnswerThisLength(trace.size())) return {};
    const std::string traced = letters_.wordOn(trace);

    const auto isAnswer = [this](const std::string& word) { return slotOf(word).has_value(); };
    if (const auto word = Readings(traced, isAnswer).made()) {
        const FinderAnswer& answer = (*this)[*slotOf(*word)].answer;
        if (meetsDirectionRule(answer, letters_.grid, trace)) return acceptedUnlessFound(*word);
        return {answer.direction == AnswerDirection::FourCorners ? MissesCorners : MissesEdges};
    }

    if (round_ != FinderRound::R2 || !joinsTopBottom(letters_.grid, trace)) return {};
    const auto listed = Readings(traced, isListed).made();
    return listed ? acceptedUnlessFound(*listed) : TraceVerdict{};
}

// The slot is filled before it is scored, because filling may bring another multiplier into it.
// Six letters at 10 points and a multiplier of 3 earn 180, or 360 in round 3.
FinderAnswerRecord AnswerSlots::accept(const PlacedWord& made, int pointsPerLetter) {
    const int number = fill(made.word);
    AnswerSlot& slot = slots_[number - 1];
    const int perLetter = round_ == FinderRound::R3 ? 2 * pointsPerLetter : pointsPerLetter;
    slot.ttlPoints = perLetter * static_cast<int>(made.word.size()) * slot.bonusX;
    return {number, made.word, slot.ttlPoints, slot.bonusX, round_, made.squares};
}

// Squares are checked against the grid before letters are read from them, and a full round is
// refused because `fill` needs an open slot in round 2. The saved word serves as the whole word
// list, so no dictionary is needed here.
bool AnswerSlots::restore(const FinderAnswerRecord& saved) {
    const auto onGrid = [this](Square square) { return letters_.grid.contains(square); };
    if (checkAllCluesAnswered() || !std::ranges::all_of(saved.squares, onGrid)) return false;
    const TraceVerdict verdict =
        checkIfAnswer(saved.squares, [&](const std::string& word) { return word == saved.word; });
    if (verdict.kind != TraceVerdict::Kind::Accepted || verdict.word != saved.word) return false;

    AnswerSlot& slot = slots_[fill(saved.word) - 1];
    slot.bonusX = std::max(slot.bonusX, saved.multiplier);
    // The saved points are taken as they are, not worked out again.
    slot.ttlPoints = saved.points;
    return true;
}

// With the timer at 4, a slot charged for two hints gets 2, and one charged for five stays at 1.
// Answered slots keep the multiplier they were scored with.
void AnswerSlots::changeMultiplier(int multiplier) {
    for (AnswerSlot& slot : slots_) {
        if (!slot.answered()) slot.bonusX = std::max(1, multiplier - slot.numHints);
    }
}

// The charge is made at once and also counted, so that the next `changeMultiplier`, which starts
// afresh from the timer's value, takes it off again.
void AnswerSlots::takeHint(int number) {
    AnswerSlot& slot = slots_.at(number - 1);
    ++slot.lastHintNum;
    ++slot.numHints;
    slot.bonusX = std::max(1, slot.bonusX - 1);
}

std::optional<int> AnswerSlots::slotOf(std::string_view word) const {
    for (int number = 1; number <= count(); ++number) {
        if ((*this)[number].answer.word == word) return number;
    }
    return std::nullopt;
}

bool AnswerSlots::isAnswerThisLength(std::size_t letters) const {
    return std::ranges::any_of(slots_,
                               [&](const AnswerSlot& slot) { return slot.answer.word.size() == letters; });
}

// A word and its reverse count as one find: once "STOP" fills a slot, "POTS" is already found.
TraceVerdict AnswerSlots::acceptedUnlessFound(const std::string& word) const {
    const std::string reverse = reverseString(word);
    const auto holdsIt = [&](const AnswerSlot& slot) { return slot.found == word || slot.found == reverse; };
    if (std::ranges::any_of(slots_, holdsIt)) return {TraceVerdict::Kind::AlreadyFound};
    return {TraceVerdict::Kind::Accepted, word};
}

// Rounds 1 and 3 use the answer's own slot, so the word must be one of their answers. In round 2,
// finding slot 3's answer while slot 1 is open swaps the two, and slot 3 then holds the answer
// still to be found. A listed word that is no answer has no own slot, and an empty optional
// compares below every number, so nothing is swapped.
int AnswerSlots::fill(const std::string& word) {
    const std::optional<int> own = slotOf(word);
    const int number = round_ == FinderRound::R2 ? nextOpen(1).value() : own.value();
    // An answer whose own slot went to another word stays there, and fills this one as that word did.
    if (own > number) swapEssentialData(slots_[*own - 1], slots_[number - 1]);
    slots_[number - 1].found = word;
    return number;
}

}  // namespace glyphspin
