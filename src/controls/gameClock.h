#pragma once

#include "platform/label.h"

namespace glyphspin {

/// What the count-down and the count-up clock share: a label that shows whole seconds, and a stopwatch.
/// The stopwatch reads the game's clock and never counts ticks, so a late tick loses no time.
class GameClock : public Label {
public:
    /// Stands the clock at the time that it begins a game with.
    virtual void resetClock() = 0;
    /// Stands the clock at a saved time.
    virtual void setNewSecondsPauseClock(int seconds) = 0;
    /// Runs on from exactly where the clock stood.
    void startClock();
    void pauseClock();

    bool isRunning() const { return tick_.running(); }
    /// The whole seconds shown.
    int returnSeconds() const { return seconds_; }

protected:
    GameClock(Platform& platform, const TextStyle& style, Point position);

    /// Stops the stopwatch at `run`, and shows `seconds`.
    void standAt(int seconds, Millis run);
    void showSeconds(int seconds);

private:
    virtual bool canStart() const { return true; }
    /// Called ten times a second with the time on the stopwatch.
    virtual void updateTimer(Millis run) = 0;

    int seconds_ = 0;
    Millis startTime_ = 0;
    /// The time on the stopwatch while it stands.
    Millis pauseTime_ = 0;
    Task tick_;
};

}  // namespace glyphspin
