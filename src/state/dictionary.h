#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace glyphspin {

/// The word lists, one for each first letter. It starts empty; start-up adds one list on every frame.
class Dictionary {
public:
    explicit Dictionary(Folder resources) : resources_(std::move(resources)) {}

    /// False for anything but capital letters, and for a word whose list is not loaded.
    bool inDictionary(std::string_view word) const;

    bool isLoading() const { return lettersTried_ < lists_.size(); }
    /// Reads the next letter's list. Returns the problem, to tell the player, when that fails.
    [[nodiscard]] std::optional<std::string> addNextLetter();

private:
    Folder resources_;
    /// Each is one text with a comma before and after every word.
    std::array<std::string, 26> lists_;
    std::size_t lettersTried_ = 0;
};

}  // namespace glyphspin
