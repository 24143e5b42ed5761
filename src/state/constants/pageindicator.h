#pragma once

#include <string_view>

#include "platform/geometry.h"

/// The row of numbered dots that goes with swiped pages.
namespace glyphspin::constants::pageindicator {

/// A set of pictures with the numbers from `first` to `last`.
struct Numbering {
    std::string_view base;
    int first;
    int last;
};

inline constexpr Numbering pagenumbers{"gfx/indicator/page_", 1, 12};
/// The last stands for seven letters and more.
inline constexpr Numbering wordlengths{"gfx/indicator/length_", 3, 7};

inline constexpr Size size{20, 20};
inline constexpr float spacex = 22;

}  // namespace glyphspin::constants::pageindicator
