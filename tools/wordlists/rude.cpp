// Lists the entries of the lists of rude words that the field keeps, and the disguised forms of the game's
// own slurs and obscenities, that no line of a grid is kept from spelling yet, for a person to review into
// content/words: onto a list of words kept off grids, or onto harmless.rot13.txt with a word of why. Run by
// hand when a list or the exceptions change; the build reads only the reviewed files.

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/textUtils.h"
#include "wordlists/disguises.h"
#include "wordlists/frequencies.h"
#include "wordlists/wordLists.h"

namespace {

using glyphspin::wordlists::Words;

std::string textOf(const std::filesystem::path& file) {
    auto in = glyphspin::wordlists::openPackageFile(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// What a grid would spell of an entry: its letters in capitals, without blanks and hyphens. Empty when it
/// holds anything else, such as the digits and signs that stand for letters in writing (5H1T).
std::string lettersOf(std::string_view entry) {
    std::string letters;
    for (const char c : entry) {
        if (c == ' ' || c == '-') continue;
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return letters;
}

struct Source {
    std::string name;
    /// Each entry with a note, such as the package's rating of it.
    std::map<std::string, std::string> entries;
};

/// cuss: an ES module of one object, each entry on a line: `  word: 2,` or `  'two words': 1,`, rated 0 to 2
/// by how surely it is profane.
Source cussWords(const std::filesystem::path& packages) {
    const std::string text = textOf(packages / "cuss/index.js");
    static const std::regex entry(R"(^\s+'?([^':]+)'?: ([0-2]),?$)");
    Source source{"cuss", {}};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, entry))
            source.entries.try_emplace(lettersOf(match[1].str()), "rated " + match[2].str());
    }
    return source;
}

/// A JSON array of strings, alone in a file or after the `=` of a script.
Source arrayWords(std::string name, const std::filesystem::path& file) {
    const std::string text = textOf(file);
    const auto open = text.find('[');
    const auto close = text.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        throw std::runtime_error(file.string() + " holds no list");
    Source source{std::move(name), {}};
    for (const auto& word : nlohmann::json::parse(text.substr(open, close - open + 1)))
        source.entries.try_emplace(lettersOf(word.get<std::string>()), "");
    return source;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App cli(
        "Lists the rude words and disguised forms that no line of a grid is kept from spelling yet.");
    std::filesystem::path packages;
    cli.add_option("packages", packages,
                   "A node_modules folder that holds cuss, naughty-words and badwords-list")
        ->required();
    CLI11_PARSE(cli, argc, argv);

    std::vector<Source> sources{cussWords(packages),
                                arrayWords("naughty-words", packages / "naughty-words/en.json"),
                                arrayWords("badwords-list", packages / "badwords-list/lib/array.js")};
    const glyphspin::wordlists::WordLists lists;
    const auto& offGrid = lists.offGrid();

    for (auto& source : sources) {
        source.entries.erase("");
        int kept = 0;
        int left = 0;
        Words toReview;
        for (const auto& [word, note] : source.entries) {
            if (offGrid.offends(word)) {
                ++kept;
            } else if (lists.isLeftOnGrids(word)) {
                ++left;
            } else {
                toReview.push_back(fmt::format("{} {}{}", word, lists.isWord(word) ? "(a word) " : "", note));
            }
        }
        fmt::print("# {}: {} entries a grid can spell; {} kept off grids, {} left on them, {} to review\n",
                   source.name, source.entries.size(), kept, left, toReview.size());
        for (const auto& line : toReview) fmt::print("{}\n", line);
    }

    const Words disguises = glyphspin::wordlists::disguisesToReview(lists);
    fmt::print("\n# Disguised forms to review: {}\n", disguises.size());
    for (const auto& word : disguises) fmt::print("{}\n", word);

    const Words pardons = lists.suspectPardons();
    fmt::print("\n# Common words that excuse an off-grid word and may be a form of one: {}\n",
               pardons.size());
    for (const auto& word : pardons) fmt::print("{}\n", word);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "rudewords: {}\n", error.what());
    return 1;
}
