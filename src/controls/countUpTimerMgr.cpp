/*
 * Turns the stopwatch's time into whole seconds and, for an owner who asked for steps, reports the
 * time inside the present step before any steps that ended.
 */
#include "controls/countUpTimerMgr.h"

namespace glyphspin {

CountUpTimerMgr::CountUpTimerMgr(Platform& platform, const TextStyle& style, Point position)
    : GameClock(platform, style, position) {}

void CountUpTimerMgr::updateTimer(Millis run) {
    const int previous = returnSeconds();
    showSeconds(static_cast<int>(run / 1000));
    if (!steps_) return;

    // With 30-second steps, a late tick from 29 to 61 gives 2 - 0, so both ends are reported.
    const int stepsEnded = returnSeconds() / steps_->seconds - previous / steps_->seconds;
    steps_->newElapsedTime(run % (Millis{steps_->seconds} * 1000));
    for (int i = 0; i < stepsEnded; ++i) steps_->stepEnded();
}

}  // namespace glyphspin
