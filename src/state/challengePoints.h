#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace glyphspin {

/// What a Challenge word scores. Words of 17 letters and more all score the same.
constexpr int returnChallengeWordPointe(std::string_view word) {
    constexpr std::array wordLengthPoints{0,    0,    0,     0,     250,   500,   1000,  1800,   3200,
                                          5000, 7500, 12500, 20000, 30000, 45000, 70000, 100000, 250000};
    return wordLengthPoints[std::min(word.size(), wordLengthPoints.size() - 1)];
}

inline constexpr int mostWordsWithBonus = 12;

/// The bonus for finishing a Challenge with so many words.
constexpr int returnChallengeBonus(std::size_t numWords) {
    constexpr std::array<int, mostWordsWithBonus + 1> numWordsBonuses{
        0, 0, 1000000, 500000, 250000, 100000, 50000, 30000, 25000, 20000, 15000, 10000, 5000};
    return numWords < numWordsBonuses.size() ? numWordsBonuses[numWords] : 0;
}

}  // namespace glyphspin
