#pragma once

#include <string_view>

#include "platform/displayObject.h"
#include "state/constants/effects.h"

namespace glyphspin {

/// A burst: three copies of one of the pictures of `constants::effects` grow and spin about a point, then
/// fade. It removes itself when it is over.
class SpinFade : public Group {
public:
    SpinFade(Platform& platform, std::string_view picture, Point centre);
};

/// Every burst of the screen is gone at once.
void killAnyExistingEffects(const Group& screen);

}  // namespace glyphspin
