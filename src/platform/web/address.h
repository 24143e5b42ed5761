#pragma once

#include <optional>
#include <string>

namespace glyphspin {

/// The whole address that a link on the page `base` leads to. None unless that is an http or https address.
std::optional<std::string> resolveAddress(const std::string& base, const std::string& link);

/// Whether the address is an http or https one.
bool isWebAddress(const std::string& address);

/// Whether it is a web address of this machine, as can be told without looking a name up.
bool isLoopbackAddress(const std::string& address);

}  // namespace glyphspin
