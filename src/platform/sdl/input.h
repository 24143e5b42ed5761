#pragma once

#include <optional>

#include "platform/platform.h"
#include "platform/sdl/handles.h"

namespace glyphspin::sdl {

/// Turns the events of fingers, mouse and keyboard into the game's touches and keys.
class Input {
public:
    explicit Input(Platform& platform) : platform_(platform) {}

    /// `toContent` maps the window's coordinates, in which it is `window` large, to the game's.
    void handle(const SDL_Event& event, const Transform& toContent, Size window);
    /// Cancels the touch under way.
    void drop();

private:
    /// The finger, or the mouse, that makes the one touch there is.
    struct Pointer {
        bool mouse = false;
        SDL_FingerID finger = 0;

        friend bool operator==(Pointer, Pointer) = default;
    };

    void touch(Pointer pointer, TouchPhase phase, Point point, Millis time);
    void keyDown(const SDL_Keysym& key);

    Platform& platform_;
    std::optional<Pointer> touching_;
    Millis touchBegan_ = 0;
    Point mouse_;
};

}  // namespace glyphspin::sdl
