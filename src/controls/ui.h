#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/displayObject.h"
#include "platform/fonts.h"

namespace glyphspin {

class App;
class Picture;

enum class ButtonPhase { Press, Release, ReleaseOutside };

/// What the push button and the toggle share: an up, a down and an inactive picture, and the rules of a
/// press. A button's position is its top-left corner.
class ButtonBase : public Group {
public:
    using TouchListener = std::function<void(const Touch&)>;

    const std::string& id() const { return id_; }
    bool active() const { return active_; }
    /// An inactive button lets touches through to what lies beneath.
    void setActive(bool active);
    /// Hears every phase, for the few owners to whom the release is not enough.
    void onEvent(std::function<void(ButtonPhase)> handler) { onEvent_ = std::move(handler); }
    /// For an owner who wants the touch itself, and no click. A push button's `onRelease` also hears a
    /// release outside.
    void onTouches(TouchListener onPress, TouchListener onRelease);

    Box localBounds() const override { return {0, 0, size_.width, size_.height}; }

protected:
    ButtonBase(App& app, std::string_view id, std::string_view baseName, Box box, Action onRelease);

    /// The pictures are `baseName` + "_up.png", "_down.png" and "_inactive.png".
    void setPictures(std::string_view baseName, Size size);

private:
    enum class Look { Up, Down, Inactive };

    virtual bool reportsReleaseOutside() const { return true; }
    bool touched(const Touch& touch);
    void show(Look look);
    void report(ButtonPhase phase, const Touch& touch);

    App& app_;
    std::string id_;
    Size size_;
    bool active_ = true;
    /// A press ends for good when the button is switched off, even if it is switched on again.
    bool pressed_ = false;
    Action onRelease_;
    std::function<void(ButtonPhase)> onEvent_;
    TouchListener onPressTouch_;
    TouchListener onReleaseTouch_;
    std::array<Picture*, 3> pictures_{};
};

/// Words on a button whose picture carries none.
struct ButtonText {
    TextStyle style{systemFontBold, 20};
    /// Downwards from the centre.
    float offset = 0;
    bool emboss = false;
};

/// The push button. It plays "click" on the press, and acts when it is released inside.
class Button : public ButtonBase {
public:
    Button(App& app, std::string_view id, std::string_view baseName, Box box, Action onRelease = {});

    void setText(std::string_view text, const ButtonText& look = {});
    void swapOutButtonGraphics(std::string_view baseName, Size size) { setPictures(baseName, size); }

private:
    Ref<Group> label_;
};

/// Switches every button that is a child of the group.
void setButtonsActive(const Group& group, bool active);

}  // namespace glyphspin
