#include "platform/loop.h"

#include "platform/platform.h"

namespace glyphspin {

void runLoop(Platform& platform, LoopHost& host) {
    using Clock = LoopHost::Clock;
    constexpr auto framePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;

    Clock::time_point last = host.now();
    Clock::time_point due = last;
    const auto runFrame = [&] {
        const Clock::time_point now = host.now();
        platform.runFrame(std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count());
    };
    while (!host.closed()) {
        if (host.suspended() || (!platform.needsFrames() && !platform.needsRedraw())) {
            host.waitForEvent();
            // Nothing is due, so this only brings the clock up to the event, from which whatever it starts
            // is timed. While suspended the clock stands.
            runFrame();
            host.handleEvents();
            // Back to the top, to rest again or to run what the events started.
            continue;
        }
        host.handleEvents();
        runFrame();
        if (platform.needsRedraw()) host.draw();
        due = std::max(due + framePeriod, host.now() - framePeriod);
        host.sleepUntil(due);
    }
}

}  // namespace glyphspin
