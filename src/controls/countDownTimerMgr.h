#pragma once

#include <functional>

#include "controls/gameClock.h"

namespace glyphspin {

class App;

/// One player's time in the timed board game. It begins standing at its full time, beeps and flashes over
/// its last seconds, and once it has expired it does not start again.
class CountDownTimerMgr final : public GameClock {
public:
    /// `onExpired` answers whether that ended the game, in which case "0:00" replaces "EXPIRED".
    CountDownTimerMgr(App& app, const TextStyle& style, int minutes, std::function<bool()> onExpired);

    /// Stands the clock at a new full time.
    void setNewStartTime(int minutes);
    void resetClock() override { setNewSecondsPauseClock(startMinutes_ * 60); }
    /// With no seconds left the clock is expired, and nobody is told.
    void setNewSecondsPauseClock(int seconds) override;
    void hideTimeFieldGameEnd() { setText(""); }

private:
    bool canStart() const override { return returnSeconds() > 0; }
    void updateTimer(Millis run) override;
    void warn(int seconds);

    App& app_;
    int startMinutes_;
    /// What the clock counts down from: the full time, or a saved one.
    int startSeconds_ = 0;
    std::function<bool()> onExpired_;
};

}  // namespace glyphspin
