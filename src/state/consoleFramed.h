#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace glyphspin {

/// Writes a problem to the console between two lines of dashes.
inline void consoleFramed(std::string_view problem, std::size_t dashes) {
    const std::string frame(dashes, '-');
    console(frame);
    console(problem);
    console(frame);
}

}  // namespace glyphspin
