/*
 * Counts a player's time down from `startSeconds_`, redrawing only when the whole second changes.
 * Every reset goes through `setNewSecondsPauseClock`, which also serves the expiry.
 */
#include "controls/countDownTimerMgr.h"

#include "state/app.h"

namespace glyphspin {
namespace {

constexpr int beepBelowTheseSecs = 11;
constexpr Color warningYellow{255, 255, 0};

}  // namespace

CountDownTimerMgr::CountDownTimerMgr(App& app, const TextStyle& style, int minutes,
                                     std::function<bool()> onExpired)
    : GameClock(app.platform, style, {}),
      app_(app),
      startMinutes_(minutes),
      onExpired_(std::move(onExpired)) {
    resetClock();
}

void CountDownTimerMgr::setNewStartTime(int minutes) {
    startMinutes_ = minutes;
    resetClock();
}

void CountDownTimerMgr::setNewSecondsPauseClock(int seconds) {
    startSeconds_ = std::max(seconds, 0);
    standAt(startSeconds_, 0);
    if (startSeconds_ == 0) setText("EXPIRED");
    // Only the warning colour is undone; any other colour is kept.
    if (style().color == warningYellow) setColor(white);
}

void CountDownTimerMgr::updateTimer(Millis run) {
    // From 300 seconds, a run of 61,500 milliseconds leaves 239.
    const int seconds = std::max(startSeconds_ - static_cast<int>(run / 1000), 0);
    if (seconds == returnSeconds()) return;
    // `returnSeconds` still gives the previous second, so the first beep comes as 10 turns to 9.
    if (returnSeconds() < beepBelowTheseSecs) warn(seconds);
    if (seconds > 0) return showSeconds(seconds);

    // The clock is already expired when `onExpired_` runs, and its "EXPIRED" stays unless the game
    // has ended.
    setNewSecondsPauseClock(0);
    if (onExpired_()) showSeconds(returnSeconds());
}

void CountDownTimerMgr::warn(int seconds) {
    app_.sounds.play(seconds > 0 ? Sound::time_beep_softer : Sound::explode1);
    // Odd seconds are yellow and even ones white, so the clock flashes and reaches zero in white.
    setColor(seconds % 2 == 1 ? warningYellow : white);
}

}  // namespace glyphspin
