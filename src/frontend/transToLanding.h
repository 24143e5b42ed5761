#pragma once

#include "frontend/waitingScene.h"

namespace glyphspin {

/// The way back from every game screen: a moment of the bare background, and then the landing screen.
class TransToLanding : public WaitingScene {
public:
    explicit TransToLanding(App& app);
};

}  // namespace glyphspin
