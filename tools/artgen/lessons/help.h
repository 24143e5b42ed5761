#pragma once

#include "artgen/lessons/page.h"

// The help pages of each mode.
namespace glyphspin::artgen {

inline constexpr float helpTextHeight = 124;
inline constexpr Box helpFigure{0, 0, constants::dialogue::helppositions.page.width,
                                constants::dialogue::helppositions.page.height - helpTextHeight};

std::vector<Lesson> boardGameLessons();
std::vector<Lesson> challengeLessons();
std::vector<Lesson> finderLessons();
std::vector<Lesson> frenzyLessons();
std::vector<Lesson> wsfLessons();

}  // namespace glyphspin::artgen
