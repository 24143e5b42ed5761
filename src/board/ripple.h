#pragma once

#include "board/boardPictures.h"
#include "platform/picture.h"

namespace glyphspin {

/// Rings that spread from the square which the board zooms in on.
class Ripple : public FrameAnimation {
public:
    explicit Ripple(Platform& platform)
        : FrameAnimation(platform, framePictures(constants::letterboard::ripple),
                         constants::letterboard::ripple.size) {
        setVisible(false);
    }

    void playOnceThenHide(Point centre) {
        setPosition(centre);
        setVisible(true);
        playOnce([this] { setVisible(false); });
    }
};

}  // namespace glyphspin
