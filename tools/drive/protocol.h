#pragma once

#include <string>

namespace glyphspin::drive {

class Simulator;

/// Carries out one line of the driver's protocol, which docs/driver.md describes, and answers with one
/// line of JSON.
std::string execute(Simulator& game, const std::string& line);

}  // namespace glyphspin::drive
