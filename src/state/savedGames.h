#pragma once

#include <string>
#include <variant>
#include <vector>

#include "state/collections.h"
#include "state/gameRecords.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// One player's share of a saved game.
template <class Record>
struct PlayerSave {
    PlayerId pid = PlayerId::P1;
    std::string pname;
    Record game;
    /// The whole seconds on the score panel's clock: left in a timed board game, spent in the Frenzy modes.
    int clocksecs = 0;

    friend bool operator==(const PlayerSave&, const PlayerSave&) = default;
};

using MPPlayerSave = PlayerSave<BoardGameRecord>;
using ChallengePlayerSave = PlayerSave<ChallengeRecord>;
using FinderPlayerSave = PlayerSave<FinderRecord>;
using FrenzyPlayerSave = PlayerSave<FrenzyRecord>;

/// A board game in progress. With two players the third seat is left as it starts.
struct MPGameSave {
    CardOrder cardarray{};
    /// Whose turn has just begun.
    PlayerId currplayer = PlayerId::P1;
    PerPlayer<MPPlayerSave> players;
    /// Every player's groups of chips.
    PerPlayer<std::vector<Squares>> ownerarray;

    friend bool operator==(const MPGameSave&, const MPGameSave&) = default;
};

struct ChallengeGameSave {
    PuzzleFile puzzle;
    ChallengePlayerSave playerarray;

    friend bool operator==(const ChallengeGameSave&, const ChallengeGameSave&) = default;
};

/// A game of Frenzy or of Word Skelby Frenzy.
struct FrenzyGameSave {
    PuzzleFile puzzle;
    FrenzyPlayerSave playerarray;

    friend bool operator==(const FrenzyGameSave&, const FrenzyGameSave&) = default;
};

/// Where a Finder round's timer stands.
struct FinderTimerInfo {
    int clocksecs = 0;
    int currmultiple = highestMultiplier;
    /// How much of the multiplier's step has passed, from 0 to 1.
    double timerpercent = 0;

    friend bool operator==(const FinderTimerInfo&, const FinderTimerInfo&) = default;
};

struct FinderGameSave {
    PuzzleFile puzzle;
    FinderPlayerSave playerarray;
    FinderRound roundnum = FinderRound::R1;
    /// Saved by the round's last answer: play resumes in the next round, with a fresh timer.
    bool roundjustended = false;
    FinderTimerInfo timer;

    FinderRound roundToResume() const { return roundjustended ? nextRound(roundnum) : roundnum; }

    friend bool operator==(const FinderGameSave&, const FinderGameSave&) = default;
};

using SavedGame = std::variant<MPGameSave, ChallengeGameSave, FinderGameSave, FrenzyGameSave>;

/// The lines that a resume prompt shows.
std::vector<std::string> describeSavedGame(const SavedGame& game, GameMode mode);

}  // namespace glyphspin
