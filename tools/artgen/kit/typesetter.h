#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "artgen/kit/paint.h"
#include "artgen/kit/path.h"

namespace glyphspin::artgen {

enum class Face {
    Body,    ///< Roboto Condensed Bold: nearly everything.
    Title,   ///< Open Sans Condensed Bold: titles and clocks.
    Letter,  ///< Liberation Sans Bold: the letters on tiles.
    Plain,   ///< Liberation Sans Regular: small print.
};

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
    Face face = Face::Body;
    float size = 16;
    Color color = palette::cream;
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;
    /// From one baseline to the next, and the extra room between letters, both in font sizes.
    float lineHeight = 1.2F;
    float tracking = 0;
    /// A small drop shadow, for light text on a busy or mid-toned ground.
    bool shadow = false;
    /// The share of `size` that the text may shrink to so as to fit. If that is not enough, the build fails.
    float shrinkTo = 0.75F;
};

/// The game's own fonts and no others, so that every machine draws the same pictures.
class FontFolder {
public:
    explicit FontFolder(const std::filesystem::path& folder);
    ~FontFolder();

private:
    friend class Typesetter;
    struct Config;
    std::unique_ptr<Config> config_;
};

/// Turns text into outlines. Each thread needs its own.
class Typesetter {
public:
    enum class Wrap { No, Words };

    explicit Typesetter(const FontFolder& fonts);
    ~Typesetter();

    /// Throws if the text cannot be shrunk into the box, or if the font lacks one of its characters.
    Path set(std::string_view text, Box box, const TextStyle& style, Wrap wrap);
    /// Of the text on one line, at its full size.
    float width(std::string_view text, const TextStyle& style);

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace glyphspin::artgen
