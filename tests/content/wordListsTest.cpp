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
