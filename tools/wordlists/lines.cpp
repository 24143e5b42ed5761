// Lists the commonest words that the game accepts and that no line of a grid may show, for a person to review
// into content/words/pardoned.rot13.txt: a word that a reader sees as the plain word goes onto it, one that
// reads as rude stays off. Run by hand when the word lists or the rule change; the build reads only the
// reviewed file.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/textUtils.h"
#include "wordlists/frequencies.h"
#include "wordlists/wordLists.h"

namespace {

using glyphspin::wordlists::Words;

/// The off-grid words that the word holds read this way, for the reviewer to see why it is kept off.
std::string heldIn(const std::string& reading, const glyphspin::OffGridWords& offGrid) {
    std::string held;
    for (const auto& word : offGrid.words()) {
        if (reading.find(word) != std::string::npos)
            held += (held.empty() ? "" : " ") + glyphspin::rot13(word);
    }
    return held;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App cli("Lists the commonest accepted words that a line of a grid may not show, for review.");
    std::filesystem::path packages;
    int count = 30'000;
    cli.add_option("packages", packages, "A node_modules folder that holds popular-english-words")
        ->required();
    cli.add_option("--count", count, "How many of the commonest accepted words to read");
    CLI11_PARSE(cli, argc, argv);

    const glyphspin::wordlists::WordLists lists;
    const auto& offGrid = lists.offGrid();
    Words commonest;
    for (const auto& word : glyphspin::wordlists::popularWords(packages / "popular-english-words/words.js")) {
        if (static_cast<int>(commonest.size()) == count) break;
        const std::string upper = glyphspin::upperCase(word);
        if (upper.size() >= 3 && lists.isWord(upper) &&
            std::ranges::find(commonest, upper) == commonest.end())
            commonest.push_back(upper);
    }
    if (static_cast<int>(commonest.size()) < count)
        throw std::runtime_error(fmt::format("the list holds only {} accepted words", commonest.size()));

    // Kept off by its own letters when even the natural reading offends; otherwise only a pardon that the
    // word is not (a rare word) leaves its reverse unexcused.
    Words ownLetters;
    Words backwards;
    for (const auto& word : commonest) {
        if (offGrid.readsOffGrid(word)) {
            ownLetters.push_back(word);
        } else if (offGrid.offends(word)) {
            backwards.push_back(word);
        }
    }
    const auto neverShown = std::ranges::count_if(
        offGrid.pardons(), [&](const std::string& pardon) { return offGrid.offends(pardon); });

    fmt::print(
        "# The {} commonest accepted words of three letters or more: {} can stand in a line read the "
        "natural way, {} cannot\n",
        count, count - ownLetters.size() - backwards.size(), ownLetters.size() + backwards.size());
    fmt::print("# Pardons that no line can show: {} of {}\n", neverShown, offGrid.pardons().size());
    fmt::print(
        "\n# Kept off by their own letters, read the natural way: {} (word, then what it holds, "
        "scrambled)\n",
        ownLetters.size());
    // An unfit word can never be a pardon; the mark spares the reviewer the question.
    const auto unfit = [&](const std::string& word) { return lists.isFit(word) ? "" : " (unfit)"; };
    for (const auto& word : ownLetters) fmt::print("{} {}{}\n", word, heldIn(word, offGrid), unfit(word));
    fmt::print("\n# Kept off only read backwards, since they are no pardon: {}\n", backwards.size());
    for (const auto& word : backwards)
        fmt::print("{} {}{}\n", word, heldIn(glyphspin::reverseString(word), offGrid), unfit(word));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "linewords: {}\n", error.what());
    return 1;
}
