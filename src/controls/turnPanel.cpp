/*
 * Keeps a player's panel in step with the turn order. Each change of turn stops the blinking, asks
 * the screen for the order, takes the size and place for the panel's rank, and blinks again if the
 * player leads. The clock of a timed game is paused and resumed along with the blinking.
 */
#include "controls/turnPanel.h"

#include "controls/countDownTimerMgr.h"
#include "platform/picture.h"
#include "state/app.h"

namespace glyphspin {
namespace {

using namespace constants::scorepanel;

constexpr Point belowScreen{7, 550};
constexpr Millis moveTime = 600;
constexpr Millis blinkDuration = 1500;

}  // namespace

TurnPanel::TurnPanel(App& app, PlayerId id, GameMode mode, TurnKeeper& screen)
    : ScorePanel(app, id, mode, belowScreen), screen_(screen) {
    if (isTimed(mode)) {
        countDown_ = &add<CountDownTimerMgr>(app, TextStyle{app.Constants.Frutiger87EBC},
                                             app.prefObject.getPref(pref::speedGameMinutes),
                                             [&screen, id] { return screen.thisPlayersTimeExpired(id); });
        useClock(*countDown_);
    }
    playerTurnJustChanged();
}

void TurnPanel::playerTurnJustChanged() {
    // Stopping comes first, since the blinking still belongs to the turn before; it starts again
    // after the order is read, since it depends on `onTurn_`.
    killBlinkingListenerIfActive();
    decidePlayerCurrentPosition();
    blinkForPlayerTurn();
    if (onTurn_) toFront();
}

void TurnPanel::blinkForPlayerTurn() {
    if (!onTurn_) return;
    // A second call leaves the rhythm alone but still resumes the clock.
    if (!blink_.running())
        blink_ = every(blinkDuration, [this] { highlight().setVisible(!highlight().visible()); });
    resumeClockAfterPause();
}

void TurnPanel::killBlinkingListenerIfActive() {
    if (!blink_.running()) return;
    blink_.cancel();
    // The blinking may have been stopped in its lit half.
    highlight().setVisible(false);
    pauseClockForGamePause();
}

void TurnPanel::setNewClockMinutes(int minutes) {
    if (countDown_) countDown_->setNewStartTime(minutes);
}

void TurnPanel::showThisPlayerIsWinner() {
    if (!isFull()) return;
    setTitle(look().winnerTitle);
    if (countDown_) countDown_->hideTimeFieldGameEnd();
}

void TurnPanel::resetSameGame() {
    killBlinkingListenerIfActive();
    ScorePanel::resetSameGame();
}

void TurnPanel::decidePlayerCurrentPosition() {
    const std::vector<PlayerId> order = screen_.returnPlayerTurnArray();
    // With the order 2, 3, 1, player 1 has rank 2 and takes the third place.
    const auto rank = static_cast<std::size_t>(std::ranges::find(order, id()) - order.begin());
    onTurn_ = rank == 0;
    if (isFull()) {
        showFullPanel();
    } else {
        showSmallPanel();
    }
    if (!app().Constants.isIPhone) return;

    const Point place = order.size() == 2 ? scorepanels2player.at(rank) : scorepanels3player.at(rank);
    move_.cancel();
    // At the right height already, the panel is set in place without a slide.
    if (place.y == y()) return setPosition(place);
    move_ = tween({.time = moveTime, .x = place.x, .y = place.y});
}

bool TurnPanel::isFull() const {
    return onTurn_ || !app().Constants.isIPhone;
}

}  // namespace glyphspin
