/*
 * Fills each line character by character, measuring it as it grows, and moves the overflow to a
 * new line.
 */
#include "platform/lineBreaks.h"

#include "platform/utf8.h"

namespace glyphspin {

std::string TextSpan::in(std::u32string_view text) const {
    return utf8::encode(text.substr(begin, length));
}

std::vector<TextSpan> widgetLines(Assets& assets, std::u32string_view text, const TextStyle& style,
                                  float width) {
    std::vector<TextSpan> lines{{}};
    for (std::size_t i = 0; i < text.size(); ++i) {
        TextSpan& line = lines.back();
        if (text[i] == U'\n') {
            lines.push_back({i + 1, 0});
            continue;
        }
        ++line.length;
        // A space may hang over the edge, and a lone character stays however wide it is, so no
        // line is left empty by a cut.
        if (text[i] == U' ' || line.length == 1 || assets.measure(line.in(text), style).width <= width)
            continue;
        const std::size_t space = text.substr(line.begin, line.length).rfind(U' ');
        // If "ab cd" overflows at the d, "ab " stays and "cd" moves on; without a space only the
        // last character moves.
        line.length = space == std::u32string_view::npos ? line.length - 1 : space + 1;
        lines.push_back({line.end(), i + 1 - line.end()});
    }
    return lines;
}

}  // namespace glyphspin
