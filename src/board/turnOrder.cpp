/*
 * Finds who plays next by walking the seats in a circle, passing over players who were taken out.
 */
#include "board/turnOrder.h"

#include <algorithm>

namespace glyphspin {

int TurnOrder::numStillPlaying() const {
    return static_cast<int>(
        std::ranges::count_if(seats_, [this](PlayerId seat) { return timedPlayerStillPlaying(seat); }));
}

void TurnOrder::takeOut(PlayerId player) {
    // `after` relies on this: with nobody playing, its loop would not end.
    if (numStillPlaying() > 1) expired_[player] = true;
}

PlayerId TurnOrder::after(PlayerId player) const {
    do {
        player = nextSeat(player);
    } while (!timedPlayerStillPlaying(player));
    return player;
}

std::vector<PlayerId> TurnOrder::from(PlayerId onTurn) const {
    std::vector<PlayerId> order{onTurn};
    while (order.size() < seats_.size()) order.push_back(nextSeat(order.back()));
    // Stability keeps the table order within both groups: 3, 4, 1, 2 with 4 out becomes 3, 1, 2,
    // 4.
    std::ranges::stable_partition(order, [this](PlayerId player) { return timedPlayerStillPlaying(player); });
    return order;
}

}  // namespace glyphspin
