#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/challengePoints.h"
#include "state/gameTypes.h"
#include "state/grid.h"

namespace glyphspin {

struct PlacedWord {
    std::string word;
    Squares squares;

    friend bool operator==(const PlacedWord&, const PlacedWord&) = default;
};

/// What one seat has done in a board game.
struct BoardGameRecord {
    std::vector<PlacedWord> words;
    /// The squares that the player owns.
    int numLetters = 0;

    int numTurns() const { return static_cast<int>(words.size()); }

    friend bool operator==(const BoardGameRecord&, const BoardGameRecord&) = default;
};

/// The best bonus that can still be won after this many words.
std::string returnBonusMessage(ChallengeStage stage, int numWords);

struct ChallengeWord {
    std::string word;
    Squares squares;
    int points = 0;
    /// The stage that it was made in.
    ChallengeStage stage = ChallengeStage::LeftRight;

    friend bool operator==(const ChallengeWord&, const ChallengeWord&) = default;
};

struct ChallengeResults {
    int numWords = 0;
    int bonus = 0;
    int total = 0;
};

struct ChallengeRecord {
    std::vector<ChallengeWord> words;
    bool isTopBottomStage = false;
    /// The words' points; the bonus joins them only after the final word.
    int ttlPoints = 0;

    int numWords() const { return static_cast<int>(words.size()); }
    ChallengeStage stage() const {
        return isTopBottomStage ? ChallengeStage::TopBottom : ChallengeStage::LeftRight;
    }

    /// Call once. Returns the bonus.
    int addChallengeBonusAfterFinalWord();
    ChallengeResults returnChallengeResults() const;

    friend bool operator==(const ChallengeRecord&, const ChallengeRecord&) = default;
};

/// A Finder round starts with this multiplier.
inline constexpr int highestMultiplier = 5;

struct FinderAnswerRecord {
    /// The number of its panel in the round, from 1.
    int answerNumber = 1;
    std::string word;
    int points = 0;
    int multiplier = 1;
    FinderRound round = FinderRound::R1;
    Squares squares;

    friend bool operator==(const FinderAnswerRecord&, const FinderAnswerRecord&) = default;
};

struct FinderSummary {
    PerRound<int> roundPoints;
    int total = 0;
};

/// All three rounds of a Finder game.
struct FinderRecord {
    std::vector<FinderAnswerRecord> answers;
    int ttlPoints = 0;
    int hints = 0;

    /// Returns the new total.
    int recordFinderAnswer(FinderAnswerRecord answer);
    /// In the order found.
    std::vector<FinderAnswerRecord> answersOf(FinderRound round) const;
    int returnRoundPoints(FinderRound round) const;
    FinderSummary returnSummaryData() const;

    friend bool operator==(const FinderRecord&, const FinderRecord&) = default;
};

/// The word lengths that have slots in the Frenzy modes. Longer words are bonus words.
inline constexpr std::array frenzyLengths{3, 4, 5, 6};
inline constexpr int frenzySlotCount = 14;

/// The slots for words of a length: 5, 4, 3 and 2, and none for any other.
constexpr int frenzyQuantity(int length) {
    return length >= frenzyLengths.front() && length <= frenzyLengths.back() ? 8 - length : 0;
}

struct FrenzyWordResult {
    int gridPct = 0;
    /// This word used the grid's last unused squares, which the screen greets with `Sound::togametrans`.
    bool filledGrid = false;
};

/// A game of Frenzy or of Word Skelby Frenzy.
struct FrenzyRecord {
    /// In the order made; a double adds its reverse as a word of its own.
    std::vector<PlacedWord> words;
    int doubleWords = 0;
    int hints = 0;

    /// `word` is the reading that is a word.
    [[nodiscard]] FrenzyWordResult recordFrenzyWordAndPositions(const std::string& word,
                                                                const Squares& squares, bool isDouble);

    int frenzySlotsOpen(int length) const;
    /// Whether the word or its reverse was made before.
    bool frenzyWordAlreadyUsed(std::string_view word) const;
    /// Whether every slot is filled. Bonus words never count.
    bool isFrenzyGameOver() const;

    int returnFrenzyNumAnswers() const { return static_cast<int>(words.size()); }
    std::vector<std::string> returnFrenzyWordsMadeThisLength(int length) const;
    std::vector<std::string> bonusWords() const;
    int longBonusWords() const { return static_cast<int>(bonusWords().size()); }

    /// Every square of every word, once.
    Squares squaresUsed() const;
    /// The share of the grid that the words use, in whole per cent.
    int gridPct() const;

    friend bool operator==(const FrenzyRecord&, const FrenzyRecord&) = default;
};

}  // namespace glyphspin
