/*
 * Puts words and messages on a strip of fixed size and checks where the row of letter pictures and
 * the lines of text end up. A word alone is centred; a message shares the strip and pushes the row
 * aside or, if there is no room, hides it until the next word.
 */
#include <gmock/gmock.h>

#include "controls/wordDisplay.h"
#include "support/harness.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr Box place{8, 22, 236, 40};

struct WordDisplayTest : testing::Test, AppHarness {
    Box row() const { return strip.childrenOf<Group>().front()->stageBounds(); }

    WordDisplay& strip = screen().add<WordDisplay>(app(), place);
};

TEST_F(WordDisplayTest, ATraceOfAnyLengthIsCentredInsideTheStrip) {
    for (const char* letters : {"A", "QUIZ", "MISUNDERSTANDING", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
        strip.displayWord(letters);
        // Joining the row's box to the strip leaves the strip unchanged only if the row lies
        // inside it, so this is a containment check. It must hold for 26 letters as for one.
        EXPECT_EQ(place.united(row()), place) << letters;
        EXPECT_NEAR(row().centre().x, place.centre().x, 0.01) << letters;
    }
    EXPECT_THAT(peek().problems, IsEmpty());
}

TEST_F(WordDisplayTest, AMessageMovesTheRowAsideUntilTheNextWord) {
    strip.displayWord("AT");
    const Box centred = row();
    strip.displayInfoMessage("Wilhelmina Wordsmith just made this 2 letter word:", "AT");
    ASSERT_EQ(peek().texts.size(), 2);
    for (const auto& line : peek().texts) EXPECT_EQ(place.united(line.box), place);
    // The second line of the message ends before the row begins, so the two do not overlap.
    EXPECT_LT(peek().texts[1].box.right(), row().x);

    strip.displayWord("GO");
    EXPECT_EQ(row(), centred);
    EXPECT_THAT(peek().texts, IsEmpty());
    EXPECT_THAT(peek().pictures, ElementsAre(EndsWith("G.png"), EndsWith("O.png")));
}

TEST_F(WordDisplayTest, ARowThatALongMessageCrowdsOutComesBack) {
    strip.displayWord("MISUNDERSTANDING");
    strip.displayInfoMessage("Very nice!", "MISUNDERSTANDING");
    EXPECT_THAT(peek().pictures, IsEmpty());
    // The hidden letters still count as present, so the first call has something to remove and the
    // second has not. The message stays in both cases.
    EXPECT_TRUE(strip.removeAllPreviousLetters());
    EXPECT_FALSE(strip.removeAllPreviousLetters());
    EXPECT_TRUE(showsText("Very nice!"));
    strip.displayWord("A");
    EXPECT_TRUE(showsPicture("A.png"));
}

}  // namespace
}  // namespace glyphspin::test
