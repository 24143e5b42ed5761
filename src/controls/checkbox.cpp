/*
 * Draws a check box as one picture, chosen anew from its checked, enabled and pressed state after
 * each touch it handles. The constructor's handler passes every phase to `touched`, which plays
 * the click, flips the state, swaps the picture and reports, in that order.
 */
#include "controls/checkbox.h"

#include <fmt/core.h>

#include "platform/console.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/landing.h"

namespace glyphspin {

CheckBox::Options CheckBox::withLandingPictures(Options options) {
    const auto name = [](int number) {
        return fmt::format("{}{}.png", constants::landing::checkBoxgfx, number);
    };
    // Pictures 1 and 2 are the checked box, plain and pressed; 3 and 4 are the unchecked one. Each
    // pair is repeated for the disabled states.
    options.on = {name(1), name(2), name(1), name(2)};
    options.off = {name(3), name(4), name(3), name(4)};
    return options;
}

// `pictureName` reads `options_`, which must therefore stay declared before `picture_`.
CheckBox::CheckBox(App& app, Options options, std::function<void(const CheckBox&)> checkBoxChange)
    : Group(app.platform),
      app_(app),
      options_(std::move(options)),
      checkBoxChange_(std::move(checkBoxChange)),
      picture_(add<Picture>(pictureName(false))) {
    onTouch([this](const Touch& touch) {
        touched(touch.phase);
        return true;
    });
}

void CheckBox::setEnabled(bool enabled) {
    options_.isEnabled = enabled;
    picture_.setName(pictureName(false));
}

void CheckBox::touched(TouchPhase phase) {
    if (!isClickable_) return console("Check box " + checkBoxId() + " is not clickable");
    if (phase == TouchPhase::Began) app_.sounds.play(Sound::click);
    // The state flips before the picture is chosen and the callback runs, so both see the new one.
    // A disabled box skips only this step.
    if (phase == TouchPhase::Ended && isEnabled()) options_.isChecked = !isChecked();
    // Only the beginning of a touch shows the pressed picture; any later phase brings back the
    // plain one.
    picture_.setName(pictureName(phase == TouchPhase::Began));
    if (phase == TouchPhase::Ended && checkBoxChange_) checkBoxChange_(*this);
}

const std::string& CheckBox::pictureName(bool pressed) const {
    const Pictures& pictures = isChecked() ? options_.on : options_.off;
    if (isEnabled()) return pressed ? pictures.pressed : pictures.plain;
    return pressed ? pictures.disabledPressed : pictures.disabled;
}

}  // namespace glyphspin
