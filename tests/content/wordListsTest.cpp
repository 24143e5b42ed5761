#include <gtest/gtest.h>

#include "content/shipped.h"
#include "platform/files.h"
#include "state/textUtils.h"
#include "support/folders.h"

namespace glyphspin::test {
namespace {

TEST(WordLists, AcceptWhatPlayersExpectAndNoSymbols) {
    for (const char* word :
         {"QI", "ZA", "XI", "OK", "APP", "CAFE", "COLOR", "COLOUR", "INJUNCTION", "SPICE"}) {
        EXPECT_TRUE(vocabulary().isWord(word)) << word;
    }
    for (const char* word : {"A", "CS", "KB", "LM", "CSC", "DKL", "LONDON", "DONT"}) {
        EXPECT_FALSE(vocabulary().isWord(word)) << word;
    }
}

TEST(WordLists, CommonWordsAreKnownAndDecent) {
    EXPECT_TRUE(vocabulary().isCommon("OTTER"));
    // An entry that ends in "*" stands for every word that begins so; the others for themselves alone.
    EXPECT_TRUE(vocabulary().isFit("OTTER") && vocabulary().isFit("TRAMPOLINE"));
    EXPECT_FALSE(vocabulary().isFit("CLIMAX") || vocabulary().isFit("CANCEROUS"));
    for (const char* word : {"MES", "BABIER", "MURDERER", "SYZYGY"}) {
        EXPECT_TRUE(vocabulary().isWord(word) && !vocabulary().isCommon(word)) << word;
    }
    ASSERT_FALSE(vocabulary().blocked().empty());
    for (const std::string& word : vocabulary().blocked()) {
        EXPECT_FALSE(vocabulary().isCommon(word));
        EXPECT_FALSE(vocabulary().isFit(word));
        EXPECT_TRUE(vocabulary().spellsBlocked("Q" + word + "Q"));
        EXPECT_TRUE(vocabulary().spellsBlocked(reverseString(word)));
    }
    EXPECT_FALSE(vocabulary().spellsBlocked("PLANET"));
}

TEST(WordLists, EverydayWordsAreTheOnesAFamilySays) {
    for (const char* word : {"OAK", "OWL", "ANT", "BEE", "FOX", "PEAR", "MOTHER", "KITCHEN"}) {
        EXPECT_TRUE(vocabulary().isEveryday(word)) << word;
    }
    for (const char* word : {"NODE", "BYTE", "PARITY", "CURSOR", "INDENT"}) {
        EXPECT_TRUE(vocabulary().isCommon(word) && !vocabulary().isEveryday(word)) << word;
    }
    EXPECT_GT(vocabulary().spokenCount("MOTHER"), 20 * vocabulary().spokenCount("MOTH"));
    EXPECT_LE(vocabulary().spokenCount("SYZYGY"), vocabulary().spokenCount("MOTH"));
}

TEST(WordLists, BritishSpellingsAreAcceptedButKnownAsSuch) {
    const std::pair<const char*, const char*> spellings[]{
        {"CENTRE", "CENTER"},   {"LITRE", "LITER"},  {"TYRE", "TIRE"},          {"STOREY", "STORY"},
        {"THEATRE", "THEATER"}, {"COLOUR", "COLOR"}, {"REALISED", "REALIZED"},  {"TRAVELLED", "TRAVELED"},
        {"GREY", "GRAY"},       {"CHEQUE", "CHECK"}, {"MANOEUVRE", "MANEUVER"}, {"SPELT", "SPELLED"}};
    for (const auto& [british, american] : spellings) {
        EXPECT_TRUE(vocabulary().isWord(british) && vocabulary().isBritishOnly(british)) << british;
        EXPECT_TRUE(vocabulary().isWord(american) && !vocabulary().isBritishOnly(american)) << american;
    }
    // AMIDST is British, but AMID is another word rather than its American spelling.
    for (const char* word : {"AMIDST", "WHILST", "CAT"})
        EXPECT_FALSE(vocabulary().isBritishOnly(word)) << word;
}

TEST(WordLists, TheDictionaryFilesHoldEveryWordBetweenCommas) {
    wordlists::Words words;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto file = resourcesFolder() / "dictionary" / (letter + std::string(".txt"));
        const std::string text = readFile(file).text.value();
        EXPECT_TRUE(text.starts_with(',') && text.ends_with(',')) << letter;
        for (const std::string& word : split(text, ',')) {
            ASSERT_TRUE(isCapitalWord(word) && word.starts_with(letter)) << word;
            words.push_back(word);
        }
    }
    EXPECT_TRUE(words == vocabulary().all());
}

}  // namespace
}  // namespace glyphspin::test
