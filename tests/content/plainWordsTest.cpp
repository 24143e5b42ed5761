#include <gtest/gtest.h>

#include "content/shipped.h"
#include "puzzlegen/frenzyFile.h"

namespace glyphspin::test {
namespace {

TEST(PlainWords, OfferBaseWordsButNotTheirInflectionsOrBritishSpellings) {
    // Words of their own, although a shorter word and an ending can be read in them.
    const wordlists::Words plain{"HAS",    "HIS",     "YES",    "THING",   "EVER",
                                 "MOTHER", "NUMBER",  "SUMMER", "LETTER",  "TOWER",
                                 "BAKER",  "TEACHER", "FOREST", "WEDDING", "CENTER"};
    // Inflections of a common word, and British spellings where the American ones are to be offered.
    const wordlists::Words others{"CATS",   "BOXES",  "WALKED", "TALLER",  "TALLEST", "BIGGER",
                                  "NICER",  "BAKING", "HOPPED", "CRIES",   "HAPPIER", "EATER",
                                  "PLAYER", "KNIVES", "WOLVES", "PARENTS", "CENTRE",  "COLOUR"};
    wordlists::Words words = plain;
    words.insert(words.end(), others.begin(), others.end());
    for (const std::string& word : words) ASSERT_TRUE(vocabulary().isCommon(word)) << word;
    EXPECT_EQ(puzzlegen::plainWords(words, 3, 9, vocabulary()), plain);
}

}  // namespace
}  // namespace glyphspin::test
