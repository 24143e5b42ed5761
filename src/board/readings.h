#pragma once

#include <optional>
#include <string>

#include "state/textUtils.h"

namespace glyphspin {

/// Some traced letters read both ways, and which of the two readings are words.
struct Readings {
    /// `isWord` is asked about each reading.
    template <class Test>
    Readings(const std::string& traced, const Test& isWord)
        : word(traced),
          reverse(reverseString(traced)),
          wordCounts(isWord(word)),
          reverseCounts(isWord(reverse)) {}

    /// The reading that is taken: the traced one, unless only its reverse is a word.
    std::optional<std::string> made() const {
        if (wordCounts) return word;
        if (reverseCounts) return reverse;
        return std::nullopt;
    }

    /// Whether they are two different words.
    bool isDouble() const { return wordCounts && reverseCounts && word != reverse; }

    std::string word;
    std::string reverse;
    bool wordCounts;
    bool reverseCounts;
};

}  // namespace glyphspin
