#include "wordlists/wordLists.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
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

/// The spellings of every tier: SCOWL's words that all English shares, its American and British spellings,
/// and the variants that it considers almost equal to them.
constexpr std::array spellings{"english", "american", "british", "variant_1"};

/// Spellings that are accepted but never listed: SCOWL's other variants that are "generally considered
/// acceptable" (SNUCK, DONUT, DWARVES), British spellings with -ize, Canadian ones, and the variants of the
/// three regions (YOGHURT, GAOL). Left out are variant_3, whose variants "may not even be considered
/// correct", and the Australian list, which adds slang (BREKKY, ESKY) rather than spellings.
constexpr std::array otherSpellings{
    "variant_2",          "british_z",          "british_variant_1",    "british_variant_2",   "canadian",
    "canadian_variant_1", "canadian_variant_2", "australian_variant_1", "australian_variant_2"};

/// The SCOWL categories of capitalised words, abbreviations and proper names, by the part of a file name.
constexpr std::array markedCategories{"-abbreviations.", "-proper-names.", "-upper."};

enum class Accents { fold, drop };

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

/// The bytes after the first of a UTF-8 character that begins with `lead`; none when no character begins so.
std::optional<int> continuationBytes(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead < 0xE0) return 1;
    if (lead >= 0xE0 && lead < 0xF0) return 2;
    if (lead >= 0xF0 && lead < 0xF5) return 3;
    return std::nullopt;
}

/// The characters of a UTF-8 text; none when it is not valid UTF-8.
std::optional<std::u32string> fromUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const auto more = continuationBytes(lead);
        if (!more || i + *more > text.size()) return std::nullopt;
        char32_t c = *more == 0 ? lead : lead & (0x3F >> *more);
        for (int k = 0; k < *more; ++k) {
            const auto next = static_cast<unsigned char>(text[i++]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = c << 6 | (next & 0x3F);
        }
        characters.push_back(c);
    }
    return characters;
}

