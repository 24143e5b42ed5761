/*
 * Places text in a box in two ways: as a single line limited to the box's width, or as wrapped
 * lines that are built, measured and built again half a point smaller until they fit.
 */
#include "dialogs/dialogText.h"

#include "platform/label.h"
#include "state/wrappedText.h"

namespace glyphspin {

using constants::dialogue::TextPlace;

void addLine(Group& parent, std::string_view text, std::string_view font, const TextPlace& place) {
    parent.add<Label>(text, TextStyle{font, place.fontsize, place.textcolor}, place.box.centre())
        .setMaxWidth(place.box.width);
}

void addParagraph(Group& parent, std::string_view text, std::string_view font, const TextPlace& place) {
    constexpr float smallestSize = 6;
    for (TextStyle style{font, place.fontsize, place.textcolor};; style.size -= 0.5F) {
        auto& block = parent.add<WrappedText>(text, style, place.box.width, place.box.centre());
        const Box bounds = block.bounds();
        if (bounds.width <= place.box.width && bounds.height <= place.box.height) return;
        // The last block is kept and scaled by the tighter ratio: 120 by 50 in a box of 100 by 40
        // takes 0.8, not 0.83.
        if (style.size <= smallestSize)
            return block.setScale(std::min(place.box.width / bounds.width, place.box.height / bounds.height));
        block.remove();
    }
}

}  // namespace glyphspin
