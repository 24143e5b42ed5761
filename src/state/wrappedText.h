#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/displayObject.h"
#include "platform/fonts.h"

namespace glyphspin {

/// Breaks a text at line feeds, and after blanks and hyphens, into lines that `fits` accepts. A word is never
/// broken. Line feeds in a row count as one; a line of spaces between them gives an empty line.
std::vector<std::string> wrapLines(std::string_view text, const std::function<bool(std::string_view)>& fits);

/// A text in lines no wider than a given width, one label each. Its position is its centre when the lines are
/// centred, and otherwise its top-left corner.
class WrappedText : public Group {
public:
    /// Lines lie `lineHeight` apart, by default 1.3 times the size of the text.
    WrappedText(Platform& platform, std::string_view text, const TextStyle& style, float width = contentWidth,
                Point position = {}, std::optional<float> lineHeight = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

private:
    std::string text_;
    /// The style only points at its font's name.
    std::string font_;
    TextStyle style_;
    float width_;
    float lineHeight_;
};

}  // namespace glyphspin
