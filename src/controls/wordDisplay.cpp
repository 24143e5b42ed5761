/*
 * Shares one strip between a row of letter tiles and a message of two lines. Showing a word blanks
 * the message, fills the row and centres it; showing a message shrinks the row into the space
 * right of the second line. Both work the scale out afresh from the row's own width, so the row
 * can shrink for one message and grow for the next.
 */
#include "controls/wordDisplay.h"

#include <fmt/core.h>

#include "platform/label.h"
#include "platform/picture.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "state/constants/palette.h"
#include "state/constants/worddisplay.h"

namespace glyphspin {
namespace {

using namespace constants::worddisplay;
namespace palette = constants::palette;

constexpr float padding = 9;
constexpr float tileSideBesideText = 18;
/// Smaller tiles than these cannot be read.
constexpr float smallestTileSide = 8;

}  // namespace

WordDisplay::WordDisplay(App& app, Box box) : Group(app.platform), size_(box.size()) {
    setPosition(box.topLeft());
    add<Rect>(Box{0, 0, box.width, box.height}, palette::night.withAlpha(150), 10.0F)
        .setStroke(white.withAlpha(28), 1);
    squareHolder_ = &add<Group>();

    const auto addLine = [&](const TextStyle& style, float belowMiddle) {
        auto& line = add<Label>("", style, Point{padding, box.height / 2 + belowMiddle});
        line.setMaxWidth(box.width - 2 * padding);
        return &line;
    };
    resultmessage_ = addLine({app.Constants.Frutiger67BC, 12, palette::cream, Align::Left}, -11);
    pointsmessage_ = addLine({app.Constants.Frutiger87EBC, 18, palette::gold, Align::Left}, 7);
}

void WordDisplay::displayWord(std::string_view letters) {
    removeAllPreviousLetters();
    wipeInfoMessage();
    constexpr float pitch = spacing + betweenX;
    // Centres the row on 0: three letters stand at -pitch, 0 and pitch, and four begin at -1.5
    // pitch.
    float x = -pitch * (static_cast<float>(letters.size()) - 1) / 2;
    for (const char letter : letters) {
        squareHolder_->add<Picture>(fmt::format("{}{}.png", mpgfxprefix, letter),
                                    Box::around({x, 0}, {spacing, spacing}));
        x += pitch;
    }
    squareHolder_->setVisible(true);
    // The tiles have to be in place first, since the scale is taken from the row's width.
    squareHolder_->setScale(scaleToFit({size_.width - padding, spacing}));
    squareHolder_->setPosition({size_.width / 2, size_.height / 2});
}

bool WordDisplay::removeAllPreviousLetters() {
    const bool any = !squareHolder_->children().empty();
    squareHolder_->removeChildren();
    return any;
}

void WordDisplay::displayInfoMessage(std::string_view firstLine, std::string_view secondLine) {
    resultmessage_->setText(firstLine);
    pointsmessage_->setText(secondLine);

    const float right = size_.width - padding;
    // Reads the right edge of the new text, so the text is set first. A second line that fills its
    // width leaves -9, and the negative scale hides the row.
    const float scale = scaleToFit({right - pointsmessage_->bounds().right() - padding, tileSideBesideText});
    squareHolder_->setVisible(scale * spacing >= smallestTileSide);
    squareHolder_->setScale(scale);
    // Uses half the scaled width, so the scale is set first and the row ends at the right padding.
    squareHolder_->setPosition({right - squareHolder_->bounds().width / 2, pointsmessage_->y()});
}

void WordDisplay::wipeInfoMessage() {
    resultmessage_->setText("");
    pointsmessage_->setText("");
}

float WordDisplay::scaleToFit(Size room) const {
    // The smaller ratio wins. An empty row counts as one tile wide, which keeps the divisor above
    // zero.
    return std::min(room.height / spacing,
                    room.width / std::max(squareHolder_->localBounds().width, spacing));
}

}  // namespace glyphspin
