/*
 * Pins down the edge cases of the text and list helpers, mostly as tables that pair a result with
 * the text expected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/arrayUtils.h"
#include "state/textUtils.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;

// At most one empty piece is dropped at each end: ",,a" keeps its second one. In the list of
// numbers, blanks around a figure are ignored and pieces that aren't numbers are skipped.
TEST(TextUtils, SplitDropsOnlyTheOuterEmptyPieces) {
    EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(split(",,a", ','), ElementsAre("", "a"));
    EXPECT_THAT(split("abc", ','), ElementsAre("abc"));
    EXPECT_THAT(split("", ','), ElementsAre());
    EXPECT_THAT(posArrayFromPosString("3, 4,x,,5"), ElementsAre(3, 4, 5));
}

TEST(TextUtils, NumbersAndTimes) {
    // Padding never cuts: 123 stays whole at width 2. Times round down, so 999 ms show as 0:00,
    // and hours appear from 3,600,000 ms.
    const std::pair<std::string, const char*> cases[] = {
        {addCommas(0), "0"},
        {addCommas(-999), "-999"},
        {addCommas(1000), "1,000"},
        {addCommas(-1234567), "-1,234,567"},
        {padLeadCharacters('0', 6, 95), "000095"},
        {padLeadCharacters('0', 2, 123), "123"},
        {milliToTime(999), "0:00"},
        {milliToTime(61'000), "1:01"},
        {milliToTime(3'599'999), "59:59"},
        {milliToTime(3'600'000), "1:00:00"},
        {secondsToTime(3725), "1:02:05"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(TextUtils, CleaningTexts) {
    // Trimming takes spaces but not tabs. Entities are decoded once, so "&amp;lt;" ends as "&lt;"
    // and not as "<". Just the first asterisk is replaced.
    const std::pair<std::string, const char*> cases[] = {
        {trimLeadTrailSpaces("  \ta b  "), "\ta b"},
        {trimLeadTrailSpaces("   "), ""},
        {stripSpacesAndPunctuation("it's a (caté) 100%."), "ITSACAT"},
        {stripAllButLettersNumbers("G:12/../a"), "G12a"},
        {unCharSub("&lt;&quot;A&apos;s&quot; &amp; B&gt; &amp;lt;"), "<\"A's\" & B> &lt;"},
        {addApostrophe("James"), "James'"},
        {addApostrophe("Ann", true), "Ann'S"},
        {replaceAsteriskWithAt("a*b*"), "a@b*"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(ArrayUtils, CombiningKeepsFirstAppearances) {
    EXPECT_THAT(combineArraysNoDupes<int>({2, 1, 2}, {1, 3}), ElementsAre(2, 1, 3));
    // Pieces shorter than two characters go, the empty one included.
    EXPECT_THAT(stripSingles<std::string>({"a", "bc", ""}), ElementsAre("bc"));
}

}  // namespace
}  // namespace glyphspin::test
