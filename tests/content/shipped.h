#pragma once

#include <string>
#include <vector>

#include "state/gameTypes.h"
#include "wordlists/wordLists.h"

namespace glyphspin::test {

const wordlists::WordLists& vocabulary();

struct ShippedPuzzle {
    std::string filename;
    std::string text;
};

/// A collection's files, in the order in which the game serves them. A missing one fails the test.
std::vector<ShippedPuzzle> shippedPuzzles(GameMode mode, GameSubtype subtype);

}  // namespace glyphspin::test
