/*
 * Converts between UTF-8 bytes and whole characters. Decoding takes one character at a time off
 * the front, and each failure uses up one byte, so it always advances and picks up again at the
 * next byte.
 */
#include "platform/utf8.h"

#include <array>
#include <bit>

namespace glyphspin::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;

struct Decoded {
    char32_t character = replacement;
    std::size_t bytes = 1;
};

Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: 0xC3 has two, so 0xC3 0xA9 is two bytes and yields 3
    // << 6 | 0x29 = 0xE9.
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0) return {lead, 1};
    if (bytes == 1 || bytes > 4 || bytes > text.size()) return {};

    char32_t character = lead & (0x7FU >> bytes);
    for (const unsigned char byte : text.substr(1, bytes - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        character = character << 6 | (byte & 0x3F);
    }
    // The least character that needs each length. 0xC0 0x80 would give 0, which is below 0x80, so
    // it is refused as overlong.
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallest[bytes] || character > 0x10FFFF || surrogate) return {};
    return {character, bytes};
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded first = decodeFirst(text);
        characters += first.character;
        text.remove_prefix(first.bytes);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr std::array<unsigned, 4> leadMarks{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // Counts the bytes after the lead: 0xE9 has one, giving 0xC3 0xA9.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(leadMarks[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace glyphspin::utf8
