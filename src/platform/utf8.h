#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glyphspin::utf8 {

/// The characters of a text; every byte that is not valid UTF-8 becomes the replacement character.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// The text as valid UTF-8.
inline std::string repaired(std::string_view text) {
    return encode(decode(text));
}

/// The first `count` characters; the cut never splits one.
inline std::string firstCharacters(std::string_view text, std::size_t count) {
    return encode(decode(text).substr(0, count));
}

/// The whole characters that fit in `bytes` bytes.
inline std::string firstBytes(std::string_view text, std::size_t bytes) {
    std::u32string characters = decode(text).substr(0, bytes);
    while (encode(characters).size() > bytes) characters.pop_back();
    return encode(characters);
}

}  // namespace glyphspin::utf8
