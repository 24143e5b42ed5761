#pragma once

#include <functional>
#include <optional>

#include "controls/gameClock.h"

namespace glyphspin {

/// What a count-up clock reports to an owner who divides its time into equal steps.
struct ClockSteps {
    /// The length of a step.
    int seconds;
    /// On every tick, the time run inside the present step.
    std::function<void(Millis)> newElapsedTime;
    /// Once for every step that ends, however late the tick.
    Action stepEnded;
};

/// Shows how long a one-player game has run. It begins standing at 0:00.
class CountUpTimerMgr : public GameClock {
public:
    CountUpTimerMgr(Platform& platform, const TextStyle& style, Point position = {});

    void reportSteps(ClockSteps steps) { steps_ = std::move(steps); }

    void resetClock() override { standAt(0, 0); }
    void setNewSecondsPauseClock(int seconds) override { standAt(seconds, Millis{seconds} * 1000); }

private:
    void updateTimer(Millis run) override;

    std::optional<ClockSteps> steps_;
};

}  // namespace glyphspin
