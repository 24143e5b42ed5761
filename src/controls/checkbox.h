#pragma once

#include <functional>
#include <string>

#include "platform/displayObject.h"

namespace glyphspin {

class App;
class Picture;

/// A box that ticks and unticks itself. Its position is its centre. No screen uses one.
class CheckBox : public Group {
public:
    /// The pictures of a box that is checked, or of one that is not.
    struct Pictures {
        std::string plain;
        std::string pressed;
        std::string disabled;
        std::string disabledPressed;
    };

    struct Options {
        std::string checkBoxId;
        std::string value;
        bool isChecked = false;
        /// A disabled box keeps its state, but still reports its touches.
        bool isEnabled = true;
        Pictures on{"btn_check_on.png", "btn_check_on_pressed.png", "btn_check_on_disable.png",
                    "btn_check_on_disable_focused.png"};
        Pictures off{"btn_check_off.png", "btn_check_off_selected.png", "btn_check_off_disable.png",
                     "btn_check_off_disable_focused.png"};
    };

    /// The options with the landing screen's pictures, in which a disabled box looks like any other.
    static Options withLandingPictures(Options options);

    /// `checkBoxChange` hears the end of every touch.
    CheckBox(App& app, Options options, std::function<void(const CheckBox&)> checkBoxChange = {});

    const std::string& checkBoxId() const { return options_.checkBoxId; }
    const std::string& value() const { return options_.value; }
    bool isChecked() const { return options_.isChecked; }
    bool isEnabled() const { return options_.isEnabled; }
    void setEnabled(bool enabled);
    /// An inactive box swallows its touches.
    void setActive(bool active) { isClickable_ = active; }

private:
    void touched(TouchPhase phase);
    const std::string& pictureName(bool pressed) const;

    App& app_;
    Options options_;
    std::function<void(const CheckBox&)> checkBoxChange_;
    bool isClickable_ = true;
    Picture& picture_;
};

}  // namespace glyphspin
