/*
 * Draws an answer slot as a length bar, an arrow, a multiplier badge and a row of tiles. The
 * constructors place the fixed parts and settle the row's size, and `show` then swaps the pictures
 * and rebuilds the tiles from the slot. Whatever changes the row, such as a short clue or a
 * tablet's button, therefore has to come before the first `show`.
 */
#include "finder/finderAnswerGroupiPhone.h"

#include "dialogs/dialogText.h"
#include "finder/finderLayout.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/wrappedText.h"

namespace glyphspin {
namespace {

using namespace constants::finder;

// The count is tested first, since a single panel is also number 1 and would otherwise be given a
// side that points to a neighbour.
PanelPlace placeOf(int number, int count) {
    if (count == 1) return PanelPlace::Only;
    if (number == 1) return PanelPlace::First;
    return number == count ? PanelPlace::Last : PanelPlace::Middle;
}

/// The narrowest width that costs no further line, so that no word is left on a line by itself.
float evenWrapWidth(Platform& platform, std::string_view text, const TextStyle& style, float widest) {
    constexpr float step = 8;
    const auto linesWithin = [&](float width) {
        const auto fits = [&](std::string_view line) {
            return platform.assets.measure(line, style).width <= width;
        };
        return wrapLines(text, fits).size();
    };
    // Narrows in steps of 8 while the line count holds. If 100 gives two lines, and so do 92 and
    // 84 but not 76, the result is 84. No step starts at or below half the widest width.
    const std::size_t lines = linesWithin(widest);
    float width = widest;
    while (width > widest / 2 && linesWithin(width - step) == lines) width -= step;
    return width;
}

}  // namespace

AnswerPanel::AnswerPanel(App& app, const AnswerSlots& slots, int number)
    : AnswerPanel(app, slots.round(), slots[number]) {
    const PanelPlace place = placeOf(number, slots.count());
    // The background is added after the delegated constructor has placed everything else, so it
    // has to be sent behind.
    add<Picture>(answerPanelPicture(slots.round(), place), answerPanelLayout(slots.round()).panelpt.box)
        .toBack();
    AnswerPanel::show(slots[number]);
}

// Leaves the tile group empty, so a derived class can still take space from the row; its
// constructor has to call `show` itself.
AnswerPanel::AnswerPanel(App& app, FinderRound round, const AnswerSlot& slot) : Group(app.platform) {
    const PanelLayout& places = answerPanelLayout(round);
    setTouchArea(places.panelpt.box);
    row_ = places.ansboxpoint;
    lengthBar_ = &add<Picture>(lengthBarPicture(slot.shown().size(), true), places.blackbarpt);
    arrow_ = &add<Picture>(arrowPicture(slot.answer.direction, true), places.arrowpt);
    badge_ = &add<Picture>(multiplierPicture(slot.bonusX), places.barmultipt);
    tiles_ = &add<Group>();
    if (round == FinderRound::R1) placeClueText(app, slot.answer.clue);
}

void AnswerPanel::show(const AnswerSlot& slot) {
    const std::string letters = slot.shown();
    lengthBar_->setName(lengthBarPicture(letters.size(), !slot.answered()));
    arrow_->setName(arrowPicture(slot.answer.direction, !slot.answered()));
    badge_->setName(multiplierPicture(slot.bonusX));
    displayThisAnswer(letters);
}

// Call this before the tiles are laid out. A row 100 wide that gives up 30 keeps 70, and the
// returned box starts half a tile spacing to the right of that.
Box AnswerPanel::takeEndOfRow(Size size) {
    row_.width -= size.width;
    return Box::around({row_.right() + ansboxxspacing / 2 + size.width / 2, row_.centre().y}, size);
}

void AnswerPanel::placeClueText(App& app, std::string_view clue) {
    const auto& [box, fontsize, textcolor] = cluetextpointr1;
    const TextStyle style{app.Constants.Frutiger67BC, fontsize, textcolor};
    const float width = evenWrapWidth(platform(), clue, style, box.width);
    auto& text = add<WrappedText>(clue, style, width, box.centre(), fontsize + 1);
    // Lines are the text's children, so one child means one line, and the tile row's y is reduced
    // to suit. More than two lines, or a line too wide for the box, drops this text for a
    // paragraph laid out in the same box.
    if (text.children().size() == 1) row_.y -= onelinededuct;
    if (text.children().size() <= 2 && text.bounds().width <= box.width) return;
    text.remove();
    addParagraph(*this, clue, style.font, cluetextpointr1);
}

// Tiles are centred on the group's origin: three letters at a spacing of 10 sit at -10, 0 and 10.
// The group then goes to the row's middle, where scaling keeps it centred, and it shrinks only
// when the row is too narrow.
void AnswerPanel::displayThisAnswer(std::string_view letters) {
    tiles_->removeChildren();
    const float width = static_cast<float>(letters.size()) * ansboxxspacing;
    float x = (ansboxxspacing - width) / 2;
    for (const char letter : letters) {
        tiles_->add<Picture>(answerTilePicture(letter), Box::around({x, 0}, ansboxsize));
        x += ansboxxspacing;
    }
    tiles_->setPosition(row_.centre());
    tiles_->setScale(std::min(1.0F, row_.width / width));
}

}  // namespace glyphspin
