#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace glyphspin::artgen {

class Canvas;

/// Draws in content units. It runs later, once per resolution and on any thread, so it captures by value.
using Drawing = std::function<void(Canvas&)>;

struct Picture {
    /// Relative to the resources, ending in ".png" or ".jpg".
    std::string name;
    Size size;
    Drawing draw;
};

/// Every picture of the game.
class Catalogue {
public:
    /// Throws if the name is taken or is not that of a picture file.
    void add(std::string_view name, Size size, Drawing draw);

    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    std::vector<Picture> pictures_;
};

}  // namespace glyphspin::artgen
