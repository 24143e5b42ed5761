#pragma once

#include <string>
#include <vector>

#include "soundgen/samples.h"

namespace glyphspin::soundgen {

struct Recipe {
    std::string name;
    /// See `mastered`.
    double level;
    Samples sound;
};

/// Every sound of the game.
std::vector<Recipe> allRecipes();

}  // namespace glyphspin::soundgen
