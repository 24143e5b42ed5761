#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace glyphspin {

inline constexpr std::string_view systemFont = "System";
inline constexpr std::string_view systemFontBold = "System-Bold";

/// The open font that stands for a font name, as a file of the resources.
constexpr std::string_view fontFile(std::string_view font) {
    if (font == "Frutiger-BoldCn") return "fonts/RobotoCondensed-Bold.ttf";
    if (font == "Frutiger-ExtraBlackCn") return "fonts/OpenSans-CondBold.ttf";
    if (font == systemFont) return "fonts/LiberationSans-Regular.ttf";
    return "fonts/LiberationSans-Bold.ttf";
}

enum class Align { Left, Center, Right };

/// How much of a text's width lies to the left of the x that it is aligned about.
constexpr float shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

struct TextStyle {
    std::string_view font = systemFont;
    float size = 12;
    Color color = white;
    Align align = Align::Center;
};

}  // namespace glyphspin
