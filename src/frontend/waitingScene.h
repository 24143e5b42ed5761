#pragma once

#include "platform/sceneManager.h"

namespace glyphspin {

class App;

/// A scene that shows the launch picture on the way from one screen to another.
class WaitingScene : public Scene {
protected:
    explicit WaitingScene(App& app);

    /// Calls `leave` once, when this many frames have passed and the crossfade into the scene is over.
    void leaveAfter(int triggerFrame, Action leave);

    App& app_;

private:
    Task counting_;
};

}  // namespace glyphspin
