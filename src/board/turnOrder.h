#pragma once

#include <vector>

#include "state/gameTypes.h"

namespace glyphspin {

/// The seats of a board game, and which of them are still playing.
class TurnOrder {
public:
    explicit TurnOrder(GameMode mode) : seats_(seatsOf(mode)) {}

    bool timedPlayerStillPlaying(PlayerId player) const { return !expired_[player]; }
    int numStillPlaying() const;
    /// The last player still playing cannot be taken out.
    void takeOut(PlayerId player);
    void setAllTimedPlayersActive() { expired_ = {}; }

    /// The next player round the table who is still playing.
    PlayerId after(PlayerId player) const;
    /// Everybody, from the player on turn onwards, with those whose time has run out at the end.
    std::vector<PlayerId> from(PlayerId onTurn) const;

private:
    PlayerId nextSeat(PlayerId player) const { return seats_[numberOf(player) % seats_.size()]; }

    std::span<const PlayerId> seats_;
    PerPlayer<bool> expired_;
};

}  // namespace glyphspin
