/*
 * Launches the game on the simulated platform: the scenes are registered before the app starts,
 * and the system's start event comes last.
 */
#include "drive/driver.h"

#include "frontend/scenes.h"
#include "state/app.h"

namespace glyphspin::drive {

Driver::Driver(const Options& options) : Simulator(options), app_(std::make_unique<App>(platform)) {
    registerScenes(*app_);
    app_->start();
    platform.sendSystemEvent(SystemEvent::ApplicationStart);
}

// Defined here, where `App` is a complete type, because `unique_ptr` needs that to delete it.
Driver::~Driver() = default;

}  // namespace glyphspin::drive
