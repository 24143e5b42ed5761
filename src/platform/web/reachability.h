#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/displayObject.h"

namespace glyphspin {

/// Watches whether a web host answers, until it is removed. It tells what it finds at first, and then every
/// change. It shows nothing.
class ReachabilityProbe : public Group {
public:
    /// From one answer to the next try.
    static constexpr Millis interval = 10000;

    ReachabilityProbe(Platform& platform, const std::string& host, std::function<void(bool)> onStatus);

private:
    void probe();

    std::string address_;
    std::function<void(bool)> onStatus_;
    std::optional<bool> reachable_;
};

}  // namespace glyphspin
