#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/savedGames.h"

namespace glyphspin {

class JsonValue;

/// The most that a saved game holds: far beyond any real game, yet low enough that no sum and no count of
/// milliseconds overflows. The reader refuses more, so the writer never writes more.
namespace saved {
inline constexpr int mostWords = 2'000;
inline constexpr int mostWordPoints = 250'000;
inline constexpr int mostTotalPoints = mostWords * mostWordPoints;
inline constexpr int mostSeconds = 2'000'000;
inline constexpr int mostHints = 100'000;
/// After this many, the numbering of a slot's games starts again.
inline constexpr int mostGameNumber = 1'000'000'000;
}  // namespace saved

/// The place for the one saved game of a board-game mode or of a collection.
struct SaveSlot {
    GameMode mode;
    GameSubtype subtype;
    std::optional<SavedGame> game;
    /// Whose game it is: the seats' names joined, or the one player's id and name.
    std::string allnamestogether;
    /// How many games the slot has let go before this one, so that a game is told from any other played
    /// here, even one that made the same moves.
    int gameNumber = 0;

    std::string fileName() const;
    std::string fileText(std::string_view version) const;

    /// Takes what the file holds. False, with the slot unchanged, when that cannot be played.
    [[nodiscard]] bool read(const JsonValue& file);
};

}  // namespace glyphspin
