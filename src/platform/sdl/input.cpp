/*
 * Narrows fingers and mouse down to the one touch the platform takes, and passes keys, typed text
 * and the wheel on. Both kinds of pointer go through touch(), where the first to press owns the
 * touch until it is lifted or dropped. Positions are mapped to content coordinates on the way.
 */
#include "platform/sdl/input.h"

namespace glyphspin::sdl {
namespace {

/// The board takes a touch of under 20 ms for a slip of the finger. A click is always meant, though a
/// touchpad reports its press and release at the same moment.
constexpr Millis shortestClick = 25;
constexpr float unitsPerWheelStep = 40;

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

}  // namespace

void Input::handle(const SDL_Event& event, const Transform& toContent, Size window) {
    const Millis time = event.common.timestamp;
    const auto finger = [&](TouchPhase phase) {
        // A touchpad's fingers move the mouse; they are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide is
        // 400.
        const Point point{event.tfinger.x * window.width, event.tfinger.y * window.height};
        touch({.finger = event.tfinger.fingerId}, phase, toContent(point), time);
    };
    const auto mouse = [&](TouchPhase phase, Uint32 device, int x, int y) {
        // SDL also reports a finger as a mouse; taking both would handle the same touch twice.
        if (device == SDL_TOUCH_MOUSEID) return;
        // Kept even when no button is down, because the wheel is sent to the mouse's last
        // position.
        mouse_ = toContent(Point{static_cast<float>(x), static_cast<float>(y)});
        touch({.mouse = true}, phase, mouse_, time);
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(phase, event.button.which, event.button.x, event.button.y);
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
        case SDL_MOUSEMOTION:
            return mouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
        // SDL counts a turn away from the user as positive, so one such step gives a distance of
        // -40.
        case SDL_MOUSEWHEEL: return platform_.wheel(mouse_, -event.wheel.preciseY * unitsPerWheelStep);
        case SDL_TEXTINPUT: return platform_.typeText(event.text.text);
        case SDL_KEYDOWN: return keyDown(event.key.keysym);
        default: return;
    }
}

void Input::drop() {
    // With no owner, later moves of a finger that is still down are ignored until something
    // presses again.
    touching_.reset();
    platform_.cancelTouch();
}

void Input::touch(Pointer pointer, TouchPhase phase, Point point, Millis time) {
    // A second finger cannot take over a touch under way, but the owner may press again, which
    // starts its touch and its time anew.
    if (phase == TouchPhase::Began && (!touching_ || touching_ == pointer)) {
        touching_ = pointer;
        touchBegan_ = time;
    }
    if (touching_ != pointer) return;
    if (phase == TouchPhase::Ended) {
        touching_.reset();
        // A click pressed and released at 1000 is passed on as ending at 1025; one that lasted
        // longer keeps its time.
        if (pointer.mouse) time = std::max(time, touchBegan_ + shortestClick);
    }
    platform_.touch(phase, point, time);
}

void Input::keyDown(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        const Handle<char, SDL_free> pasted(SDL_GetClipboardText());
        if (pasted) platform_.typeText(pasted.get());
    } else if (const std::optional<Key> known = keyOf(key.sym)) {
        platform_.pressKey(*known);
    }
}

}  // namespace glyphspin::sdl
