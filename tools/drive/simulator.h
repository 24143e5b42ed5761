#pragma once

#include <filesystem>
#include <vector>

#include "drive/look.h"
#include "platform/platform.h"
#include "platform/sdl/headless.h"

namespace glyphspin::drive {

struct Options {
    std::filesystem::path documents;
    std::filesystem::path resources;
    /// In pixels.
    Size size{640, 960};
    std::uint64_t seed = 1;
    LocalTime date = systemLocalTime();
};

/// The platform with no window, on a clock that moves only when told, with a finger and a pair of eyes.
class Simulator {
public:
    explicit Simulator(const Options& options);

    /// Runs frames, without drawing, until the time has passed.
    void wait(Millis time);
    /// While a request or other work off the game's thread is under way, frames come no faster than in real
    /// time. So a server takes as long as it really does, and a `wait` at most as long as it says.
    void runFrame();

    void down(Point point) { touch(TouchPhase::Began, point); }
    void move(Point point) { touch(TouchPhase::Moved, point); }
    void up(Point point) { touch(TouchPhase::Ended, point); }
    void cancel() { platform.cancelTouch(); }
    void tap(Point point);

    Look look();
    Bitmap screenshot();
    [[nodiscard]] bool shot(const std::filesystem::path& file);

    /// Runs and draws one frame. Answers the real milliseconds it took.
    double timeFrame();
    /// The real milliseconds to clear the screen and blend one picture over it.
    double timeFloor();

    HeadlessBackend backend;
    Platform platform;

private:
    void touch(TouchPhase phase, Point point) { platform.touch(phase, point, platform.now()); }

    std::int64_t frames_ = 0;
};

}  // namespace glyphspin::drive
