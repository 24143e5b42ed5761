/*
 * Adds each word's points to a bonus looked up by the word count.
 */
#include "board/challengeScore.h"

namespace glyphspin {

int challengeTotal(const std::vector<std::string>& words) {
    int total = returnChallengeBonus(words.size());
    for (const std::string& word : words) total += returnChallengeWordPointe(word);
    return total;
}

}  // namespace glyphspin
