#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace glyphspin {

/// Pixels per content unit of everything the game draws for itself: text, shapes and captures.
inline constexpr float crispScale = 2;

/// Something to draw. Its pixels are made only when it is first seen, and go when its last user does.
struct Image {
    /// The renderer's own copies of the pixels.
    struct Textures {
        virtual ~Textures() = default;
    };

    /// In content units.
    Size naturalSize;
    std::function<Bitmap()> pixels;
    std::unique_ptr<Textures> textures;
};

/// Where and how an object is drawn, gathered on the way down from the stage.
struct DrawState {
    Transform transform;
    float alpha = 1;
    /// In screen coordinates.
    std::optional<Box> clip;
};

/// One step of a frame: a box filled with an image or, without one, with a colour.
struct DrawItem {
    DrawState state;
    Box box;
    std::shared_ptr<Image> image;
    /// Multiplies the image's colours.
    Color color = white;
    /// Adds light instead of covering.
    bool additive = false;
    /// With these, the image is not drawn but is a mask through whose white they show.
    std::vector<DrawItem> masked;
};

/// Back to front.
using DrawList = std::vector<DrawItem>;

}  // namespace glyphspin
