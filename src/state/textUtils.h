#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphspin {

/// The pieces between delimiters. An empty first or last piece is dropped; the others stay. No more than
/// `most` are made, so that a caller that takes n can ask for n + 1 and tell a longer list.
std::vector<std::string> split(std::string_view text, char delimiter,
                               std::size_t most = std::numeric_limits<std::size_t>::max());
std::string join(const std::vector<std::string>& pieces, std::string_view between);

/// The numbers of a comma-separated list; a piece that is not a number is skipped.
std::vector<int> posArrayFromPosString(std::string_view text);

/// The number that a text of digits holds. None for any other text, and for a number too large.
std::optional<int> stripZeroesReturnNum(std::string_view digits);

/// The value with `pad` in front until it is `length` characters long: ('0', 4, 7) gives "0007".
std::string padLeadCharacters(char pad, std::size_t length, int value);

/// 1234567 gives "1,234,567".
std::string addCommas(std::int64_t value);

/// "12:34", and "1:02:05" from one hour on. A fraction of a second is dropped.
std::string milliToTime(std::int64_t milliseconds);
inline std::string secondsToTime(std::int64_t seconds) {
    return milliToTime(seconds * 1000);
}

/// For the plain letters of a word.
std::string reverseString(std::string_view text);

/// Only the letters a to z change.
std::string upperCase(std::string_view text);

/// Every letter moved 13 places round the alphabet, so that doing it twice gives the text back: word lists
/// that nobody should meet by accident are kept so.
std::string rot13(std::string_view text);

/// Whether the text is one or more of the letters A to Z.
bool isCapitalWord(std::string_view text);

/// Only spaces are trimmed; tabs and line breaks stay.
std::string trimLeadTrailSpaces(std::string_view text);
/// The empty text counts too.
bool returnTrueIfJustSpaces(std::string_view text);

/// The letters of the text, in capitals.
std::string stripSpacesAndPunctuation(std::string_view text);
std::string stripAllButLettersNumbers(std::string_view text);

/// The text with the five XML entities turned into their characters.
std::string unCharSub(std::string_view text);

/// The possessive of a name: "Ann's", "ANN'S", "James'".
std::string addApostrophe(std::string_view name, bool capitalS = false);

/// One "X" for each letter.
std::string changeWordToXs(std::string_view word);

/// Every `from` becomes `to`.
std::string replaceAll(std::string_view text, char from, char to);
/// These two replace the first one only.
std::string replaceAsteriskWithAt(std::string_view text);
std::string replaceAtWithAsterisk(std::string_view text);

}  // namespace glyphspin
