#pragma once

#include <vector>

#include "controls/ui.h"

namespace glyphspin {

/// A button with two states, whose pictures are named `baseName` + "0" or "1". It never changes its own
/// state: that is for its owner, who hears the release.
class ToggleButton : public ButtonBase {
public:
    using Handler = std::function<void(ToggleButton&)>;

    ToggleButton(App& app, std::string_view id, std::string_view baseName, Box box, bool state,
                 Handler onRelease);

    bool state() const { return state_; }
    void setState(bool state);

private:
    bool reportsReleaseOutside() const override { return false; }

    std::string baseName_;
    bool state_;
};

/// A row of toggles of which exactly one is on.
class RadioGroup {
public:
    RadioGroup(App& app, Group& parent) : app_(app), parent_(parent) {}
    RadioGroup(const RadioGroup&) = delete;
    RadioGroup& operator=(const RadioGroup&) = delete;

    /// Adds a toggle to the parent. Choosing it calls `onChosen` and plays "twinkle"; releasing it when it
    /// is on already only plays "baddink".
    void add(std::string_view id, std::string_view baseName, Box box, bool chosen, Action onChosen);

private:
    App& app_;
    Group& parent_;
    std::vector<ToggleButton*> toggles_;
};

}  // namespace glyphspin
