#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "board/cleanDeal.h"
#include "platform/random.h"

namespace glyphspin::test {
namespace {

/// Face n begins with two letters that count up from AA, and the rest of every face is XY, EFGH, IJKL, MNOP.
CardFaces countedFaces() {
    CardFaces faces;
    for (int i = 0; i < cardFaceCount; ++i) {
        const std::string mark{static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
        faces[i] = {faceGrid, mark + "XYEFGHIJKLMNOP"};
    }
    return faces;
}

int placeOf(const CardOrder& order, int face) {
    return static_cast<int>(std::ranges::find(order, face) - order.begin());
}

// XYAA lies across a card edge whenever face 1 is dealt right of another card. Three deals in eight do that.
TEST(CleanDeal, DealsAgainUntilNoLineSpellsAWordAndLeavesTheRestToChance) {
    const CardFaces faces = countedFaces();
    const OffGridWords offGrid({"XYAA"}, {});
    Random random(1);
    Random same(1);
    std::set<int> placesOfFaceOne;
    int draws = 0;
    int deals = 0;
    for (; deals < 2000; ++deals) {
        const std::optional<CleanDeal> deal = dealCleanCards(faces, offGrid, random);
        ASSERT_TRUE(deal);
        EXPECT_FALSE(spellsOffGridWord(layOutCards(faces, deal->order).letters, offGrid));
        if (const int place = placeOf(deal->order, 1); place < cardCount) placesOfFaceOne.insert(place);
        draws += deal->draws;

        // The deal that passes is the first one that passes of those the same chances would give.
        CardOrder first;
        do first = dealRandomCards(same);
        while (spellsOffGridWord(layOutCards(faces, first).letters, offGrid));
        ASSERT_EQ(deal->order, first);
    }
    EXPECT_EQ(placesOfFaceOne, (std::set<int>{0, 4, 8, 12}));
    EXPECT_NEAR(static_cast<double>(draws) / deals, 1.6, 0.1);
}

// The board is read as a player reads it: rows and both diagonals left to right, columns top to bottom.
// TAC stands for a word kept off grids that a plain word, CATS, holds backwards.
TEST(CleanDeal, ReadsEveryLineTheNaturalWay) {
    const OffGridWords offGrid({"TAC"}, {"CATS"});
    const std::vector<Squares> lines{
        {{2, 1}, {2, 2}, {2, 3}, {2, 4}},
        {{1, 3}, {2, 3}, {3, 3}, {4, 3}},
        {{1, 1}, {2, 2}, {3, 3}, {4, 4}},
        {{4, 1}, {3, 2}, {2, 3}, {1, 4}},
    };
    for (const Squares& line : lines) {
        for (const std::string_view word : {"CATS", "STAC"}) {
            LetterGrid letters{{4, 4}, std::string(16, 'O')};
            for (std::size_t i = 0; i < line.size(); ++i) letters.at(line[i]) = word[i];
            EXPECT_EQ(spellsOffGridWord(letters, offGrid), word == "STAC") << word << " " << letters.letters;
        }
    }
}

TEST(CleanDeal, GivesUpOnFacesThatNoDealCanClear) {
    Random random(1);
    EXPECT_FALSE(dealCleanCards(countedFaces(), OffGridWords({"FGH"}, {}), random));
}

}  // namespace
}  // namespace glyphspin::test
