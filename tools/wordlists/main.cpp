#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/files.h"
#include "wordlists/wordLists.h"

namespace {

/// One file per initial letter, with a comma on both sides of every word.
void writeDictionary(const glyphspin::wordlists::Words& words, const std::filesystem::path& folder) {
    std::map<char, std::string> lists;
    for (const auto& word : words) lists.try_emplace(word.front(), ",").first->second += word + ',';

    std::filesystem::create_directories(folder);
    for (const auto& [letter, text] : lists) {
        const auto file = folder / fmt::format("{}.txt", letter);
        if (!glyphspin::replaceFile(file, text)) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App cli("Writes the word lists that Glyphspin checks words against.");
    std::filesystem::path folder;
    cli.add_option("folder", folder, "Where to write A.txt to Z.txt")->required();
    CLI11_PARSE(cli, argc, argv);

    writeDictionary(glyphspin::wordlists::WordLists().all(), folder);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "wordlists: {}\n", error.what());
    return 1;
}
