#pragma once

#include "board/boardPictures.h"
#include "platform/picture.h"

namespace glyphspin {

/// A turning hourglass. Every game screen keeps one out of sight; nothing takes long enough to show it.
class Hourglass : public FrameAnimation {
public:
    explicit Hourglass(Platform& platform)
        : FrameAnimation(platform, framePictures(constants::letterboard::hourglass),
                         constants::letterboard::hourglass.size) {
        hide();
    }

    void hide() {
        setVisible(false);
        stopAtFrame(1);
        setPosition({-200, -200});
    }
};

}  // namespace glyphspin
