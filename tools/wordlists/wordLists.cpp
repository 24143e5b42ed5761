#include "wordlists/wordLists.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"
#include "state/textUtils.h"

namespace glyphspin::wordlists {
namespace {

// SCOWL grades its words by "size": the smallest dictionary that would hold them.
constexpr std::array sizes{10, 20, 35, 40, 50, 55, 60, 70, 80};
constexpr int everydaySize = 20;
constexpr int commonSize = 35;
constexpr int shortWordSize = 70;
constexpr int longWordSize = 80;

constexpr std::array spellings{"english", "american", "british", "variant_1"};

std::istringstream open(const std::filesystem::path& file) {
    auto contents = readFile(file);
    if (!contents.text) throw std::runtime_error(fmt::format("{}: {}", file.string(), contents.error));
    return std::istringstream(std::move(*contents.text));
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

void sortUnique(Words& words) {
    std::ranges::sort(words);
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

bool contains(const Words& sorted, std::string_view word) {
    return std::binary_search(sorted.begin(), sorted.end(), word);
}

/// The plain words up to a size, without names, accents and apostrophes.
Words scowlWords(int maxSize) {
    Words words;
    for (const int size : sizes) {
        if (size > maxSize) break;
        const std::size_t shortest = size > shortWordSize ? 4 : 2;
        for (const char* spelling : spellings) {
            auto lines = open(fmt::format("{}/{}-words.{}", GLYPHSPIN_SCOWL, spelling, size));
            for (std::string word; std::getline(lines, word);) {
                if (word.size() >= shortest && std::ranges::all_of(word, isLower)) {
                    words.push_back(upperCase(word));
                }
            }
        }
    }
    sortUnique(words);
    return words;
}

/// The entries of a file in content/words, whose README describes the form.
Words exceptions(std::string_view name) {
    auto text = open(std::filesystem::path(GLYPHSPIN_WORD_EXCEPTIONS) / name);
    Words entries;
    for (std::string entry; text >> entry;) {
        if (entry.starts_with('#')) {
            text.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        } else {
            entries.push_back(upperCase(entry));
        }
    }
    return entries;
}

Words rot13(Words entries) {
    for (auto& entry : entries) {
        for (char& c : entry) {
            if (c != '*') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
        }
    }
    return entries;
}

std::string stemOf(const std::string& entry) {
    return entry.substr(0, entry.find('*'));
}

void strike(Words& sorted, const Words& entries) {
    std::vector<bool> struck(sorted.size());
    for (const auto& entry : entries) {
        const std::string stem = stemOf(entry);
        const auto matches = [&](const std::string& word) {
            return entry.ends_with('*') ? word.starts_with(stem) : word == stem;
        };
        for (auto it = std::ranges::lower_bound(sorted, stem); it != sorted.end() && matches(*it); ++it) {
            struck[it - sorted.begin()] = true;
        }
    }
    Words kept;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (!struck[i]) kept.push_back(std::move(sorted[i]));
    }
    sorted = std::move(kept);
}

}  // namespace

Words uncorrectedEveryday() {
    return scowlWords(everydaySize);
}

WordLists::WordLists()
    : all_(scowlWords(longWordSize)), common_(scowlWords(commonSize)), everyday_(scowlWords(everydaySize)) {
    const Words slurs = rot13(exceptions("slurs.rot13.txt"));
    const Words obscenities = rot13(exceptions("obscenities.rot13.txt"));
    const Words bodily = rot13(exceptions("bodily.rot13.txt"));

    std::ranges::copy(exceptions("added.txt"), std::back_inserter(all_));
    sortUnique(all_);
    strike(all_, exceptions("removed.txt"));
    strike(all_, slurs);

    std::erase_if(common_, [this](const auto& word) { return !isWord(word); });
    strike(common_, obscenities);
    strike(common_, bodily);
    strike(common_, rot13(exceptions("unfit.rot13.txt")));
    strike(common_, exceptions("oddities.txt"));
    std::erase_if(everyday_, [this](const auto& word) { return !isCommon(word); });

    std::ranges::transform(slurs, std::back_inserter(blocked_), stemOf);
    std::ranges::transform(obscenities, std::back_inserter(blocked_), stemOf);
    sortUnique(blocked_);
    offGrid_ = blocked_;
    std::ranges::transform(bodily, std::back_inserter(offGrid_), stemOf);
    sortUnique(offGrid_);

    offGridTree_ = WordTree(offGrid_);
}

bool WordLists::isWord(std::string_view word) const {
    return contains(all_, word);
}

bool WordLists::isCommon(std::string_view word) const {
    return contains(common_, word);
}

bool WordLists::isEveryday(std::string_view word) const {
    return contains(everyday_, word);
}

bool WordLists::spellsBlocked(std::string_view letters) const {
    const std::string backwards = reverseString(letters);
    return std::ranges::any_of(blocked_, [&](const std::string& word) {
        return letters.find(word) != std::string_view::npos || backwards.find(word) != std::string::npos;
    });
}

bool WordLists::readsOffGrid(std::string_view reading) const {
    const auto isInsideCommonWord = [&](std::size_t start, std::size_t end) {
        for (std::size_t first = 0; first <= start; ++first) {
            for (std::size_t last = end; last <= reading.size(); ++last) {
                if (isCommon(reading.substr(first, last - first))) return true;
            }
        }
        return false;
    };
    for (std::size_t start = 0; start < reading.size(); ++start) {
        int node = WordTree::root;
        for (std::size_t end = start + 1; end <= reading.size(); ++end) {
            node = offGridTree_.childOf(node, reading[end - 1]);
            if (node == WordTree::root) break;
            if (offGridTree_.wordAt(node) != WordTree::noWord && !isInsideCommonWord(start, end)) return true;
        }
    }
    return false;
}

bool WordLists::offends(std::string_view line) const {
    return readsOffGrid(line) || readsOffGrid(reverseString(line));
}

}  // namespace glyphspin::wordlists
