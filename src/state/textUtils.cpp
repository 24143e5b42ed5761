/*
 * Splits, joins, filters and formats short texts, and reads numbers from them. The functions take
 * views and return new strings, so the caller's text is left as it was. Letters are tested byte by
 * byte as A to Z and a to z, whatever the locale. The public functions lean on a few private
 * helpers for trimming, number reading and single replacements.
 */
#include "state/textUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace glyphspin {
namespace {

// The <cctype> tests follow the locale; the game's letters do not.
constexpr bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool isSmallLetter(char c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string trimmed(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    // A text of blanks alone must leave here, since substr throws when it is given npos as its
    // start.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use, so the end is checked too: "12a" is
    // refused. Empty texts, leading spaces, a plus sign and numbers too large for an int are
    // refused as well; a minus sign is accepted.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string replaceFirst(std::string_view text, char from, char to) {
    std::string result(text);
    if (const std::size_t at = result.find(from); at != std::string::npos) result[at] = to;
    return result;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char delimiter, std::size_t most) {
    // Only one leading delimiter is dropped: ",,a" gives an empty piece and "a", while "a,,b,"
    // gives "a", an empty piece and "b".
    if (text.starts_with(delimiter)) text.remove_prefix(1);
    std::vector<std::string> pieces;
    while (!text.empty() && pieces.size() < most) {
        // Without another delimiter find gives npos, and substr then takes all that is left.
        const std::string_view piece = text.substr(0, text.find(delimiter));
        pieces.emplace_back(piece);
        // The last piece may have no delimiter after it, and removing more than the view holds is
        // undefined; hence the min.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view between) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Addresses are compared, not contents, so a later piece that equals the first still gets
        // its separator.
        if (&piece != &pieces.front()) text += between;
        text += piece;
    }
    return text;
}

std::vector<int> posArrayFromPosString(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : split(text, ',')) {
        // Blanks round a number are allowed: "3, x, 7" gives 3 and 7.
        if (const auto number = wholeNumber(trimmed(piece, " \t\r\n"))) numbers.push_back(*number);
    }
    return numbers;
}

std::optional<int> stripZeroesReturnNum(std::string_view digits) {
    // wholeNumber would take a minus sign, so it is ruled out first. Leading zeroes do no harm:
    // "0042" gives 42.
    return digits.starts_with('-') ? std::nullopt : wholeNumber(digits);
}

std::string padLeadCharacters(char pad, std::size_t length, int value) {
    std::string text = std::to_string(value);
    // A value that is already long enough stays whole; the test also keeps the unsigned
    // subtraction from wrapping round.
    if (text.size() < length) text.insert(0, length - text.size(), pad);
    return text;
}

std::string addCommas(std::int64_t value) {
    std::string text = std::to_string(value);
    // The sign must not count as a digit: -123456 gets one comma at 4, and the next place, 1, ends
    // the loop, giving "-123,456" and not "-,123,456".
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string milliToTime(std::int64_t milliseconds) {
    // A negative time counts as 0. For 3725000 this gives 3725 seconds and 62 minutes, which end
    // as "1:02:05".
    const std::int64_t seconds = std::max<std::int64_t>(milliseconds, 0) / 1000;
    const std::int64_t minutes = seconds / 60;
    // The leading part is not padded: five seconds read "0:05".
    if (minutes < 60) return fmt::format("{}:{:02}", minutes, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
}

std::string reverseString(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (isSmallLetter(c)) c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string rot13(std::string_view text) {
    std::string turned(text);
    for (char& c : turned) {
        // The remainder wraps the second half of the alphabet: N is 13, 13 + 13 is 26, and that
        // leaves 0, an A. A turned capital is still a capital, so the next test can't turn it
        // again.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 13) % 26);
        if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 13) % 26);
    }
    return turned;
}

bool isCapitalWord(std::string_view text) {
    // all_of is true for an empty range, so the empty text is ruled out separately.
    return !text.empty() && std::ranges::all_of(text, isCapital);
}

std::string trimLeadTrailSpaces(std::string_view text) {
    return trimmed(text, " ");
}

bool returnTrueIfJustSpaces(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string stripSpacesAndPunctuation(std::string_view text) {
    // Capitals come first, or the filter would drop the small letters: "Don't stop" gives
    // "DONTSTOP".
    std::string letters = upperCase(text);
    std::erase_if(letters, [](char c) { return !isCapital(c); });
    return letters;
}

std::string stripAllButLettersNumbers(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return !isCapital(c) && !isSmallLetter(c) && !isDigit(c); });
    return kept;
}

std::string unCharSub(std::string_view text) {
    // The ampersand stands last so that "&amp;lt;" ends as "&lt;"; turned earlier, it would make
    // an entity for a later pass to turn into "<".
    static constexpr std::array<std::pair<std::string_view, char>, 5> entities{
        {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}}};
    std::string result(text);
    for (const auto& [entity, character] : entities) {
        for (std::size_t at = result.find(entity); at != std::string::npos; at = result.find(entity, at)) {
            result.replace(at, entity.size(), 1, character);
        }
    }
    return result;
}

std::string addApostrophe(std::string_view name, bool capitalS) {
    // After an s of either case only the apostrophe is added, and capitalS has no effect.
    if (name.ends_with('s') || name.ends_with('S')) return fmt::format("{}'", name);
    return fmt::format("{}'{}", name, capitalS ? 'S' : 's');
}

std::string changeWordToXs(std::string_view word) {
    return std::string(word.size(), 'X');
}

std::string replaceAll(std::string_view text, char from, char to) {
    std::string result(text);
    std::ranges::replace(result, from, to);
    return result;
}

std::string replaceAsteriskWithAt(std::string_view text) {
    return replaceFirst(text, '*', '@');
}

std::string replaceAtWithAsterisk(std::string_view text) {
    return replaceFirst(text, '@', '*');
}

}  // namespace glyphspin
