#pragma once

#include "board/chipGroups.h"

namespace glyphspin {

/// The two stages of a Challenge, which one player plays in two colours.
struct ChallengeStages {
    explicit ChallengeStages(PlayerId player)
        : LRIdentity(player), TBIdentity(player == PlayerId::P2 ? PlayerId::P1 : PlayerId::P2) {}

    PlayerId identityOf(ChallengeStage stage) const {
        return stage == ChallengeStage::LeftRight ? LRIdentity : TBIdentity;
    }
    PlayerId returnCurrChallengePlayerID() const { return identityOf(challengeStage); }

    /// Moves on to the next stage if `chips`, those of the present stage's colour, have completed it.
    void advance(const ChipGroups& chips) {
        if (challengeStage == ChallengeStage::LeftRight) {
            if (chips.joins(Sides::LeftRight)) challengeStage = ChallengeStage::TopBottom;
        } else if (chips.joins(Sides::TopBottom)) {
            challengeStage = ChallengeStage::Over;
        }
    }

    PlayerId LRIdentity;
    PlayerId TBIdentity;
    ChallengeStage challengeStage = ChallengeStage::LeftRight;
};

}  // namespace glyphspin
