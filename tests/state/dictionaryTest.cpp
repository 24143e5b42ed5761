/*
 * Checks that words are found only once their letter's list is loaded, one letter at a time, and
 * then only as complete entries.
 */
#include "state/dictionary.h"
#include "storeFixture.h"

namespace glyphspin::test {
namespace {

using WordLists = StoreTest;

TEST_F(WordLists, OnlyWholeWordsOfLoadedListsAreFound) {
    std::filesystem::create_directory(documents.pathOf("dictionary"));
    documents.replace("dictionary/B.txt", ",BAD,BEACH,BY,");
    Dictionary dictionary(documents);
    // The folder has no A list: that step gives a text naming the file, while the next loads B and
    // gives none.
    EXPECT_THAT(dictionary.addNextLetter().value(), testing::EndsWith("  File:A.txt"));
    EXPECT_FALSE(dictionary.inDictionary("BAD"));
    EXPECT_FALSE(dictionary.addNextLetter());

    for (const char* word : {"BAD", "BEACH", "BY"}) EXPECT_TRUE(dictionary.inDictionary(word)) << word;
    // BAD,BEACH does stand between commas in the file, so a plain text search would accept it.
    for (const char* word : {"", "BEA", "EACH", "BAD,BEACH", "bad", "ACE", "É"}) {
        EXPECT_FALSE(dictionary.inDictionary(word)) << word;
    }
}

}  // namespace
}  // namespace glyphspin::test
