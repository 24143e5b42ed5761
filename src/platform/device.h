#pragma once

#include <string>

#include "platform/geometry.h"

namespace glyphspin {

/// What the game was started on. It does not follow a window that is resized later.
struct Device {
    std::string platformName;
    std::string model;
    std::string environment = "device";
    std::string build;
    std::string architecture;
    std::string osVersion;
    /// The whole display, in content units.
    Size actualContentSize{contentWidth, contentHeight};
    /// Content units per pixel: 0.5 on a display of 640 by 960.
    float contentScale = 1;

    static Device detect(Size pixels);

    bool tall() const { return actualContentSize.height > 540; }
    /// The part of the display that is drawn on: the content area, and on a tall display 44 more units
    /// above and below it.
    Box screen() const {
        return Box::around({contentWidth / 2, contentHeight / 2},
                           {contentWidth, tall() ? 568 : contentHeight});
    }
};

}  // namespace glyphspin
