#pragma once

#include <string_view>

namespace glyphspin {

/// Writes one line to the console, which is standard error.
void console(std::string_view line);

}  // namespace glyphspin
