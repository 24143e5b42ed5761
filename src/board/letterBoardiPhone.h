#pragma once

#include "board/boardZoom.h"
#include "board/chipGroups.h"
#include "board/tracingBoard.h"
#include "state/soundNames.h"

namespace glyphspin {

class Ripple;
struct BoardData;
struct Readings;

/// What the big board asks of its screen, beyond what every board does.
class ConnectionBoardHost {
public:
    /// Whose chips are being played.
    virtual PlayerId whoIsCurrPlayer() const = 0;

    /// A square that holds a chip of another colour was pressed.
    virtual void squareTakenDialogue() = 0;
    virtual void tooShortDialogue() = 0;
    virtual void noUnusedDialogue() = 0;
    virtual void notAWordDialogue(const Readings& readings) = 0;

    /// The word's chips are down, and `chips` are all those of its colour. Answers whether the game is over.
    virtual bool recordWordResults(const PlacedWord& made, const ChipGroups& chips) = 0;
    /// Follows a word that has not ended the game.
    virtual void displayAfterWordMessage(const std::string& word, PlayerId player) = 0;

protected:
    ~ConnectionBoardHost() = default;
};

/// The 16 by 16 board of the board game and Challenge. It is shown whole, where a touch only zooms in, or
/// magnified, where taps trace and a drag moves the view.
class LetterBoardiPhone : public TracingBoard {
public:
    struct Options {
        /// How long the magnify button, a double tap and the way back to the whole board take.
        Millis zoomTime = 0;
        /// Keeps the longest word for posting instead of the last.
        bool postsLongestWord = false;
    };

    /// The board goes into a group that is its window. `scrollBars`, which lies outside that, gets the scroll
    /// indicators.
    LetterBoardiPhone(App& app, BoardHost& host, ConnectionBoardHost& game, Group& scrollBars,
                      const Options& options);

    /// Lays out other cards, which wait for the deal.
    void setBoardData(const BoardData& data);
    void resetSameGame() override;
    bool listening() const override { return active() && !zoomingIn_; }

    void playerClickedEnter();
    void clickedMagnifyButton();
    /// Goes back to the whole board, if it is magnified.
    void unMagnify();

    const ChipGroups& chipsOf(PlayerId player) const { return chips_[player]; }
    /// Puts a word's chips down, without any of the checks of play.
    void placeWord(const Squares& squares, PlayerId player);
    void setSavedOwnerPosArray(const std::vector<Squares>& groups, PlayerId player);

    /// Blinks the squares of a word, on the whole board, until the set is destroyed.
    void createBlinkingWordSet(const Squares& squares);
    void destroyBlinkingWordSet() { blinkingWord_.remove(); }

protected:
    /// What has become of the touch under way.
    enum class Gesture { Ignored, Waiting, Pressed, Dragging };

    BoardZoom& zoom() { return zoom_; }
    bool magnifyOK() const { return magnifyOK_; }

private:
    /// A touch has come down on a square of the whole board. Answers what has become of it.
    virtual Gesture touchedWholeBoard(Point onScreen, Square square);
    /// The square that a lifted finger means.
    virtual std::optional<Square> releasedOn(const Touch& touch) const { return squareUnder(touch.point); }
    virtual std::optional<Sound> magnifyButtonSound() const { return Sound::twinklebells; }

    void touched(const Touch& touch) override;
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void pressWhereTouchBegan(const Touch& touch);
    void boardTapListener(const Tap& tap);
    void zoomInWithAnimation(Point onScreen, Square square);

    PlayerId tracingPlayer() const override { return game_.whoIsCurrPlayer(); }
    bool acceptsPress(Square pressed) override;
    void squareAdded(Square added) override { zoom_.adjustMagnifiedBoardIfNearEdge(added); }
    void traceCleared() override { unMagnify(); }

    bool traceHasUnowned() const;
    void resetAfterErrantWord(Sound sound);
    void handleWordJustMade(const PlacedWord& made);

    ConnectionBoardHost& game_;
    Options options_;
    PerPlayer<ChipGroups> chips_;

    Ref<DisplayObject> blinkingWord_;
    Ripple& ripple_;
    BoardZoom zoom_;
    /// Allows dragging and double taps, and has very short touches ignored.
    bool magnifyOK_;
    bool zoomingIn_ = false;
    Gesture gesture_ = Gesture::Ignored;
    Point grabbedView_;
    bool beganMagnified_ = false;
    /// The last tap was on the magnified board, so that another can make a double tap of it.
    bool tappedOnce_ = false;
};

}  // namespace glyphspin
