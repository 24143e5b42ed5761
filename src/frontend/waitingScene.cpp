/*
 * Puts the launch picture behind a scene and counts frames until it may leave.
 */
#include "frontend/waitingScene.h"

#include "frontend/launchBackground.h"
#include "platform/platform.h"
#include "state/app.h"

namespace glyphspin {

WaitingScene::WaitingScene(App& app) : Scene(app.platform), app_(app) {
    addLaunchBackground(*this, app.Constants.isIPhone5);
}

void WaitingScene::leaveAfter(int triggerFrame, Action leave) {
    counting_ = onFrame([this, triggerFrame, leave = std::move(leave), frameCounter = 0]() mutable {
        // Frames of the crossfade count too, so a long fade delays leaving only until it ends.
        if (++frameCounter < triggerFrame || platform().scenes().isChanging()) return;
        counting_.cancel();
        leave();
    });
}

}  // namespace glyphspin
