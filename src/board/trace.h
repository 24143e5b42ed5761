#pragma once

#include <optional>

#include "state/arrayUtils.h"
#include "state/grid.h"

namespace glyphspin {

enum class TraceFault { NotTouchingLast, AlreadyTraced };

/// Why a square cannot be the next of a trace; none when it can.
inline std::optional<TraceFault> faultOfAdding(const Squares& trace, Square next) {
    if (trace.empty()) return std::nullopt;
    if (!twoTouching(trace.back(), next)) return TraceFault::NotTouchingLast;
    if (contains(trace, next)) return TraceFault::AlreadyTraced;
    return std::nullopt;
}

}  // namespace glyphspin
