/*
 * Checks challenge totals for solutions made of equally long words.
 */
#include <gtest/gtest.h>

#include "board/challengeScore.h"

namespace glyphspin::test {
namespace {

TEST(ChallengeScore, AddsPointsByLengthAndABonusForFewWords) {
    const struct {
        std::size_t words;
        std::size_t letters;
        // Thirteen words of three letters give 0, so the 5000 for twelve is all bonus. From 17
        // letters on, two words give the same total.
        int total;
    } cases[] = {
        {12, 3, 5000},    {13, 3, 0},       {13, 4, 3250},    {7, 8, 52400},
        {2, 16, 1200000}, {2, 17, 1500000}, {2, 25, 1500000},
    };
    for (const auto& [words, letters, total] : cases) {
        EXPECT_EQ(challengeTotal(std::vector(words, std::string(letters, 'A'))), total)
            << words << " words of " << letters;
    }
}

}  // namespace
}  // namespace glyphspin::test
