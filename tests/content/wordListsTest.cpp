#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
    for (const char* word : {"MES", "BABIER", "MURDERER", "SYZYGY"}) {
        EXPECT_TRUE(vocabulary().isWord(word) && !vocabulary().isCommon(word)) << word;
    }
    ASSERT_FALSE(vocabulary().blocked().empty());
    for (const std::string& word : vocabulary().blocked()) {
        EXPECT_TRUE(vocabulary().spellsBlocked("Q" + word + "Q"));
        EXPECT_TRUE(vocabulary().spellsBlocked(reverseString(word)));
    }
    EXPECT_FALSE(vocabulary().spellsBlocked("PLANET"));
    EXPECT_TRUE(std::ranges::includes(vocabulary().offGrid(), vocabulary().blocked()));
    for (const std::string& word : vocabulary().offGrid()) {
        EXPECT_FALSE(vocabulary().isCommon(word)) << word;
        EXPECT_TRUE(vocabulary().offends("Q" + word + "Q")) << word;
        EXPECT_TRUE(vocabulary().offends(reverseString(word))) << word;
    }
    // Kept off grids and out of the lists, but a player who traces one is not refused.
    for (const char* word : {"BUTT", "NAKED", "NUDE", "PEE", "WOMB", "HUMPS", "FAECES"}) {
        EXPECT_TRUE(vocabulary().isWord(word) && !vocabulary().isCommon(word)) << word;
    }
    for (const char* word : {"WOMBAT", "CONDOMINIUM", "PIMPLE", "BUTTON"})
        EXPECT_TRUE(vocabulary().isCommon(word)) << word;
}

TEST(WordLists, LetAnOffGridWordStandOnlyInsideALongerCommonOneReadTheSameWay) {
    const std::vector<std::pair<std::string, bool>> lines{
        {"PLANET", false},
        {"RAPE", true},
        {"EPAR", true},
        {"XNAKEDX", true},
        {"GRAPE", false},
        {"EPARG", false},
        {"THERAPIST", false},
        {"SNAKED", false},
        {"SPEED", false},
        {"XPEEX", true},
        // BUT lies on it, but does not hold the whole word.
        {"BUTT", true},
        // The first BUTT is part of BUTTER; the second is not.
        {"BUTTERBUTT", true},
        // A word, but not a common one.
        {"TITMOUSE", true},
        // A word of the lists covers nothing.
        {"BUTTOCKS", true},
        // Read backwards, PREPARE spells RAPE, and no common word holds it that way.
        {"PREPARE", true},
    };
    for (const auto& [line, offends] : lines) EXPECT_EQ(vocabulary().offends(line), offends) << line;
    EXPECT_TRUE(vocabulary().readsOffGrid("ERAPERP"));
    EXPECT_FALSE(vocabulary().readsOffGrid("PREPARE"));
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
