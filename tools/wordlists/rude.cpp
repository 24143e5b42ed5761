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

/// The strings of the array that opens at the first `[` after `marker` in a JSON file or a script, up to the
/// `]` that closes it. Read by hand rather than as JSON, since scripts escape as JSON does not (\u{1F595})
/// and may quote with '.
std::vector<std::string> stringsOfArray(const std::string& text, std::string_view marker) {
    const auto after = marker.empty() ? 0 : text.find(marker);
    const auto open = after == std::string::npos ? after : text.find('[', after);
    std::vector<std::string> strings;
    if (open == std::string::npos) return strings;
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '[') ++depth;
        if (c == ']' && --depth == 0) return strings;
        if (c != '"' && c != '\'') continue;
        std::string string;
        for (++at; at < text.size() && text[at] != c; ++at) {
            if (text[at] == '\\') ++at;
            if (at < text.size()) string += text[at];
        }
        strings.push_back(std::move(string));
    }
    throw std::runtime_error("an array that is never closed");
}

/// A JSON array of strings, alone in a file or in a script after `marker`.
Source arrayWords(std::string name, const std::filesystem::path& file, std::string_view marker = {}) {
    Source source{std::move(name), {}};
    for (const std::string& word : stringsOfArray(textOf(file), marker))
        source.entries.try_emplace(lettersOf(word), "");
    return source;
}

/// A JSON object whose keys are the entries, each with a note: its value, such as a rating or the kinds of
/// offence the package sorts it into.
Source objectWords(std::string name, const std::filesystem::path& file, std::string_view noteWord) {
    const auto object = nlohmann::json::parse(textOf(file));
    Source source{std::move(name), {}};
    if (!object.is_object()) return source;
    for (const auto& [word, value] : object.items())
        source.entries.try_emplace(lettersOf(word), fmt::format("{} {}", noteWord, value.dump()));
    return source;
}

/// Every text that a pattern of obscenity's matches: `[x]` marks an optional part and `|` the edge of a word.
/// A pattern with a wildcard (`[?]`) is left to the word it is noted with.
std::vector<std::string> spellingsOfPattern(std::string_view pattern) {
    std::vector<std::string> spellings{""};
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '|') continue;
        if (pattern[at] != '[') {
            for (auto& spelling : spellings) spelling += pattern[at];
            continue;
        }
        const auto close = pattern.find(']', at);
        if (close == std::string_view::npos) return {};
        const std::string optional(pattern.substr(at + 1, close - at - 1));
        if (optional.find('?') != std::string::npos) return {};
        const std::size_t count = spellings.size();
        for (std::size_t i = 0; i < count; ++i) spellings.push_back(spellings[i] + optional);
        at = close;
    }
    return spellings;
}

/// obscenity's English data: a script that adds each phrase with the word it stands for
/// (`originalWord: 'abo'`) and the patterns that match it (`pattern) `|ab[b]o[s]|``).
Source obscenityWords(const std::filesystem::path& packages) {
    const std::string text = textOf(packages / "obscenity/dist/preset/english.js");
    static const std::regex word(R"(originalWord: '([^']+)')");
    static const std::regex pattern(R"(pattern\) `([^`]+)`)");
    Source source{"obscenity", {}};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        source.entries.try_emplace(lettersOf((*it)[1].str()), "");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it) {
        for (const std::string& spelling : spellingsOfPattern((*it)[1].str()))
            source.entries.try_emplace(lettersOf(spelling), "(a pattern)");
    }
    return source;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App cli(
        "Lists the rude words and disguised forms that no line of a grid is kept from spelling yet.");
    std::filesystem::path packages;
    cli.add_option(
           "packages", packages,
           "A node_modules folder that holds the lists of rude words that content/words/README.md names")
        ->required();
    CLI11_PARSE(cli, argc, argv);

    std::vector<Source> sources{
        cussWords(packages),
        arrayWords("naughty-words", packages / "naughty-words/en.json"),
        arrayWords("badwords-list", packages / "badwords-list/lib/array.js"),
        arrayWords("profane-words", packages / "profane-words/words.json"),
        arrayWords("@2toad/profanity", packages / "@2toad/profanity/dist/data/profane-words.js", "\"en\","),
        obscenityWords(packages),
        arrayWords("glin-profanity", packages / "glin-profanity/dist/index.js", "english_default = {"),
        objectWords("swearjar", packages / "swearjar/lib/config/en_US.json", "sorted as"),
        objectWords("censor-sensor", packages / "censor-sensor/locales/en.json", "tier"),
    };
    const glyphspin::wordlists::WordLists lists;
    const auto& offGrid = lists.offGrid();

    for (auto& source : sources) {
        source.entries.erase("");
        // A package that changes the form of its list would otherwise pass as one with nothing to review.
        if (source.entries.empty())
            throw std::runtime_error(source.name + " yields no entry: has its form changed?");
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
