/*
 * Judges whether a line of letters spells an unwanted word that no longer common word around it
 * excuses. The words go into a tree that is walked from every start in the line, and each hit is
 * tested against the sorted list of pardons. Both constructors leave the lists sorted, which the
 * binary search relies on. text() and fromText() carry the two lists to and from their scrambled
 * form, and the tree is built anew on loading.
 */
#include "state/offGridWords.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/console.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

// `unique` drops only neighbours that are equal, so the sort must come first.
void sortUnique(std::vector<std::string>& words) {
    std::ranges::sort(words);
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

/// ",A,B,": what the dictionary's letter lists look like too.
std::string listLine(const std::vector<std::string>& words) {
    // An empty list gives a single comma, which still meets the test in wordsOfLine for a comma at
    // both ends.
    std::string line = ",";
    for (const std::string& word : words) line += word + ',';
    return line + '\n';
}

/// rot13 both scrambles and unscrambles.
std::vector<std::string> scrambled(const std::vector<std::string>& words) {
    std::vector<std::string> turned;
    std::ranges::transform(words, std::back_inserter(turned), rot13);
    return turned;
}

/// None unless every piece between the commas is a word in capitals.
std::optional<std::vector<std::string>> wordsOfLine(std::string_view line) {
    if (!line.starts_with(',') || !line.ends_with(',')) return std::nullopt;
    std::vector<std::string> words = split(line, ',');
    if (!std::ranges::all_of(words, [](const std::string& word) { return isCapitalWord(word); }))
        return std::nullopt;
    return words;
}

}  // namespace

OffGridWords::OffGridWords(std::vector<std::string> words, const std::vector<std::string>& commonWords)
    : OffGridWords(std::move(words), {}, 0) {
    // Only a common word that holds an off-grid word, read either way, can ever excuse one. With no pardons
    // yet, the rule itself tells which words those are.
    std::vector<std::string> pardons;
    std::ranges::copy_if(commonWords, std::back_inserter(pardons), [this](const std::string& word) {
        return readsOffGrid(word) || readsOffGrid(reverseString(word));
    });
    // The pardons are gathered in a separate list because readsOffGrid consults `pardons_`: filled
    // during the loop, it could let one common word excuse the next and so leave that one out.
    pardons_ = std::move(pardons);
    sortUnique(pardons_);
}

// The unnamed int only sets this constructor apart from the public one, whose lists have the same
// types. This one takes the pardons as they are, without choosing among them.
OffGridWords::OffGridWords(std::vector<std::string> words, std::vector<std::string> pardons, int)
    : words_(std::move(words)), pardons_(std::move(pardons)) {
    sortUnique(words_);
    sortUnique(pardons_);
    tree_ = WordTree(words_);
}

std::string OffGridWords::text() const {
    return listLine(scrambled(words_)) + listLine(scrambled(pardons_));
}

std::optional<OffGridWords> OffGridWords::fromText(std::string_view text) {
    const std::vector<std::string> lines = split(text, '\n');
    if (lines.size() != 2) return std::nullopt;
    auto words = wordsOfLine(lines[0]);
    auto pardons = wordsOfLine(lines[1]);
    // A list without pardons is accepted, but one without words is refused, as it would let every
    // line pass.
    if (!words || words->empty() || !pardons) return std::nullopt;
    return OffGridWords(scrambled(*words), scrambled(*pardons), 0);
}

std::optional<OffGridWords> OffGridWords::read(const Folder& resources) {
    const FileContents file = resources.read(offGridWordsFile);
    std::optional<OffGridWords> read = file.text ? fromText(*file.text) : std::nullopt;
    if (!read) {
        console(fmt::format("PROBLEM the words kept off grids are unreadable in {}: {}", offGridWordsFile,
                            file.text ? "not a list of words" : file.error));
    }
    return read;
}

bool OffGridWords::isPardon(std::string_view word) const {
    return std::ranges::binary_search(pardons_, word);
}

bool OffGridWords::isInsidePardon(std::string_view reading, std::size_t start, std::size_t end) const {
    // Tries every span of the reading that covers the hit, the hit itself included. For a hit at
    // [2, 5) in six letters, `first` runs from 0 to 2 and `last` from 5 to 6, which makes six
    // spans.
    for (std::size_t first = 0; first <= start; ++first) {
        for (std::size_t last = end; last <= reading.size(); ++last) {
            if (isPardon(reading.substr(first, last - first))) return true;
        }
    }
    return false;
}

template <typename Excused>
bool OffGridWords::spellsUnexcused(std::string_view reading, const Excused& excused) const {
    for (std::size_t start = 0; start < reading.size(); ++start) {
        int node = WordTree::root;
        for (std::size_t end = start + 1; end <= reading.size(); ++end) {
            node = tree_.childOf(node, reading[end - 1]);
            // Coming back to the root means that no word goes on with this letter, so longer spans
            // from this start cannot match either.
            if (node == WordTree::root) break;
            // An excused hit does not end the walk: a longer word from the same start, or one from
            // a later start, may still be unexcused.
            if (tree_.wordAt(node) != WordTree::noWord && !excused(start, end)) return true;
        }
    }
    return false;
}

bool OffGridWords::readsOffGrid(std::string_view reading) const {
    return spellsUnexcused(
        reading, [&](std::size_t start, std::size_t end) { return isInsidePardon(reading, start, end); });
}

bool OffGridWords::offends(std::string_view naturalLine) const {
    if (readsOffGrid(naturalLine)) return true;
    const std::string backwards = reverseString(naturalLine);
    const std::size_t size = backwards.size();
    return spellsUnexcused(backwards, [&](std::size_t start, std::size_t end) {
        // A place in the reversed line is turned into the same squares of the natural one by
        // counting from the other end: with six letters, [1, 4) backwards is [2, 5) forwards.
        return isInsidePardon(backwards, start, end) || isInsidePardon(naturalLine, size - end, size - start);
    });
}

}  // namespace glyphspin
