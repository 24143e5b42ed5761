#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/xml_challenge.h"
#include "state/app.h"
#include "support/harness.h"

namespace glyphspin::test {

/// The whole game, with the first-time help off, for playing on the big board.
class BigBoardGame : public Game {
public:
    explicit BigBoardGame(const Launch& launch = {});

    /// From the landing screen to the mode's own.
    void enter(GameMode mode);
    /// Presses a dialog's button and waits for play to go on.
    void pressAndPlay(std::string_view id);
    /// Enters a board game in which the first Challenge's cards are dealt, so that its words can be played.
    void enterWithKnownCards(GameMode mode, int clockSeconds = 0);

    /// Chooses another player for a Challenge in play, by way of the pause menu.
    void handOverTo(PlayerId player);

    /// Zooms in and drags, as need be, until the square can be tapped.
    void bringIntoView(Square square);
    void traceAnywhere(const Squares& squares);
    void play(const Squares& squares);

    /// The live scene, for reaching what no control opens.
    template <class Screen>
    Screen& live() {
        return dynamic_cast<Screen&>(*platform.scenes().current());
    }

    bool magnified();
    /// Of every square, in one text.
    std::string lettersAndOwners();
    PlayerId onTurn() const { return app().GBL.currPlayer; }

    /// The first Challenge of the essential collection.
    const ChallengePuzzle puzzle;
    /// What its author's solution scores, with some more words if need be.
    int authorsScore(const std::vector<std::string>& moreWords = {}) const;
};

}  // namespace glyphspin::test
