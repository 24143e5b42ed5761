#include <gtest/gtest.h>

#include <set>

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

TEST(CleanDeal, GivesUpOnFacesThatNoDealCanClear) {
    Random random(1);
    EXPECT_FALSE(dealCleanCards(countedFaces(), OffGridWords({"FGH"}, {}), random));
}

}  // namespace
}  // namespace glyphspin::test
