/*
 * Gives a button two pictures chosen by its state, and ties several such buttons into a group
 * where choosing one turns off the others. A button only reports its release; the group's handler
 * decides what changes.
 */
#include "controls/radiobtn.h"

#include "state/app.h"

namespace glyphspin {
namespace {

std::string withState(std::string_view baseName, bool state) {
    return std::string(baseName) + (state ? '1' : '0');
}

}  // namespace

ToggleButton::ToggleButton(App& app, std::string_view id, std::string_view baseName, Box box, bool state,
                           Handler onRelease)
    : ButtonBase(app, id, withState(baseName, state), box,
                 [this, handler = std::move(onRelease)] { handler(*this); }),
      baseName_(baseName),
      state_(state) {}

void ToggleButton::setState(bool state) {
    // `std::exchange` stores the new state and hands back the old, so the pictures are replaced
    // only on a real change, at the button's present size.
    if (std::exchange(state_, state) != state) setPictures(withState(baseName_, state), localBounds().size());
}

void RadioGroup::add(std::string_view id, std::string_view baseName, Box box, bool chosen, Action onChosen) {
    // The handler keeps a pointer to this group, so the group must outlive its buttons' use.
    const auto released = [this, onChosen = std::move(onChosen)](ToggleButton& toggle) {
        if (toggle.state()) return app_.sounds.play(Sound::baddink);
        // Every toggle is settled before `onChosen` runs, so the callback sees the new choice.
        for (ToggleButton* other : toggles_) other->setState(other == &toggle);
        onChosen();
        app_.sounds.play(Sound::twinkle);
    };
    // `chosen` is taken as given: the caller must pass true for exactly one toggle.
    toggles_.push_back(&parent_.add<ToggleButton>(app_, id, baseName, box, chosen, released));
}

}  // namespace glyphspin
