/*
 * Keeps a stopwatch as a start time while it runs and as a stored total while it stands, and
 * leaves it to the derived clock to turn that total into the seconds shown.
 */
#include "controls/gameClock.h"

#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr Millis checkIncrement = 100;

}  // namespace

GameClock::GameClock(Platform& platform, const TextStyle& style, Point position)
    : Label(platform, secondsToTime(0), style, position) {}

void GameClock::startClock() {
    if (isRunning() || !canStart()) return;
    // Standing at 5000 when the game's clock reads 20000, it starts from 15000, so a tick at 20100
    // gives 5100.
    startTime_ = now() - pauseTime_;
    tick_ = every(checkIncrement, [this] { updateTimer(now() - startTime_); });
}

void GameClock::pauseClock() {
    if (!isRunning()) return;
    pauseTime_ = now() - startTime_;
    tick_.cancel();
}

// The two values are separate because the seconds shown need not equal the time run.
void GameClock::standAt(int seconds, Millis run) {
    tick_.cancel();
    pauseTime_ = run;
    showSeconds(seconds);
}

void GameClock::showSeconds(int seconds) {
    seconds_ = seconds;
    setText(secondsToTime(seconds));
}

}  // namespace glyphspin
