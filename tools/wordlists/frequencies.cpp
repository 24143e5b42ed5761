/*
 * Reads the word lists of two npm packages into lower-case words, keeping the order of the files,
 * so that a word's position tells how common it is. Both readers check a word with `isPlainWord`
 * before `lowerCase` changes it. Words that differ only in capitals are not merged, so the results
 * can hold repeats.
 */
#include "wordlists/frequencies.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace glyphspin::wordlists {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string lowerCase(std::string word) {
    // Setting this bit turns A (0x41) into a (0x61) and leaves small letters alone. It would
    // garble other characters, so the word must be letters only.
    for (char& c : word) c = static_cast<char>(c | 0x20);
    return word;
}

bool isPlainWord(std::string_view word) {
    // `all_of` holds for an empty word, hence the separate test.
    return !word.empty() && std::ranges::all_of(word, isLetter);
}

}  // namespace

std::ifstream openPackageFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return in;
}

std::vector<Frequency> subtlexWords(const std::filesystem::path& index) {
    auto in = openPackageFile(index);
    const auto entries = nlohmann::json::parse(in);
    std::vector<Frequency> words;
    int lastCount = std::numeric_limits<int>::max();
    for (const auto& entry : entries) {
        const auto word = entry.at("word").get<std::string>();
        const int count = entry.at("count").get<int>();
        // The package puts a capital on a word that more often begins a sentence or a name, as Yes and Let
        // do.
        if (!isPlainWord(word)) continue;
        // Equal counts pass. Entries skipped above are not compared, so only the order of the kept
        // words is checked.
        if (count > lastCount) throw std::runtime_error("the index is not sorted, commonest first");
        words.push_back({lowerCase(word), count});
        lastCount = count;
    }
    return words;
}

std::vector<std::string> popularWords(const std::filesystem::path& script) {
    // The file is one JavaScript array of quoted words, commonest first: var words = ['the','of',...].
    auto in = openPackageFile(script);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto open = text.find('[');
    // When there is no opening bracket, this search starts past the end and fails too.
    const auto close = text.find(']', open);
    if (open == std::string::npos || close == std::string::npos) {
        throw std::runtime_error(script.string() + " holds no list of words");
    }
    std::vector<std::string> words;
    std::istringstream list(text.substr(open + 1, close - open - 1));
    for (std::string entry; std::getline(list, entry, ',');) {
        // The size test catches a lone quote, which is both first and last character. Spaces
        // around an entry are refused as well.
        if (entry.size() < 2 || entry.front() != '\'' || entry.back() != '\'') {
            throw std::runtime_error(script.string() + ": not a quoted word: " + entry);
        }
        entry = entry.substr(1, entry.size() - 2);
        if (isPlainWord(entry)) words.push_back(lowerCase(entry));
    }
    if (words.empty()) throw std::runtime_error(script.string() + " holds no words");
    return words;
}

}  // namespace glyphspin::wordlists
