#pragma once

#include <string_view>

#include "platform/label.h"
#include "state/wrappedText.h"

namespace glyphspin {

struct DropShadow {
    Color color = black;
    Point offset{1, 1};
};

/// A text over a shadow of itself. The two move and change together.
template <class Text>
class DropShadowText : public Group {
public:
    /// `layout` is whatever `Text` takes after its style, such as the width of a wrapped text.
    template <class... Layout>
    DropShadowText(Platform& platform, std::string_view text, const TextStyle& style, DropShadow shadow,
                   Point position, const Layout&... layout)
        : Group(platform),
          shadow_(add<Text>(text, TextStyle{style.font, style.size, shadow.color, style.align}, layout...)),
          face_(add<Text>(text, style, layout...)) {
        shadow_.setPosition(shadow.offset);
        setPosition(position);
    }

    void setText(std::string_view text) {
        shadow_.setText(text);
        face_.setText(text);
    }

private:
    Text& shadow_;
    Text& face_;
};

using DropShadowField = DropShadowText<Label>;
using DropShadowWrapField = DropShadowText<WrappedText>;

}  // namespace glyphspin
