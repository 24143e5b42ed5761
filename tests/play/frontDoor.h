#pragma once

#include "state/app.h"
#include "state/sceneNames.h"
#include "support/harness.h"

namespace glyphspin::test {

/// The game on its landing screen.
class FrontDoor : public Game {
public:
    explicit FrontDoor(const Launch& launch = {}) : Game(launch) { waitForButton("solbar"); }

    PrefMgr& preferences() const { return app().prefObject; }
    std::string sceneName() { return platform.scenes().currentName(); }

    /// Opens the button's drawer and presses it.
    void choose(std::string_view gameButton) {
        press(gameButton.starts_with("mp") ? "mpbar" : "solbar");
        waitForButton(gameButton);
        press(gameButton);
    }

    /// As a game screen does when it is left.
    void goHome() {
        platform.scenes().changeScene(scene::transToLanding);
        waitForScene(scene::landingscreen);
        waitForButton("solbar");
    }
};

inline constexpr LocalTime miniSeason{2013, 1, 10};

}  // namespace glyphspin::test
