#pragma once

#include <array>
#include <cstddef>

#include "platform/displayObject.h"

namespace glyphspin {

class Label;

/// A developer's overlay with the frame rate and the memory in use.
class PerformanceOutput : public Group {
public:
    /// The one overlay of the stage, which the first call makes.
    static PerformanceOutput& on(Platform& platform);

    explicit PerformanceOutput(Platform& platform);

private:
    Label& addText(float size, Point topCentre);
    void update();

    Label& textureMemory_;
    Label& heap_;
    Label& frameRate_;
    /// Those of the latest frames. The texts change each time it has been filled anew.
    std::array<int, 30> rates_{};
    std::size_t frames_ = 0;
    Millis previousFrame_ = now();
};

}  // namespace glyphspin
