#pragma once

#include <string>

#include "frenzy/frenzyRules.h"
#include "state/constants/frenzy.h"

namespace glyphspin {

/// The name of a picture, or the start of it, as drawn for one layout.
inline std::string forLayout(std::string_view base, const constants::frenzy::Layout& layout) {
    return std::string(base).append(layout.suffix);
}

inline std::string backgroundPicture(const constants::frenzy::Layout& layout, bool tall) {
    return forLayout(constants::frenzy::bgbase, layout) + (tall ? "_568.png" : "_480.png");
}

/// The heading of the panel for words of a length.
inline std::string blackBarPicture(const constants::frenzy::WordGroupLayout& layout, int wordLength) {
    return std::string(layout.blackbarbase) +
           (wordLength < bonusWordLength ? std::to_string(wordLength) : "bonus") + "_1.png";
}

inline std::string wordCountPicture(int found, int total) {
    return std::string(constants::frenzy::wordcountbase) + std::to_string(found) + "_" +
           std::to_string(total) + ".png";
}

/// The card of a page, with an arrow on each side that has another page.
inline std::string panelPicture(bool isFirst, bool isLast) {
    return std::string(constants::frenzy::panelbase) +
           (isFirst  ? "first"
            : isLast ? "last"
                     : "middle") +
           ".png";
}

inline std::string littleLogoPicture(GameMode mode, GameSubtype subtype) {
    return std::string(constants::frenzy::littlelogobase)
               .append(textOf(mode))
               .append("_")
               .append(textOf(subtype)) +
           ".png";
}

}  // namespace glyphspin
