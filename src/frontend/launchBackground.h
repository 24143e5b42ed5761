#pragma once

#include "platform/picture.h"
#include "state/constants/landing.h"
#include "state/constants/screen.h"

namespace glyphspin {

/// Puts the launch picture, which is also the ground of the landing, pre-game and return scenes, behind
/// everything.
inline void addLaunchBackground(Group& scene, bool tall) {
    using namespace constants;
    scene.add<Picture>(tall ? landing::bggfx_ip5 : landing::bggfx, tall ? bgpoint_ip5 : bgpoint).toBack();
}

}  // namespace glyphspin
