/*
 * Adds a hint button to the answer panel, with a label in the same place that shows the points
 * once the slot is filled.
 */
#include "finder/finderAnswerGroup.h"

#include "controls/ui.h"
#include "platform/label.h"
#include "state/app.h"
#include "state/constants/finder.h"
#include "state/textUtils.h"

namespace glyphspin {

using namespace constants::finder;

TabletAnswerPanel::TabletAnswerPanel(App& app, const AnswerSlots& slots, int number, Action onHint)
    : AnswerPanel(app, slots.round(), slots[number]) {
    // Space is taken from the row before `show` first lays out the tiles, which are scaled to the
    // width that is left.
    const Box place = takeEndOfRow(panelhintbtnsize);
    const TextStyle style{app.Constants.Frutiger67BC, underHintCorrectfontsize, constants::palette::gold};
    underHint_ = &add<Label>("CORRECT!", style, place.centre());
    underHint_->setMaxWidth(place.width);
    hintBtn_ = add<Button>(app, "hintBtn", panelhintbtngfx, place, std::move(onHint));
    // Named with its class because a virtual call would not reach a further override during
    // construction anyway.
    TabletAnswerPanel::show(slots[number]);
}

void TabletAnswerPanel::show(const AnswerSlot& slot) {
    AnswerPanel::show(slot);
    if (!slot.answered()) return;
    hintBtn_.remove();
    underHint_->setText(addCommas(slot.ttlPoints) + " Points");
}

}  // namespace glyphspin