/// The letters of an entry, each in a to z, with accents folded to plain letters: "attachés" gives
/// "attaches", "smörgåsbord" "smorgasbord". SCOWL's lists are in UTF-8 here, and in ISO-8859-1 upstream: an
/// entry that is not valid UTF-8 is read as ISO-8859-1. Empty when a character is no letter (an apostrophe, a
/// point), or a capital and `anyCase` is not set: such entries are contractions, abbreviations and names.
std::string plainLetters(std::string_view entry, bool anyCase = false) {
    // What the letters from U+00C0 to U+00FF fold to; empty for the two signs among them.
    static constexpr std::array<std::string_view, 64> latin1{
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};
    std::u32string characters;
    if (auto decoded = fromUtf8(entry)) {
        characters = std::move(*decoded);
    } else {
        for (const char c : entry) characters.push_back(static_cast<unsigned char>(c));
    }
    std::string letters;
    for (const char32_t c : characters) {
        if (c >= 'a' && c <= 'z') {
            letters.push_back(static_cast<char>(c));
        } else if (c >= 'A' && c <= 'Z' && anyCase) {
            letters.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if (c >= 0xC0 && c <= 0xFF && !latin1[c - 0xC0].empty() && (c >= 0xDF || anyCase)) {
            letters += latin1[c - 0xC0];
        } else if (c == 0x153 || (c == 0x152 && anyCase)) {
            letters += "oe";
        } else {
            return {};
        }
    }
    return letters;
}

/// The word of an entry in a SCOWL list, in lower case; empty when it is no plain word. Accents::drop leaves
/// out every entry with an accent, as the reading that the cards were tuned on did.
std::string wordOf(const std::string& entry, Accents accents) {
    if (accents == Accents::fold) return plainLetters(entry);
    return std::ranges::all_of(entry, isLower) ? entry : std::string();
}

/// The plain words of some spellings up to a size, without names, abbreviations and contractions.
Words scowlWords(int maxSize, Accents accents = Accents::fold,
                 std::span<const char* const> from = spellings) {
    Words words;
    for (const int size : sizes) {
        if (size > maxSize) break;
        const std::size_t shortest = size > shortWordSize ? 4 : 2;
        for (const char* spelling : from) {
            auto lines = open(fmt::format("{}/{}-words.{}", GLYPHSPIN_SCOWL, spelling, size));
            for (std::string entry; std::getline(lines, entry);) {
                const std::string word = wordOf(entry, accents);
                if (word.size() >= shortest) words.push_back(upperCase(word));
            }
        }
    }
    sortUnique(words);
    return words;
}

/// The plain words of one spelling's lists at every size, for telling spellings apart.
Words spellingWords(std::string_view spelling) {
    constexpr std::array everySize{10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
    Words words;
    for (const int size : everySize) {
        auto lines = open(fmt::format("{}/{}-words.{}", GLYPHSPIN_SCOWL, spelling, size));
        for (std::string word; std::getline(lines, word);) {
            if (!word.empty() && std::ranges::all_of(word, isLower)) words.push_back(upperCase(word));
        }
    }
    sortUnique(words);
    return words;
}

/// The plain words of the SCOWL files whose names `takes` picks, in capitals. Entries with a capital count
/// only when `anyCase` is set.
Words scowlFileWords(const std::function<bool(const std::string&)>& takes, bool anyCase) {
    Words words;
    for (const auto& file : std::filesystem::directory_iterator(GLYPHSPIN_SCOWL)) {
        if (!takes(file.path().filename().string())) continue;
        auto lines = open(file.path());
        for (std::string entry; std::getline(lines, entry);) {
            const std::string word = plainLetters(entry, anyCase);
            if (!word.empty()) words.push_back(upperCase(word));
        }
    }
    sortUnique(words);
    return words;
}

bool namesAny(const std::string& name, std::span<const char* const> parts) {
    return std::ranges::any_of(parts, [&](const char* part) { return name.find(part) != std::string::npos; });
}

// British spellings beside their American forms, as in COLOUR, CENTRE, REALISE, TRAVELLED, CHEQUE, MOULD,
// TYRE, STOREY, PROGRAMME and SPELT. A word is tried with one or two of them: MANOEUVRE needs both OE and RE.
constexpr auto americanForms = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"OUR", "OR"},   {"RE", "ER"},     {"RED", "ERED"},  {"RING", "ERING"},   {"ORE", "OR"},
    {"ISE", "IZE"},  {"ISA", "IZA"},   {"ISI", "IZI"},   {"YS", "YZ"},        {"SY", "ZY"},
    {"SI", "ZI"},    {"ISE", "ICE"},   {"ISI", "ICI"},   {"ENCE", "ENSE"},    {"LL", "L"},
    {"L", "LL"},     {"PP", "P"},      {"TT", "T"},      {"ELLE", "EL"},      {"AE", "E"},
    {"OE", "E"},     {"AERO", "AIR"},  {"OGUE", "OG"},   {"OGU", "OG"},       {"QUE", "CK"},
    {"QU", "CK"},    {"ETTE", "ET"},   {"OUGH", "OW"},   {"OU", "O"},         {"OU", "U"},
    {"AU", "A"},     {"AUGHT", "AFT"}, {"YRE", "IRE"},   {"EY", "Y"},         {"EYS", "IES"},
    {"KY", "KEY"},   {"GREY", "GRAY"}, {"MME", "M"},     {"GEMENT", "GMENT"}, {"EABLE", "ABLE"},
    {"EING", "ING"}, {"ALIT", "ALT"},  {"NIUM", "NUM"},  {"SC", "SK"},        {"PH", "F"},
    {"XE", "X"},     {"INE", "IN"},    {"KERB", "CURB"}, {"GAOL", "JAIL"},    {"PYJ", "PAJ"},
    {"ENQ", "INQ"},  {"MUM", "MOM"},   {"ANT", "ENT"},   {"ARTE", "ARTI"},    {"MT", "MED"},
    {"NT", "NED"},   {"LT", "LLED"},   {"LT", "LED"},
});

/// Every spelling that one of the American forms makes of a word.
Words americanised(const std::string& word) {
    Words spellings;
    for (const auto& [british, american] : americanForms) {
        for (auto at = word.find(british); at != std::string::npos; at = word.find(british, at + 1)) {
            spellings.push_back(word.substr(0, at) + std::string(american) +
                                word.substr(at + british.size()));
        }
    }
    return spellings;
}

using SpokenWords = std::vector<std::pair<std::string, int>>;

