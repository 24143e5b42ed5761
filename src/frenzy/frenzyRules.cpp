/*
 * Judges traced words, chooses hints and compares records with puzzles, without changing either.
 * checkWord only returns a verdict and leaves the recording to its caller. chooseHint settles the
 * length and lets returnHintInfo settle the answer.
 */
#include "frenzy/frenzyRules.h"

#include <algorithm>

#include "board/readings.h"
#include "platform/random.h"
#include "state/arrayUtils.h"

namespace glyphspin {

WordCheck checkWord(const std::string& traced, const FrenzyPuzzle& puzzle, const FrenzyRecord& game,
                    const std::function<bool(const std::string&)>& inDictionary) {
    const int length = static_cast<int>(traced.size());
    if (length < frenzyLengths.front()) return {Verdict::TooShort, traced};

    const Readings readings(traced, [&](const std::string& reading) {
        return inDictionary(reading) || puzzle.isAnswer(reading);
    });
    const std::optional<std::string> word = readings.made();
    if (!word) return {Verdict::NotAWord, traced};

    // Bonus words have no slots to run out of, so they count as two, which is what a Double needs.
    // With a single slot left, a word that reads both ways is accepted as a Single.
    const int slots = length >= bonusWordLength ? 2 : game.frenzySlotsOpen(length);
    if (slots == 0) return {Verdict::NoSlot, *word};
    if (game.frenzyWordAlreadyUsed(*word)) return {Verdict::AlreadyMade, *word};
    return {slots >= 2 && readings.isDouble() ? Verdict::Double : Verdict::Single, *word};
}

std::optional<HintInfo> chooseHint(const FrenzyPuzzle& puzzle, const FrenzyRecord& game, Random& random) {
    // Each order holds all four lengths, so the draw only changes which is tried first.
    constexpr std::array<std::array<int, 4>, 3> orders{{{6, 5, 4, 3}, {4, 3, 5, 6}, {5, 3, 6, 4}}};
    for (const int length : random.pick(orders)) {
        if (game.frenzySlotsOpen(length) == 0) continue;
        if (auto hint = returnHintInfo(length, puzzle, game.returnFrenzyWordsMadeThisLength(length), random))
            return hint;
    }
    return std::nullopt;
}

std::optional<std::string> magicWordOf(const FrenzyPuzzle& puzzle, const std::string& word) {
    return Readings(word, [&](const std::string& reading) { return contains(puzzle.magicWords, reading); })
        .made();
}

int magicWordsFound(const FrenzyPuzzle& puzzle, const FrenzyRecord& game) {
    return static_cast<int>(std::ranges::count_if(
        puzzle.magicWords, [&](const std::string& word) { return game.frenzyWordAlreadyUsed(word); }));
}

// Compares squares as well as spelling, so a word found elsewhere on the grid does not count. A
// record without words passes.
bool wasPlayedOn(const FrenzyRecord& game, const FrenzyPuzzle& puzzle) {
    return std::ranges::all_of(
        game.words, [&](const PlacedWord& made) { return puzzle.letters.spells(made.squares, made.word); });
}

}  // namespace glyphspin
