#pragma once

#include <string>
#include <vector>

#include "state/challengePoints.h"

namespace glyphspin {

/// The final score of a Challenge solved with these words: their points and the bonus for their number.
int challengeTotal(const std::vector<std::string>& words);

}  // namespace glyphspin
