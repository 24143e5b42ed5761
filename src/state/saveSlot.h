#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/savedGames.h"

namespace glyphspin {

class JsonValue;

/// The place for the one saved game of a board-game mode or of a collection.
struct SaveSlot {
    GameMode mode;
    GameSubtype subtype;
    std::optional<SavedGame> game;
    /// Whose game it is: the seats' names joined, or the one player's id and name.
    std::string allnamestogether;

    std::string fileName() const;
    std::string fileText(std::string_view version) const;

    /// Takes what the file holds. False, with the slot unchanged, when that cannot be played.
    [[nodiscard]] bool read(const JsonValue& file);
};

}  // namespace glyphspin
