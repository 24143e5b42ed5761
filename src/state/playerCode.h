#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "state/gameRecords.h"
#include "state/savedGames.h"

namespace glyphspin {

class PrefMgr;

/// What a player record tells its score panel. A record lets go of a panel that is destroyed.
class PlayerPanel {
public:
    PlayerPanel() = default;
    virtual ~PlayerPanel() = default;
    PlayerPanel(const PlayerPanel&) = delete;
    PlayerPanel& operator=(const PlayerPanel&) = delete;

    virtual void resetSameGame() = 0;
    virtual void changeLettersOwned(int letters) = 0;
    virtual void changeTotalPoints(int points) = 0;
    /// The number of Challenge words made; 0 leaves the panel as it is.
    virtual void changeChallengeWords(int numWords) = 0;
    /// The whole seconds on the panel's clock; 0 when it has none.
    virtual int returnPlayerSeconds() const = 0;
    /// Puts the clock at these seconds, standing.
    virtual void setSavedPlayerSeconds(int seconds) = 0;

private:
    friend class PlayerRecord;

    std::shared_ptr<PlayerPanel*> self_ = std::make_shared<PlayerPanel*>(this);
};

struct ChallengeWordResult {
    int points = 0;
    int total = 0;
    int numWords = 0;
    std::string bonusMessage;
};

/// What one player has done in the game in progress. The screens work on `finder` and `frenzy` directly;
/// whatever the score panel has to hear of goes through the operations.
class PlayerRecord {
public:
    PlayerRecord(PlayerId id, const PrefMgr& preferences) : id_(id), preferences_(&preferences) {}

    PlayerId id() const { return id_; }
    /// Always the name that the preferences hold now.
    std::string name() const;

    void registerScorePanel(PlayerPanel& panel) { panel_ = panel.self_; }

    /// Forgets the game.
    void resetNewGame();
    /// Forgets the game, and has the panel start over too.
    void resetSameGame();
    /// Takes over another player's one-player game, with its panel, and leaves that player without one.
    void transferGameFrom(PlayerRecord& other);

    void recordMPWordAndPositions(std::string_view word, const Squares& squares, int lettersOwned);
    MPPlayerSave returnGameSaveData(GameMode mode) const;
    void restoreSavedGame(const MPPlayerSave& save, GameMode mode);

    /// `stage` is the one that the word was made in; `isTopBottomStage` holds for the game after the word.
    ChallengeWordResult recordChallengeWordAndPositions(std::string_view word, const Squares& squares,
                                                        ChallengeStage stage, bool isTopBottomStage);
    ChallengePlayerSave returnChallengeSaveData() const { return {id_, name(), challenge}; }
    void restoreSavedChallengeGame(const ChallengePlayerSave& save);

    FinderPlayerSave returnFinderSaveData() const { return {id_, name(), finder}; }
    /// The screen then puts back its timer and shows `finder.answersOf` the round.
    void restoreSavedFinderGame(const FinderPlayerSave& save);

    /// These two serve both Frenzy modes. After a restore the screen refills its word panels from `frenzy`.
    FrenzyPlayerSave returnFrenzySaveData() const { return {id_, name(), frenzy, clockSeconds()}; }
    void restoreSavedFrenzyGame(const FrenzyPlayerSave& save);

    BoardGameRecord boardGame;
    ChallengeRecord challenge;
    FinderRecord finder;
    FrenzyRecord frenzy;

private:
    PlayerPanel* panel() const;
    int clockSeconds() const;

    PlayerId id_;
    const PrefMgr* preferences_;
    std::weak_ptr<PlayerPanel*> panel_;
};

}  // namespace glyphspin
