/*
 * Works out disguised spellings by trying every swap of a table, alone and in pairs, and by
 * dropping letters, then keeps those worth a person's time. `disguisesToReview` drives the rest:
 * it feeds each short blocked word, and the inflections of those that are stems, through
 * `disguisesOf` and filters the results against the word lists. Everything expects capitals.
 */
#include "wordlists/disguises.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "state/textUtils.h"

namespace glyphspin::wordlists {
namespace {

// Measured on the blocked word alone: the inflections of a six-letter stem are still disguised,
// though they are longer.
constexpr std::size_t longestDisguised = 6;

bool isVowel(char c) {
    return std::string_view("AEIOU").find(c) != std::string_view::npos;
}

/// A C that sounds as K: not before E, I or Y, and not part of CH or CK.
bool isHardC(std::string_view word, std::size_t at) {
    return word[at] == 'C' &&
           (at + 1 == word.size() || std::string_view("EIYHK").find(word[at + 1]) == std::string_view::npos);
}

std::string replacedEverywhere(std::string word, std::string_view from, std::string_view to) {
    // The search resumes after the text just put in, so a replacement is never itself replaced.
    // `from` must not be empty.
    for (auto at = word.find(from); at != std::string::npos; at = word.find(from, at + to.size()))
        word.replace(at, from.size(), to);
    return word;
}

std::string replacedAtEnd(const std::string& word, std::string_view from, std::string_view to) {
    return word.ends_with(from) ? word.substr(0, word.size() - from.size()) + std::string(to) : word;
}

/// One kind of swap, made wherever it fits.
using Swap = std::string (*)(const std::string&);

// A swap that does not fit returns the word unchanged, which `disguisesOf` relies on. The lambdas
// capture nothing, so they convert to plain function pointers.
constexpr std::array<Swap, 13> swaps{
    [](const std::string& word) { return replacedEverywhere(word, "PH", "F"); },
    [](const std::string& word) { return replacedEverywhere(word, "F", "PH"); },
    [](const std::string& word) {
        std::string swapped = word;
        for (std::size_t at = 0; at < word.size(); ++at) {
            if (isHardC(word, at)) swapped[at] = 'K';
        }
        return swapped;
    },
    [](const std::string& word) { return replacedEverywhere(word, "CK", "K"); },
    [](const std::string& word) { return replacedEverywhere(word, "CK", "Q"); },
    [](const std::string& word) { return replacedAtEnd(word, "CK", "X"); },
    [](const std::string& word) { return replacedEverywhere(word, "CKS", "X"); },
    [](const std::string& word) { return replacedAtEnd(word, "KS", "X"); },
    [](const std::string& word) { return replacedAtEnd(word, "S", "Z"); },
    [](const std::string& word) { return replacedAtEnd(word, "ER", "A"); },
    // UR, ER and IR sound alike before a consonant: TERD.
    [](const std::string& word) { return replacedEverywhere(word, "UR", "ER"); },
    [](const std::string& word) { return replacedEverywhere(word, "UR", "IR"); },
    [](const std::string& word) { return replacedEverywhere(word, "ER", "UR"); },
};

/// The first letter and the consonants after it: FCK.
std::string skeletonOf(const std::string& word) {
    // The first letter stays even if it is a vowel. The word must not be empty, or `substr(1)`
    // below throws.
    std::string consonants = word.substr(0, 1);
    std::ranges::copy_if(word.substr(1), std::back_inserter(consonants), [](char c) { return !isVowel(c); });
    return consonants;
}

void addDrops(const std::string& word, std::set<std::string>& forms) {
    for (std::size_t at = 1; at < word.size(); ++at) {
        // Only one letter goes at a time: MESS gives MSS and MES. Either O of BOOT gives BOT,
        // which the set keeps once.
        if (isVowel(word[at]) || word[at] == word[at - 1])
            forms.insert(word.substr(0, at) + word.substr(at + 1));
    }
    forms.insert(skeletonOf(word));
}

}  // namespace

Words disguisesOf(std::string_view word) {
    const std::string plain(word);
    std::set<std::string> forms;
    addDrops(plain, forms);
    for (const Swap first : swaps) {
        const std::string once = first(plain);
        forms.insert(once);
        // A swap and then the vowels dropped: FKN from FUKIN.
        forms.insert(skeletonOf(once));
        // The second swap works on the result of the first, so order matters: DUCKS becomes DUKS
        // when CK turns to K, and then DUX when the last KS turns to X.
        for (const Swap second : swaps) forms.insert(second(once));
    }
    // The word itself gets in through swaps that do not fit, and through pairs that undo each
    // other, such as F to PH and back.
    forms.erase(plain);
    Words disguises;
    std::ranges::copy_if(forms, std::back_inserter(disguises),
                         [](const std::string& form) { return form.size() >= 3; });
    return disguises;
}

Words inflectionsOf(std::string_view stem) {
    // BAKE gives BAKING, BAKIN, BAKED and BAKER. A last consonant is not doubled: TAP gives
    // TAPING.
    const std::string_view base = stem.ends_with('E') ? stem.substr(0, stem.size() - 1) : stem;
    Words forms;
    for (const std::string_view ending : {"ING", "IN", "ED", "ER"})
        forms.push_back(std::string(base) + std::string(ending));
    return forms;
}

Words disguisesToReview(const WordLists& lists) {
    // Different words can share a disguise; the set lists it once and puts the result in
    // alphabetical order.
    std::set<std::string> forms;
    const auto review = [&](const std::string& word) {
        for (std::string& form : disguisesOf(word)) {
            if (!lists.isWord(form) && !lists.offGrid().offends(form) && !lists.isLeftOnGrids(form))
                forms.insert(std::move(form));
        }
    };
    for (const std::string& word : lists.blocked()) {
        if (word.size() > longestDisguised) continue;
        review(word);
        // The search needs `blockedStems()` to be sorted. Words that are no stems are reviewed
        // only as they stand.
        if (!std::ranges::binary_search(lists.blockedStems(), word)) continue;
        for (const std::string& inflected : inflectionsOf(word)) review(inflected);
    }
    return {forms.begin(), forms.end()};
}

}  // namespace glyphspin::wordlists
