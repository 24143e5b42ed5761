#pragma once

#include <string_view>

#include "platform/random.h"

namespace glyphspin::puzzlegen {

constexpr bool isVowel(char letter) {
    return std::string_view("AEIOU").find(letter) != std::string_view::npos;
}

/// A letter, about as often as English words use it.
inline char randomLetter(Random& random) {
    constexpr std::string_view bag =
        "AAAAAAAAAAAAAAAABBBBCCCCCCCDDDDDDDEEEEEEEEEEEEEEEEEEEEEEEFFFGGGGGHHHHHHIIIIIIIIIIIIIIIJKKLLLLLLLLLL"
        "MMMMMMNNNNNNNNNNNNNOOOOOOOOOOOOOOPPPPPPQRRRRRRRRRRRRRRSSSSSSSSSSSSTTTTTTTTTTTTTTUUUUUUUVVWWWXYYYYZ";
    return random.pick(bag);
}

}  // namespace glyphspin::puzzlegen
