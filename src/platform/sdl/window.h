#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace glyphspin {

class Platform;

/// The game's window, with its sound, its input and the loop that runs it.
class GameWindow : public Backend {
public:
    struct Options {
        std::string title;
        /// A picture of the resources.
        std::string icon;
        /// Without one, the largest that fits the desktop, up to double size.
        std::optional<Size> size;
        bool fullscreen = false;
    };

    /// Throws std::runtime_error, with one line for the player, when there can be no window.
    static std::unique_ptr<GameWindow> open(const Options& options);

    /// Runs the game until the window is closed, at 60 frames a second while anything moves or waits to
    /// happen, and otherwise waiting for the next event.
    virtual void run(Platform& platform) = 0;
    /// Ends `run` once the frame under way is over.
    virtual void close() = 0;
};

}  // namespace glyphspin
