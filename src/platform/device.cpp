/*
 * Describes the machine and fits the content to its window.
 */
#include "platform/device.h"

#include <sys/utsname.h>

namespace glyphspin {

Device Device::detect(Size pixels) {
    utsname system{};
    uname(&system);
    // Units per pixel. The larger ratio makes the content fit whole, with room to spare along the
    // other side.
    const float scale = std::max(contentWidth / pixels.width, contentHeight / pixels.height);
    return {.platformName = system.sysname,
            .model = "Desktop",
            .build = GLYPHSPIN_VERSION,
            .architecture = system.machine,
            .osVersion = system.release,
            .actualContentSize = {pixels.width * scale, pixels.height * scale},
            .contentScale = scale};
}

}  // namespace glyphspin
