#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "finder/xml_finder.h"
#include "state/gameRecords.h"

namespace glyphspin {

/// What the hint numbered `hint`, from 1, shows of a word: its letters, with '_' for the hidden ones. Four
/// patterns take turns, and each replaces the one before.
std::string hintMask(std::string_view word, int hint);

/// Whether a trace joins the edges or corners that the answer asks for, or runs between its own two ends.
bool meetsDirectionRule(const FinderAnswer& answer, Grid grid, const Squares& trace);

/// One answer of a round, and all that has happened to it.
struct AnswerSlot {
    FinderAnswer answer;
    /// The word that filled the slot, which in round 2 need not be its answer. Empty while it is open.
    std::string found;
    /// The hint that the answer shows, from 1; 0 before the first.
    int lastHintNum = 0;
    /// The hints that this slot is charged for.
    int numHints = 0;
    int bonusX = highestMultiplier;
    int ttlPoints = 0;

    bool answered() const { return !found.empty(); }
    /// What the player knows of the word, with '_' for every other letter.
    std::string shown() const;
};

struct TraceVerdict {
    enum class Kind { NoAnswer, Accepted, AlreadyFound, MissesEdges, MissesCorners };

    Kind kind = Kind::NoAnswer;
    /// The reading that counts, when the trace is accepted.
    std::string word;
};

/// The rules of one Finder round. Slots are numbered from 1, like the pages that show them. In round 2 they
/// fill from the first in the order found, and an answer takes its hint and its multiplier along.
class AnswerSlots {
public:
    using WordTest = std::function<bool(const std::string&)>;

    AnswerSlots(const FinderPuzzle& puzzle, FinderRound round);

    FinderRound round() const { return round_; }
    const LetterGrid& letters() const { return letters_; }
    int count() const { return static_cast<int>(slots_.size()); }
    const AnswerSlot& operator[](int number) const { return slots_.at(number - 1); }

    int longestAnswerThisRound() const;
    bool checkAllCluesAnswered() const { return !nextOpen(1); }
    /// The first open slot from this one on, going round to the first after the last.
    std::optional<int> nextOpen(int from) const;

    /// In round 2 any word that `isListed` and that joins top and bottom counts as well, if it is as long as
    /// one of the answers.
    TraceVerdict checkIfAnswer(const Squares& trace, const WordTest& isListed) const;
    /// Fills a slot with a word that was accepted, and scores it.
    FinderAnswerRecord accept(const PlacedWord& made, int pointsPerLetter);
    /// Fills a slot again from a saved game. False when this round could not have given the answer.
    [[nodiscard]] bool restore(const FinderAnswerRecord& saved);

    /// The timer's multiplier, which every open slot takes less its hints.
    void changeMultiplier(int multiplier);
    void takeHint(int number);

private:
    std::optional<int> slotOf(std::string_view word) const;
    bool isAnswerThisLength(std::size_t letters) const;
    TraceVerdict acceptedUnlessFound(const std::string& word) const;
    /// Returns the slot's number.
    int fill(const std::string& word);

    FinderRound round_;
    LetterGrid letters_;
    std::vector<AnswerSlot> slots_;
};

}  // namespace glyphspin
