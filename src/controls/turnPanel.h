#pragma once

#include <vector>

#include "controls/scorePaneliPhone.h"

namespace glyphspin {

class CountDownTimerMgr;

/// What the board game's panels need of their screen.
class TurnKeeper {
public:
    virtual ~TurnKeeper() = default;

    /// Every seat, from the player on turn onwards; a player whose time has run out stands last.
    virtual std::vector<PlayerId> returnPlayerTurnArray() const = 0;
    /// Answers whether that ended the game.
    virtual bool thisPlayersTimeExpired(PlayerId player) = 0;
};

/// A player's panel in the board game. It places itself by the turn order: full and blinking for the player
/// on turn, small for the others. In the timed game its clock runs while it blinks. The panel on turn comes
/// to the front of its parent, so the panels belong in a group of their own.
///
/// On a tablet every panel is full, and stays where its screen puts it.
class TurnPanel final : public ScorePanel {
public:
    /// Slides in from below, and begins to blink if its player is on turn.
    TurnPanel(App& app, PlayerId id, GameMode mode, TurnKeeper& screen);

    void playerTurnJustChanged();
    /// Does nothing unless the player is on turn.
    void blinkForPlayerTurn();
    void killBlinkingListenerIfActive();
    void setNewClockMinutes(int minutes);
    /// A small panel has no title, and stays as it is.
    void showThisPlayerIsWinner();

    void refreshPlayerNamesAndIcons() override { decidePlayerCurrentPosition(); }
    void resetSameGame() override;

private:
    void decidePlayerCurrentPosition();
    bool isFull() const;

    TurnKeeper& screen_;
    CountDownTimerMgr* countDown_ = nullptr;
    bool onTurn_ = false;
    Task blink_;
    Task move_;
};

}  // namespace glyphspin
