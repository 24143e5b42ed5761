/*
 * Runs the life of a dialog: the constructor adds an optional tint and an empty content group,
 * beginEntry sets the starting state and moves the dialog in, and close moves it out and then
 * removes it. Derived classes act at the end of the two moves through entered and exited. The
 * host's instant removal bypasses the exit, so exited is not called then.
 */
#include "dialogs/largeDialog.h"

#include "controls/slide.h"
#include "dialogs/outsideLink.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "state/app.h"

namespace glyphspin {
namespace {

constexpr Color overlayTint{43, 106, 148, 204};
constexpr float offScreenMargin = 20;
constexpr Millis pulseTime = 750;
constexpr float pulseAlpha = 0.6F;

}  // namespace

LargeDialog::LargeDialog(App& app, std::string_view kind, const DialogStyle& style)
    : Group(app.platform),
      app_(app),
      name_(std::string(kind) + "_" + std::to_string(now())),
      style_(style),
      dialogue_(add<Group>()) {
    if (style.overlay) add<Rect>(platform().device.screen(), overlayTint).toBack();
}

void LargeDialog::beginEntry() {
    // A fade works on the whole dialog, tint included, while a slide moves the content alone and
    // leaves the tint in place.
    if (style_.entry == DialogStyle::Entry::Fade) {
        setAlpha(0);
    } else {
        dialogue_.setPosition(offScreen());
    }
    move(true, [this] { entered(); });
}

void LargeDialog::close() {
    // A repeated call changes nothing, so the exit starts only once.
    if (std::exchange(leaving_, true)) return;
    setTouchable(false);
    move(false, [this] {
        exited();
        remove();
    });
}

void LargeDialog::toggleButtons(bool on) {
    setButtonsActive(dialogue_, on);
}

Button& LargeDialog::addButton(std::string_view id, std::string_view baseName, Box box, Action onRelease) {
    return dialogue_.add<Button>(app_, id, baseName, box, std::move(onRelease));
}

Button& LargeDialog::addExitButton(std::string_view id, std::string_view baseName, Box box, Action result) {
    return addButton(id, baseName, box, [this, result = std::move(result)] {
        // Closing comes first, so that anyOpen no longer counts this dialog when the result asks.
        close();
        if (result) result();
    });
}

void LargeDialog::offerLink(const OutsideLink& link) {
    toggleButtons(false);
    confirmAndOpen(*this, link, [this](bool) { toggleButtons(true); });
}

void LargeDialog::pulse(DisplayObject& button) {
    // Full alpha goes down to 0.6 and anything lower goes back to 1, so one round takes 1.5
    // seconds.
    const float alpha = button.alpha() < 1 ? 1 : pulseAlpha;
    button.tween({.time = pulseTime, .alpha = alpha}, [&button] { pulse(button); });
}

Point LargeDialog::offScreen() const {
    const Box screen = platform().device.screen();
    if (style_.entry == DialogStyle::Entry::FromRight) return {screen.width + offScreenMargin, 0};
    return {0, screen.height + offScreenMargin};
}

void LargeDialog::move(bool in, Action onEnd) {
    app_.sounds.play(in ? style_.soundIn : style_.soundOut);
    // A close during the entry would otherwise leave two moves pulling at the same dialog.
    move_.cancel();
    move_ = style_.entry == DialogStyle::Entry::Fade
                ? tween({.time = style_.moveTime, .alpha = in ? 1.0F : 0.0F}, std::move(onEnd))
                : slide(dialogue_, in ? style_.rest : offScreen(), style_.moveTime, std::move(onEnd));
}

bool DialogHost::anyOpen() const {
    return !std::ranges::all_of(majorDialogueList(), &LargeDialog::leaving);
}

void DialogHost::instantRemoveAllDialogues() {
    // The list is a separate vector, so removing a child does not disturb the loop.
    for (LargeDialog* dialog : majorDialogueList()) dialog->remove();
}

}  // namespace glyphspin
