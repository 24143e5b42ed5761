#pragma once

#include <chrono>

namespace glyphspin {

class Platform;

/// The machine's side of the game's loop: its events, its clock and its screen.
class LoopHost {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~LoopHost() = default;

    virtual bool closed() const = 0;
    virtual bool suspended() const = 0;
    /// Returns once an event has come, and leaves it to `handleEvents`.
    virtual void waitForEvent() = 0;
    /// Hands every event that has come to the platform.
    virtual void handleEvents() = 0;
    virtual void draw() = 0;
    virtual Clock::time_point now() const = 0;
    virtual void sleepUntil(Clock::time_point time) = 0;
};

/// Runs frames at 60 a second while the game needs them, and waits for the next event while it is at rest
/// or suspended, until the host is closed.
void runLoop(Platform& platform, LoopHost& host);

}  // namespace glyphspin
