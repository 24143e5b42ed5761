/*
 * Looks words up in per-letter texts that addNextLetter loads one call at a time.
 */
#include "state/dictionary.h"

#include <fmt/core.h>

#include "state/consoleFramed.h"
#include "state/textUtils.h"

namespace glyphspin {

bool Dictionary::inDictionary(std::string_view word) const {
    // The capital check guards the index. The commas make the match whole, so CAT isn't found
    // inside ",CATS,".
    return isCapitalWord(word) &&
           lists_[word.front() - 'A'].find(fmt::format(",{},", word)) != std::string::npos;
}

std::optional<std::string> Dictionary::addNextLetter() {
    if (!isLoading()) return std::nullopt;
    // Counted before the read, so a failed letter isn't tried again and loading still ends.
    const std::size_t letter = lettersTried_++;
    const std::string name = fmt::format("{}.txt", static_cast<char>('A' + letter));
    FileContents contents = resources_.read("dictionary/" + name);
    if (contents.text) {
        lists_[letter] = std::move(*contents.text);
        return std::nullopt;
    }
    std::string problem = fmt::format("File Open Failed {}  File:{}", contents.error, name);
    consoleFramed(problem, 40);
    return problem;
}

}  // namespace glyphspin
