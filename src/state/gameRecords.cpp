/*
 * Works out scores and progress for the one-player modes from lists of words or answers. Challenge
 * and Finder also carry a running total that is added to during play, not summed from the list.
 * Frenzy derives its open slots, bonus words and grid share from the word list each time, so
 * recording a word updates them all.
 */
#include "state/gameRecords.h"

#include <algorithm>

#include "state/arrayUtils.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

// Both bounds are inclusive, and matches keep their order.
std::vector<std::string> wordsOfLengths(const std::vector<PlacedWord>& words, std::size_t shortest,
                                        std::size_t longest) {
    std::vector<std::string> found;
    for (const PlacedWord& placed : words) {
        if (placed.word.size() >= shortest && placed.word.size() <= longest) found.push_back(placed.word);
    }
    return found;
}

}  // namespace

std::string returnBonusMessage(ChallengeStage stage, int numWords) {
    if (stage == ChallengeStage::Over) return "";
    if (numWords >= mostWordsWithBonus) return "No Bonus Left!";
    // In the first stage one further word is counted: 3 words made ask for the bonus of 4, but in
    // the second stage for that of 3.
    const int fewestWords = stage == ChallengeStage::LeftRight ? numWords + 1 : numWords;
    return fewestWords <= 1 ? "won't happen" : "up to " + addCommas(returnChallengeBonus(fewestWords));
}

int ChallengeRecord::addChallengeBonusAfterFinalWord() {
    const int bonus = returnChallengeBonus(numWords());
    ttlPoints += bonus;
    return bonus;
}

// The bonus is worked out afresh, but the total holds it only once
// `addChallengeBonusAfterFinalWord` has run.
ChallengeResults ChallengeRecord::returnChallengeResults() const {
    return {numWords(), returnChallengeBonus(numWords()), ttlPoints};
}

int FinderRecord::recordFinderAnswer(FinderAnswerRecord answer) {
    ttlPoints += answer.points;
    answers.push_back(std::move(answer));
    return ttlPoints;
}

std::vector<FinderAnswerRecord> FinderRecord::answersOf(FinderRound round) const {
    std::vector<FinderAnswerRecord> found = answers;
    std::erase_if(found, [&](const FinderAnswerRecord& answer) { return answer.round != round; });
    return found;
}

int FinderRecord::returnRoundPoints(FinderRound round) const {
    int points = 0;
    for (const FinderAnswerRecord& answer : answersOf(round)) points += answer.points;
    return points;
}

FinderSummary FinderRecord::returnSummaryData() const {
    // The running total matches the sum of the rounds as long as answers enter through
    // `recordFinderAnswer`.
    FinderSummary summary{.total = ttlPoints};
    for (const FinderRound round : allFinderRounds) summary.roundPoints[round] = returnRoundPoints(round);
    return summary;
}

FrenzyWordResult FrenzyRecord::recordFrenzyWordAndPositions(const std::string& word, const Squares& squares,
                                                            bool isDouble) {
    // Taken before the word is added, so that only the word that reaches 100 reports a filled
    // grid, not those after it.
    const int before = gridPct();
    words.push_back({word, squares});
    if (isDouble) {
        words.push_back({reverseString(word), Squares(squares.rbegin(), squares.rend())});
        ++doubleWords;
    }
    const int after = gridPct();
    return {after, before < 100 && after == 100};
}

int FrenzyRecord::frenzySlotsOpen(int length) const {
    // A double can overshoot: with 4 of the 5 three-letter slots taken it makes 6 words. Without
    // the floor of 0, `isFrenzyGameOver` would compare -1 with 0 and not see the length as full.
    return std::max(
        0, frenzyQuantity(length) - static_cast<int>(returnFrenzyWordsMadeThisLength(length).size()));
}

bool FrenzyRecord::frenzyWordAlreadyUsed(std::string_view word) const {
    const std::string reverse = reverseString(word);
    return std::ranges::any_of(
        words, [&](const PlacedWord& made) { return made.word == word || made.word == reverse; });
}

bool FrenzyRecord::isFrenzyGameOver() const {
    return std::ranges::all_of(frenzyLengths, [&](int length) { return frenzySlotsOpen(length) == 0; });
}

std::vector<std::string> FrenzyRecord::returnFrenzyWordsMadeThisLength(int length) const {
    return wordsOfLengths(words, length, length);
}

std::vector<std::string> FrenzyRecord::bonusWords() const {
    return wordsOfLengths(words, frenzyLengths.back() + 1, std::string::npos);
}

Squares FrenzyRecord::squaresUsed() const {
    Squares used;
    for (const PlacedWord& placed : words) used = combineArraysNoDupes(used, placed.squares);
    return used;
}

int FrenzyRecord::gridPct() const {
    // The division rounds down, so 35 of 36 squares give 97 and only a full grid gives 100.
    return 100 * static_cast<int>(squaresUsed().size()) / frenzyGrid.count();
}

}  // namespace glyphspin
