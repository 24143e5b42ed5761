/*
 * Turns touches into zooming, dragging or tracing, and a finished trace into a word. Each touch is
 * followed by `gesture_`, which starts afresh when a finger comes down and decides what the later
 * phases may do. On Enter the trace is checked, its chips are put down, and the screen is told
 * through `game_`, which answers whether the game is over. A square's owner and the groups in
 * `chips_` describe the same chips, so both have to change together.
 */
#include "board/letterBoardiPhone.h"

#include "board/letterSquare.h"
#include "board/readings.h"
#include "board/ripple.h"
#include "board/xml.h"
#include "platform/console.h"
#include "state/app.h"

namespace glyphspin {
namespace {

namespace letterboard = constants::letterboard;

constexpr Millis zoomInTime = 180;
/// Anything shorter is a brush of the finger.
constexpr Millis shortestTouch = 20;
// Moving further than this makes the touch a drag for good, even if the finger comes back.
constexpr float dragThreshold = 30;
constexpr Millis wordBlinkTime = 300;

}  // namespace

LetterBoardiPhone::LetterBoardiPhone(App& app, BoardHost& host, ConnectionBoardHost& game, Group& scrollBars,
                                     const Options& options)
    : TracingBoard(app, host, {boardGrid, faceGrid, letterboard::letterspacing, letterboard::carddealinfo}),
      game_(game),
      options_(options),
      ripple_(add<Ripple>()),
      zoom_(*this, scrollBars),
      magnifyOK_(app.prefObject.getPref(pref::allowZoom)) {
    onTap([this](const Tap& tap) {
        boardTapListener(tap);
        return true;
    });
}

void LetterBoardiPhone::setBoardData(const BoardData& data) {
    std::vector<std::string> pictures;
    for (const int face : data.cardOrder) pictures.push_back(cardPicture(face));
    makeNewCardSet(data.letters, pictures);
}

// The base class clears the chips on the squares; the groups must go too, or new words would join
// chips that are no longer there.
void LetterBoardiPhone::resetSameGame() {
    TracingBoard::resetSameGame();
    chips_ = {};
}

// The chips on the squares decide what may be pressed, and the merged groups are what the screen
// judges connections by.
void LetterBoardiPhone::placeWord(const Squares& squares, PlayerId player) {
    placeChips(squares, player);
    chips_[player].combineNewWordWithExisting(squares);
}

// The saved groups are taken over as they are, without merging.
void LetterBoardiPhone::setSavedOwnerPosArray(const std::vector<Squares>& groups, PlayerId player) {
    chips_[player] = ChipGroups(groups);
    for (const Squares& group : groups) placeChips(group, player);
}

void LetterBoardiPhone::createBlinkingWordSet(const Squares& squares) {
    destroyBlinkingWordSet();
    // The whole board is shown so that no part of the word lies outside the view.
    unMagnify();
    auto& shades = add<Group>();
    for (const Square square : squares) shades.add<Picture>(letterboard::hintshadergfx, boxOf(square));
    shades.every(wordBlinkTime, [&shades] { shades.setVisible(!shades.visible()); });
    blinkingWord_ = shades;
}

bool LetterBoardiPhone::acceptsPress(Square pressed) {
    const std::optional<PlayerId> owner = square(pressed).returnOwner();
    // Empty squares and those of the player's own colour may be traced, so a word can cross
    // earlier ones.
    if (!owner || owner == tracingPlayer()) return true;
    showRedX(pressed);
    game_.squareTakenDialogue();
    app().sounds.play(Sound::badoboe);
    return false;
}

// The checks run in order: an empty trace is ignored, a single letter is too short, and a trace
// wholly on owned squares adds nothing. Only then is the dictionary asked.
void LetterBoardiPhone::playerClickedEnter() {
    if (trace().empty()) return;
    if (trace().size() < 2) {
        resetAfterErrantWord(Sound::badoboe);
        return game_.tooShortDialogue();
    }
    if (!traceHasUnowned()) {
        resetAfterErrantWord(Sound::baddink);
        unMagnify();
        return game_.noUnusedDialogue();
    }
    const Readings readings(tracedWord(),
                            [this](const std::string& word) { return app().dictionary.inDictionary(word); });
    if (const std::optional<std::string> word = readings.made()) return handleWordJustMade({*word, trace()});
    // Hands the rejected word over for the dictionary lookup.
    playerClickedClear(readings.word);
    resetAfterErrantWord(Sound::downtone);
    game_.notAWordDialogue(readings);
}

bool LetterBoardiPhone::traceHasUnowned() const {
    return std::ranges::any_of(trace(), [this](Square traced) { return !square(traced).returnOwner(); });
}

void LetterBoardiPhone::resetAfterErrantWord(Sound sound) {
    app().sounds.play(sound);
    host().wipeLettersInWordDisplay();
    dropTrace();
}

void LetterBoardiPhone::handleWordJustMade(const PlacedWord& made) {
    // Read once at the start, because recording the word can move the game to another colour. The
    // chips and the message must still go to the one who made it.
    const PlayerId player = tracingPlayer();
    host().newLettersForWordDisplay(made.word);
    placeWord(made.squares, player);
    playerClickedClear(made.word);
    // The word is kept before its result is recorded, since that call may run the whole end of the
    // game.
    if (options_.postsLongestWord) {
        keepForPostingIfLongest(made, app().GBL.currPlayer);
    } else {
        keepForPosting(made, player);
    }

    // The chips are already down and merged here, so the screen can judge the finished connection.
    if (game_.recordWordResults(made, chips_[player])) return app().sounds.play(Sound::tada_ending);
    app().sounds.play(wordmadeSound(static_cast<int>(made.word.size())));
    game_.displayAfterWordMessage(made.word, player);
}

void LetterBoardiPhone::clickedMagnifyButton() {
    app().sounds.play(magnifyButtonSound());
    // A press while the board is still zooming in does not zoom out; it goes to the middle of the
    // board instead.
    if (zoom_.magnified() && !zoomingIn_) return unMagnify();
    zoomingIn_ = false;
    zoom_.magnify({0.5F, 0.5F}, options_.zoomTime);
}

void LetterBoardiPhone::unMagnify() {
    // Cleared even if nothing is magnified, as the board ignores touches while this is set.
    zoomingIn_ = false;
    if (zoom_.magnified()) zoom_.showWhole(options_.zoomTime);
}

LetterBoardiPhone::Gesture LetterBoardiPhone::touchedWholeBoard(Point onScreen, Square square) {
    zoomInWithAnimation(onScreen, square);
    return Gesture::Ignored;
}

void LetterBoardiPhone::zoomInWithAnimation(Point onScreen, Square square) {
    // Blocks further touches until the callback below clears it.
    zoomingIn_ = true;
    ripple_.playOnceThenHide(boxOf(square).centre());
    app().sounds.play(Sound::zoomtone);
    zoom_.magnify(zoom_.viewAround(onScreen), zoomInTime, [this, square] {
        zoomingIn_ = false;
        // From the first completed zoom on, dragging and double taps are allowed, whatever the
        // preference said.
        magnifyOK_ = true;
        zoom_.adjustMagnifiedBoardIfNearEdge(square);
    });
}

void LetterBoardiPhone::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return touchBegan(touch);
    // An ignored touch stays ignored until the next finger comes down.
    if (gesture_ == Gesture::Ignored) return;
    if (touch.phase == TouchPhase::Moved && magnifyOK_) touchMoved(touch);
    if (touch.phase == TouchPhase::Ended) touchEnded(touch);
    if (touch.phase == TouchPhase::Cancelled) console("Touch Event Cancelled by System");
}

