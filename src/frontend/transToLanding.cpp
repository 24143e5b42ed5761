/*
 * Shows the launch picture for at least 20 frames, then changes to the landing screen.
 */
#include "frontend/transToLanding.h"

#include "platform/platform.h"
#include "state/sceneNames.h"

namespace glyphspin {

TransToLanding::TransToLanding(App& app) : WaitingScene(app) {
    constexpr int triggerFrame = 20;
    leaveAfter(triggerFrame, [this] { platform().scenes().changeScene(scene::landingscreen); });
}

}  // namespace glyphspin
