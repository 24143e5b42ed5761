/*
 * Turns touches on a picture into presses and releases. A press takes the focus, and later phases
 * count while the button keeps it; they decide which of the three pictures shows. A report goes to
 * the touch listener, then to the event handler, and a release inside goes last to the release
 * action. Text lies over the pictures in a group of its own.
 */
#include "controls/ui.h"

#include "platform/label.h"
#include "platform/picture.h"
#include "state/app.h"

namespace glyphspin {
namespace {

// In the order of `Look`, whose values serve as indexes here.
constexpr std::array pictureEndings{"_up.png", "_down.png", "_inactive.png"};

bool withinOrOnEdge(Box box, Point p) {
    return p.x >= box.x && p.x <= box.right() && p.y >= box.y && p.y <= box.bottom();
}

}  // namespace

ButtonBase::ButtonBase(App& app, std::string_view id, std::string_view baseName, Box box, Action onRelease)
    : Group(app.platform), app_(app), id_(id), onRelease_(std::move(onRelease)) {
    setPosition(box.topLeft());
    setPictures(baseName, box.size());
    onTouch([this](const Touch& touch) { return touched(touch); });
}

void ButtonBase::setActive(bool active) {
    // Setting the same state again must not disturb a press under way.
    if (std::exchange(active_, active) == active) return;
    pressed_ = false;
    show(active ? Look::Up : Look::Inactive);
}

void ButtonBase::onTouches(TouchListener onPress, TouchListener onRelease) {
    onPressTouch_ = std::move(onPress);
    onReleaseTouch_ = std::move(onRelease);
}

void ButtonBase::setPictures(std::string_view baseName, Size size) {
    size_ = size;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (pictures_[i]) pictures_[i]->remove();
        pictures_[i] = &add<Picture>(std::string(baseName) + pictureEndings[i], localBounds());
        // New pictures go behind, or a swap would cover the text.
        pictures_[i]->toBack();
    }
    show(active_ ? Look::Up : Look::Inactive);
}

bool ButtonBase::touched(const Touch& touch) {
    if (!active_) return false;
    if (touch.phase == TouchPhase::Began) {
        pressed_ = true;
        takeFocus();
        show(Look::Down);
        if (!onPressTouch_ && !onReleaseTouch_) app_.sounds.play(Sound::click);
        report(ButtonPhase::Press, touch);
        return true;
    }
    if (!pressed_ || !hasFocus()) return true;

    const bool inside = withinOrOnEdge(stageBounds(), touch.point);
    // Stays set while the finger is down, so sliding out shows the button up and sliding back
    // shows it down again.
    pressed_ = !touch.over();
    show(pressed_ && inside ? Look::Down : Look::Up);
    // A cancelled touch ends the press without a report.
    if (touch.phase != TouchPhase::Ended) return true;
    if (inside) {
        report(ButtonPhase::Release, touch);
    } else if (reportsReleaseOutside()) {
        report(ButtonPhase::ReleaseOutside, touch);
    }
    return true;
}

void ButtonBase::show(Look look) {
    for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->setVisible(static_cast<Look>(i) == look);
}

void ButtonBase::report(ButtonPhase phase, const Touch& touch) {
    // Copies are called, so a handler that sets a new one does not destroy itself while it runs.
    if (const auto listener = phase == ButtonPhase::Press ? onPressTouch_ : onReleaseTouch_) listener(touch);
    if (const auto handler = onEvent_) handler(phase);
    if (phase == ButtonPhase::Release && onRelease_) onRelease_();
}

Button::Button(App& app, std::string_view id, std::string_view baseName, Box box, Action onRelease)
    : ButtonBase(app, id, baseName, box, std::move(onRelease)) {}

void Button::setText(std::string_view text, const ButtonText& look) {
    label_.remove();
    label_ = add<Group>();
    const Point centre = localBounds().centre() + Point{0, look.offset};
    const auto addCopy = [&](Color color, Point shift) {
        label_->add<Label>(text, TextStyle{look.style.font, look.style.size, color}, centre + shift);
    };
    const Color ink = look.style.color;
    if (look.emboss) {
        // Ink of 200, 200, 100 averages about 167 and counts as light: it gets a strong black copy
        // up and left and a faint white one down and right. Dark ink gets a strong white one and a
        // faint black one.
        const bool light = (ink.r + ink.g + ink.b) / 3.0 > 127;
        addCopy(white.withAlpha(light ? 20 : 140), {1.5F, 1.5F});
        addCopy(black.withAlpha(light ? 128 : 20), {-1, -1});
    }
    addCopy(ink, {});
}

void setButtonsActive(const Group& group, bool active) {
    for (ButtonBase* button : group.childrenOf<ButtonBase>()) button->setActive(active);
}

}  // namespace glyphspin