void LetterBoardiPhone::touchBegan(const Touch& touch) {
    dropPress();
    gesture_ = Gesture::Ignored;
    // Noted before the touch can zoom the board, because `boardTapListener` needs to know how the
    // board looked when the finger landed.
    beganMagnified_ = zoom_.magnified() && !zoomingIn_;
    if (zoomingIn_) return;
    if (beganMagnified_) {
        gesture_ = Gesture::Waiting;
    } else if (const std::optional<Square> square = squareUnder(touch.point)) {
        gesture_ = touchedWholeBoard(touch.point, *square);
    }
    // Taken after any zoom, so that a drag starts from the view now on screen.
    grabbedView_ = zoom_.view();
}

// A finger 31 away from its start drags, and any pressed letter is dropped. One that is 10 away
// after 25 ms presses the letter where it came down.
void LetterBoardiPhone::touchMoved(const Touch& touch) {
    if (gesture_ != Gesture::Dragging && returnPointDistance(touch.start, touch.point) > dragThreshold) {
        gesture_ = Gesture::Dragging;
        dropPress();
        app().sounds.play(Sound::swish4);
    }
    if (gesture_ == Gesture::Dragging) {
        zoom_.drag(grabbedView_, touch);
    } else if (touch.elapsed > shortestTouch) {
        pressWhereTouchBegan(touch);
    }
}

void LetterBoardiPhone::touchEnded(const Touch& touch) {
    // With `magnifyOK_` off, even the shortest touch counts.
    if (magnifyOK_ && touch.elapsed < shortestTouch) return;
    if (gesture_ == Gesture::Dragging) return app().sounds.play(Sound::swish2);
    // A quick touch that never moved has not pressed its letter yet, so that is done before the
    // release.
    pressWhereTouchBegan(touch);
    finishLetterTouch(releasedOn(touch));
}

void LetterBoardiPhone::pressWhereTouchBegan(const Touch& touch) {
    // Sets and tests the state in one step, so a touch presses at most one starting square however
    // often this is called.
    if (std::exchange(gesture_, Gesture::Pressed) == Gesture::Pressed) return;
    if (const std::optional<Square> square = squareUnder(touch.start)) thisLetterTouched(*square);
}

void LetterBoardiPhone::boardTapListener(const Tap& tap) {
    // The tap that zooms in does not count, or a quick tap on the same letter would zoom out again.
    const bool counts = magnifyOK_ && beganMagnified_;
    // On a magnified board the first tap is remembered and the second zooms out, which clears the
    // memory. After a tap that zoomed in, the second is only remembered, even with a count of 2,
    // and it takes a third to zoom out.
    const bool isDouble = counts && tappedOnce_ && tap.count > 1;
    tappedOnce_ = counts && !isDouble;
    if (isDouble) unMagnify();
}

}  // namespace glyphspin
