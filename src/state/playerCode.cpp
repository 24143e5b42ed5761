/*
 * Keeps one player's progress and passes on to the score panel what it has to show. The operations
 * change the record first and then look the panel up afresh, so a game can be recorded or restored
 * with no panel registered. The clock is the exception: its seconds live in the panel alone, and
 * the record asks for them when it makes a save.
 */
#include "state/playerCode.h"

#include <utility>

#include "state/prefMgr.h"

namespace glyphspin {

std::string PlayerRecord::name() const {
    return preferences_->getPref(pref::playerName(id_));
}

void PlayerRecord::resetNewGame() {
    boardGame = {};
    challenge = {};
    finder = {};
    frenzy = {};
}

void PlayerRecord::resetSameGame() {
    resetNewGame();
    if (PlayerPanel* shown = panel()) shown->resetSameGame();
}

// The board game is left out and stays with each player. The link to the panel moves along with
// the records, so the other player's later changes no longer reach that panel.
void PlayerRecord::transferGameFrom(PlayerRecord& other) {
    challenge = std::exchange(other.challenge, {});
    finder = std::exchange(other.finder, {});
    frenzy = std::exchange(other.frenzy, {});
    panel_ = std::exchange(other.panel_, {});
}

void PlayerRecord::recordMPWordAndPositions(std::string_view word, const Squares& squares, int lettersOwned) {
    boardGame.words.push_back({std::string(word), squares});
    // `lettersOwned` is the new total, not an addition to the old one.
    boardGame.numLetters = lettersOwned;
    if (PlayerPanel* shown = panel()) shown->changeLettersOwned(lettersOwned);
}

MPPlayerSave PlayerRecord::returnGameSaveData(GameMode mode) const {
    return {id_, name(), boardGame, isTimed(mode) ? clockSeconds() : 0};
}

void PlayerRecord::restoreSavedGame(const MPPlayerSave& save, GameMode mode) {
    boardGame = save.game;
    PlayerPanel* shown = panel();
    if (!shown) return;
    // A timed game's seconds have no place in the record, so the panel must be registered before
    // the restore for the clock to be set.
    if (isTimed(mode)) {
        shown->setSavedPlayerSeconds(save.clocksecs);
    } else {
        shown->changeLettersOwned(boardGame.numLetters);
    }
}

ChallengeWordResult PlayerRecord::recordChallengeWordAndPositions(std::string_view word,
                                                                  const Squares& squares,
                                                                  ChallengeStage stage,
                                                                  bool isTopBottomStage) {
    const int points = returnChallengeWordPointe(word);
    challenge.words.push_back({std::string(word), squares, points, stage});
    challenge.ttlPoints += points;
    challenge.isTopBottomStage = isTopBottomStage;
    if (PlayerPanel* shown = panel()) shown->changeTotalPoints(challenge.ttlPoints);
    // The word is already in the list, so the count and the bonus message include it. With 12
    // points before and a word worth 5, the result holds 5 and 17.
    return {points, challenge.ttlPoints, challenge.numWords(),
            returnBonusMessage(stage, challenge.numWords())};
}

void PlayerRecord::restoreSavedChallengeGame(const ChallengePlayerSave& save) {
    challenge = save.game;
    if (PlayerPanel* shown = panel()) {
        // During play the word count goes back to the caller in the result; after a restore there
        // is no such result, so the panel is told here.
        shown->changeChallengeWords(challenge.numWords());
        shown->changeTotalPoints(challenge.ttlPoints);
    }
}

void PlayerRecord::restoreSavedFinderGame(const FinderPlayerSave& save) {
    finder = save.game;
    if (PlayerPanel* shown = panel()) shown->changeTotalPoints(finder.ttlPoints);
}

void PlayerRecord::restoreSavedFrenzyGame(const FrenzyPlayerSave& save) {
    frenzy = save.game;
    if (PlayerPanel* shown = panel()) shown->setSavedPlayerSeconds(save.clocksecs);
}

PlayerPanel* PlayerRecord::panel() const {
    // The panel itself owns the shared pointer that this weak one watches, so the lock fails once
    // the panel is destroyed. A shared pointer held here would outlive the panel and lead to a
    // dead object.
    const auto registered = panel_.lock();
    return registered ? *registered : nullptr;
}

int PlayerRecord::clockSeconds() const {
    const PlayerPanel* shown = panel();
    return shown ? shown->returnPlayerSeconds() : 0;
}

}  // namespace glyphspin
