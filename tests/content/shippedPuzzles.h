#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glyphspin::test {

struct PuzzleFile {
    std::string name;
    /// Empty when the file is missing.
    std::string text;
};

/// A file for every date that the collection list gives to a collection such as "finder_mini".
std::vector<PuzzleFile> shippedPuzzles(const std::string& collection, std::string_view prefix);

}  // namespace glyphspin::test
