/*
 * Splits a text into lines by a width test that the caller supplies, and shows those lines as a
 * column of labels. A change of text drops the old labels, measures words in the style to find the
 * lines, adds one label for each, and then shifts the whole column so that the group's position
 * falls on its centre or its top-left corner.
 */
#include "state/wrappedText.h"

#include "platform/label.h"
#include "platform/platform.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr std::string_view breaks = " \t\r\f\v-";

/// Each word keeps the blanks and hyphens that follow it.
std::vector<std::string_view> wordsOf(std::string_view paragraph) {
    std::vector<std::string_view> words;
    std::size_t start = paragraph.find_first_not_of(breaks);
    while (start != std::string_view::npos) {
        // At the last word both searches give npos, and substr cuts at the end. "ab- cd" gives
        // "ab- " and "cd".
        const std::size_t next = paragraph.find_first_not_of(breaks, paragraph.find_first_of(breaks, start));
        words.push_back(paragraph.substr(start, next - start));
        start = next;
    }
    return words;
}

}  // namespace

std::vector<std::string> wrapLines(std::string_view text, const std::function<bool(std::string_view)>& fits) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(text, '\n')) {
        if (paragraph.empty()) continue;
        lines.emplace_back();
        for (const std::string_view word : wordsOf(paragraph)) {
            // A line's first word goes in untested, so one that is too wide stands alone instead
            // of leaving an empty line.
            if (!lines.back().empty() && !fits(lines.back() + std::string(word))) lines.emplace_back();
            lines.back() += word;
        }
    }
    return lines;
}

WrappedText::WrappedText(Platform& platform, std::string_view text, const TextStyle& style, float width,
                         Point position, std::optional<float> lineHeight)
    : Group(platform),
      font_(style.font),
      style_{font_, style.size, style.color, style.align},
      width_(width),
      lineHeight_(lineHeight.value_or(style.size * 1.3F)) {
    setPosition(position);
    setText(text);
}

void WrappedText::setText(std::string_view text) {
    text_ = text;
    removeChildren();
    const auto fits = [this](std::string_view line) {
        return platform().assets.measure(line, style_).width <= width_;
    };
    float y = 0;
    for (const std::string& line : wrapLines(text_, fits)) {
        add<Label>(line, style_, Point{0, y});
        y += lineHeight_;
    }

    // The bounds are taken before any label moves, so that all of them shift by the same amount.
    const Box block = localBounds();
    const Point origin = style_.align == Align::Center ? block.centre() : block.topLeft();
    for (const auto& label : children()) label->setPosition(label->position() - origin);
}

}  // namespace glyphspin
