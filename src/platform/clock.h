#pragma once

#include <cstdint>

namespace glyphspin {

/// A duration, or a moment on the game's clock, which starts at 0 with the game.
using Millis = std::int64_t;

inline constexpr int framesPerSecond = 60;

/// The local date and time of day.
struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 12;
    int minute = 0;
    int second = 0;
};

LocalTime systemLocalTime();

}  // namespace glyphspin