/// content/words/spoken.txt: a word and the number of times it is said on each line, commonest first.
SpokenWords spokenWords() {
    auto text = open(std::filesystem::path(GLYPHSPIN_WORD_EXCEPTIONS) / "spoken.txt");
    SpokenWords words;
    for (std::string line; std::getline(text, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        std::string word;
        int count = 0;
        if (!(fields >> word >> count) || count <= 0 || !std::ranges::all_of(word, isLower)) {
            throw std::runtime_error("spoken.txt: not a word and its count: " + line);
        }
        words.emplace_back(upperCase(word), count);
    }
    if (words.empty()) throw std::runtime_error("spoken.txt lists no words");
    return words;
}

const std::pair<std::string, int>* findSpoken(const SpokenWords& sorted, std::string_view word) {
    const auto found = std::ranges::lower_bound(sorted, word, {}, &std::pair<std::string, int>::first);
    return found != sorted.end() && found->first == word ? &*found : nullptr;
}

/// The words that the other spellings add, up to the same sizes, but none that SCOWL also marks as a name or
/// an abbreviation.
Words otherSpellingWords() {
    Words words = scowlWords(longWordSize, Accents::fold, otherSpellings);
    const Words marked = markedWords();
    std::erase_if(words, [&](const std::string& word) { return contains(marked, word); });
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

Words unscrambled(Words entries) {
    std::ranges::transform(entries, entries.begin(), rot13);
    return entries;
}

std::string stemOf(const std::string& entry) {
    return entry.substr(0, entry.find('*'));
}

/// Whether the word is the entry, or begins so where the entry ends in "*".
bool matchesEntry(std::string_view word, const std::string& entry) {
    return entry.ends_with('*') ? word.starts_with(stemOf(entry)) : word == entry;
}

/// Whether the word matches one of the entries.
bool isAmong(const Words& entries, std::string_view word) {
    return std::ranges::any_of(entries, [&](const std::string& entry) { return matchesEntry(word, entry); });
}

/// Whether the word reads as a form of the rude one: a plural, a past, an -ING or a comparison of it
/// (ANUSES, CUMMING, PUSSIEST).
bool isFormOf(std::string_view word, std::string_view rude) {
    constexpr std::array<std::string_view, 5> endings{"S", "ES", "D", "ED", "ING"};
    constexpr std::array<std::string_view, 5> afterDoubling{"ED", "ING", "Y", "IER", "IEST"};
    constexpr std::array<std::string_view, 4> forY{"IES", "IED", "IER", "IEST"};
    const auto among = [](const auto& list, std::string_view rest) {
        return std::ranges::find(list, rest) != list.end();
    };
    if (word.starts_with(rude)) {
        const std::string_view rest = word.substr(rude.size());
        if (among(endings, rest)) return true;
        if (rest.size() > 1 && rest.front() == rude.back() && among(afterDoubling, rest.substr(1)))
            return true;
    }
    const std::string_view stem = rude.substr(0, rude.size() - 1);
    if (!word.starts_with(stem)) return false;
    const std::string_view rest = word.substr(stem.size());
    return (rude.ends_with('Y') && among(forY, rest)) || (rude.ends_with('E') && rest == "ING");
}

void strike(Words& sorted, const Words& entries) {
    std::vector<bool> struck(sorted.size());
    for (const auto& entry : entries) {
        const std::string stem = stemOf(entry);
        for (auto it = std::ranges::lower_bound(sorted, stem); it != sorted.end() && matchesEntry(*it, entry);
             ++it) {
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
    return scowlWords(everydaySize, Accents::drop);
}

Words markedWords() {
    return scowlFileWords([](const std::string& name) { return namesAny(name, markedCategories); }, true);
}

Words lowerCaseScowlWords(int maxSize) {
    constexpr std::array plainCategories{"-words.", "-abbreviations."};
    return scowlFileWords(
        [&](const std::string& name) {
            // SCOWL names its files by spelling, category and size, as american-words.35.
            int size = 0;
            const auto digits = name.substr(name.rfind('.') + 1);
            const bool sized =
                std::from_chars(digits.data(), digits.data() + digits.size(), size).ec == std::errc();
            return namesAny(name, plainCategories) && sized && size <= maxSize;
        },
        false);
}

WordLists::WordLists()
    : all_(scowlWords(longWordSize)), common_(scowlWords(commonSize)), spoken_(spokenWords()) {
    const Words slurs = unscrambled(exceptions("slurs.rot13.txt"));
    const Words obscenities = unscrambled(exceptions("obscenities.rot13.txt"));
    const Words bodily = unscrambled(exceptions("bodily.rot13.txt"));

    std::ranges::copy(otherSpellingWords(), std::back_inserter(all_));
    std::ranges::copy(exceptions("added.txt"), std::back_inserter(all_));
    std::ranges::copy(exceptions("frequent.txt"), std::back_inserter(all_));
    sortUnique(all_);
    const Words given = all_;
    strike(all_, exceptions("removed.txt"));
    strike(all_, slurs);
    std::ranges::set_difference(given, all_, std::back_inserter(refused_));

    std::erase_if(common_, [this](const auto& word) { return !isWord(word); });
    unfit_ = unscrambled(exceptions("unfit.rot13.txt"));
    for (const Words* list : {&slurs, &obscenities, &bodily})
        std::ranges::copy(*list, std::back_inserter(unfit_));
    strike(common_, unfit_);
    strike(common_, exceptions("oddities.txt"));

    for (const Words* list : {&slurs, &obscenities}) {
        for (const std::string& entry : *list)
            if (entry.ends_with('*')) blockedStems_.push_back(stemOf(entry));
    }
    sortUnique(blockedStems_);

    rarestSpoken_ = std::ranges::min(spoken_ | std::views::values);
    std::ranges::sort(spoken_);
    std::ranges::copy_if(common_, std::back_inserter(everyday_),
                         [this](const auto& word) { return findSpoken(spoken_, word) != nullptr; });

    // A spelling that the American lists lack counts as British only where its American form is a word too.
    Words british;
    std::ranges::set_difference(spellingWords("british"), spellingWords("american"),
                                std::back_inserter(british));
    std::erase_if(british, [this](const auto& word) { return !isWord(word); });
    const auto isAmerican = [&](const std::string& word) { return isWord(word) && !contains(british, word); };
    std::ranges::copy_if(british, std::back_inserter(britishOnly_), [&](const std::string& word) {
        return std::ranges::any_of(americanised(word), [&](const std::string& once) {
            return isAmerican(once) || std::ranges::any_of(americanised(once), isAmerican);
        });
    });

    std::ranges::transform(slurs, std::back_inserter(blocked_), stemOf);
    std::ranges::transform(obscenities, std::back_inserter(blocked_), stemOf);
    sortUnique(blocked_);
    Words offGrid = blocked_;
    std::ranges::transform(bodily, std::back_inserter(offGrid), stemOf);
    // The common words are fit for a family game, so none that is rude itself can excuse another; nor can
    // a reviewed pardon, which a review found plain.
    Words pardonable = common_;
    std::ranges::copy(unscrambled(exceptions("pardoned.rot13.txt")), std::back_inserter(pardonable));
    offGrid_ = OffGridWords(std::move(offGrid), pardonable);
    leftOnGrids_ = unscrambled(exceptions("harmless.rot13.txt"));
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

bool WordLists::isFit(std::string_view word) const {
    return !isAmong(unfit_, word);
}

Words WordLists::blockedWords() const {
    Words words;
    std::ranges::copy_if(blocked_, std::back_inserter(words), [this](const std::string& word) {
        return isWord(word) || contains(refused_, word);
    });
    return words;
}

bool WordLists::isLeftOnGrids(std::string_view word) const {
    return isAmong(leftOnGrids_, word);
}

Words WordLists::suspectPardons() const {
    Words suspects;
    std::ranges::copy_if(offGrid_.pardons(), std::back_inserter(suspects), [this](const std::string& pardon) {
        return !isLeftOnGrids(pardon) && std::ranges::any_of(offGrid_.words(), [&](const std::string& rude) {
            return isFormOf(pardon, rude);
        });
    });
    return suspects;
}

int WordLists::spokenCount(std::string_view word) const {
    const auto* found = findSpoken(spoken_, word);
    return found != nullptr ? found->second : rarestSpoken_;
}

bool WordLists::isBritishOnly(std::string_view word) const {
    return contains(britishOnly_, word);
}

}  // namespace glyphspin::wordlists
