#include "puzzlegen/frenzyFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "frenzy/frenzyPuzzle.h"
#include "puzzlegen/letters.h"
#include "state/gameTypes.h"

namespace glyphspin::puzzlegen {
namespace {

/// A form said this many times as often as its stem is a word of its own, as NUMBER is beside NUMB.
constexpr int ownWordRatio = 20;

bool isInflected(const std::string& word, const wordlists::WordLists& lists) {
    // A stem has three letters or more, so that HAS is not HA with -S.
    const auto isStem = [&](const std::string& stem, std::string_view ending) {
        if (stem.size() < 3 || !lists.isCommon(stem)) return false;
        if (lists.spokenCount(word) > ownWordRatio * lists.spokenCount(stem)) return false;
        const std::string base = word.substr(0, word.size() - ending.size());
        // Comparatives come in pairs: TALLER and TALLEST, but FOREST alone.
        if (ending == "EST") return lists.isWord(base + "ER");
        if (ending != "ER" || lists.isWord(base + "EST")) return true;
        // Otherwise -ER makes a doer, as EATER, when people say the verb's -ING more often. A word that
        // people say more often than that names something of its own: TEACHER, LETTER, TOWER.
        const std::string doing = base + "ING";
        return lists.isWord(doing) && lists.spokenCount(doing) >= lists.spokenCount(word);
    };
    if (word.ends_with('S') && !word.ends_with("SS") && isStem(word.substr(0, word.size() - 1), "S"))
        return true;
    if (word.ends_with("VES")) {
        const std::string stem = word.substr(0, word.size() - 3);
        if (isStem(stem + 'F', "S") || isStem(stem + "FE", "S")) return true;
    }
    for (const std::string_view ending : {"ES", "ED", "ER", "EST", "ING"}) {
        if (word.size() < ending.size() + 2 || !word.ends_with(ending)) continue;
        const std::string stem = word.substr(0, word.size() - ending.size());
        const std::string shorter = stem.substr(0, stem.size() - 1);
        // Those three letters stay in the word, or THING would be THE with -ING.
        if (isStem(stem, ending) || (!isVowel(stem.back()) && stem.size() >= 3 && isStem(stem + 'E', ending)))
            return true;
        if (stem.back() == shorter.back() && isStem(shorter, ending)) return true;
        if (stem.back() == 'I' && isStem(shorter + 'Y', ending)) return true;
    }
    return false;
}

}  // namespace

Words plainWords(const Words& words, int shortest, int longest, const wordlists::WordLists& lists) {
    Words plain;
    std::ranges::copy_if(words, std::back_inserter(plain), [&](const std::string& word) {
        return std::ssize(word) >= shortest && std::ssize(word) <= longest && !lists.isBritishOnly(word) &&
               !isInflected(word, lists);
    });
    return plain;
}

int monotonyOf(const LetterGrid& letters) {
    constexpr int differentLetters = 17;
    constexpr int fewestVowels = 12;
    constexpr int mostVowels = 15;

    std::array<int, 26> counts{};
    for (const char letter : letters.letters) ++counts[letter - 'A'];
    int monotony = 0;
    int different = 0;
    int vowels = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const int count = counts[letter - 'A'];
        // With many an S, a grid is solved by adding one to everything.
        const int most = letter == 'S' ? 2 : isVowel(letter) ? 4 : 3;
        monotony += std::max(0, count - most);
        different += count > 0 ? 1 : 0;
        vowels += isVowel(letter) ? count : 0;
    }
    return monotony + std::max(0, differentLetters - different) +
           std::max({0, fewestVowels - vowels, vowels - mostVowels});
}

LetterGrid randomFrenzyGrid(Random& random) {
    LetterGrid letters{frenzyGrid, std::string(frenzyGrid.count(), ' ')};
    for (char& letter : letters.letters) letter = randomLetter(random);
    return letters;
}

std::string frenzyFileText(const FrenzyGrid& grid, const std::vector<Element>& extras) {
    if (std::ssize(grid.answers) > mostFrenzyAnswers) {
        throw std::runtime_error(
            fmt::format("a grid with {} answers, more than the game reads", grid.answers.size()));
    }
    Words answers = grid.answers;
    std::ranges::sort(answers);
    Element lists{"Answers"};
    for (const int length : frenzyLengths) {
        Words list = answers;
        std::erase_if(list, [&](const std::string& word) { return std::ssize(word) != length; });
        lists.children.push_back({"Length" + std::to_string(length), {{"a", commaList(list)}}});
    }

    const LetterGrid& letters = grid.letters;
    Element root{"puzzle"};
    root.children = {field("Width", std::to_string(letters.grid.width)),
                     field("Height", std::to_string(letters.grid.height)),
                     field("Grid", commaList(letters.rows()))};
    root.children.insert(root.children.end(), extras.begin(), extras.end());
    root.children.push_back(std::move(lists));
    return xmlText(root);
}

}  // namespace glyphspin::puzzlegen
