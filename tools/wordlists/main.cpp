/*
 * Builds the word lists once, from SCOWL's files and the reviewed ones in content/words, and
 * writes them as plain text into one folder. A source that cannot be read or a file that cannot be
 * written throws, which ends the run with status 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/files.h"
#include "wordlists/wordLists.h"

namespace {

void write(const std::filesystem::path& file, std::string_view text) {
    if (!glyphspin::replaceFile(file, text)) throw std::runtime_error("cannot write " + file.string());
}

/// One file per initial letter, with a comma on both sides of every word, and the words kept off boards.
void writeDictionary(const glyphspin::wordlists::WordLists& words, const std::filesystem::path& folder) {
    std::map<char, std::string> lists;
    // The opening comma goes in only with a letter's first word: CAT, then COT, give ",CAT,COT,".
    for (const auto& word : words.all()) lists.try_emplace(word.front(), ",").first->second += word + ',';

    std::filesystem::create_directories(folder);
    for (const auto& [letter, text] : lists) write(folder / fmt::format("{}.txt", letter), text);
    // Only the name is taken from the path, so this file lands beside the letters' files.
    write(folder / std::filesystem::path(glyphspin::offGridWordsFile).filename(), words.offGrid().text());
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App cli("Writes the word lists that Glyphspin checks words against.");
    std::filesystem::path folder;
    cli.add_option("folder", folder, "Where to write A.txt to Z.txt and offgrid.txt")->required();
    CLI11_PARSE(cli, argc, argv);

    writeDictionary(glyphspin::wordlists::WordLists(), folder);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "wordlists: {}\n", error.what());
    return 1;
}
