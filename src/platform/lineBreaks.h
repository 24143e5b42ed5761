#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"

namespace glyphspin {

/// A run of characters in a longer text.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t length = 0;

    std::size_t end() const { return begin + length; }
    std::string in(std::u32string_view text) const;
};

/// The lines of a native widget's text. It may be anything a player types, so empty lines are kept and
/// a word too wide for a line is cut. There is always at least one line.
std::vector<TextSpan> widgetLines(Assets& assets, std::u32string_view text, const TextStyle& style,
                                  float width);

}  // namespace glyphspin
