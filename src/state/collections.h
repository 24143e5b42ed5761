#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/dates.h"
#include "state/gameTypes.h"

namespace glyphspin {

class JsonValue;

/// A run of puzzles of one mode, one for each day of a range of dates.
struct Collection {
    GameMode mode;
    GameSubtype subtype;
    /// Its files are named by this prefix, the date and ".xml".
    std::string_view fileprefix;
};

inline constexpr std::array<Collection, 10> allCollections{{
    {GameMode::Finder, GameSubtype::Mini, "glyfmini"},
    {GameMode::Frenzy, GameSubtype::Essential, "glyfrenzy"},
    {GameMode::Finder, GameSubtype::Essential, "glyfinder"},
    {GameMode::Challenge, GameSubtype::Essential, "glychallenge"},
    {GameMode::Wsf, GameSubtype::Essential, "wsfrenzysix"},
    {GameMode::Frenzy, GameSubtype::Collection1, "glyfrenzy"},
    {GameMode::Frenzy, GameSubtype::Magic1, "glymfrenzy"},
    {GameMode::Finder, GameSubtype::Collection1, "glyfinder"},
    {GameMode::Finder, GameSubtype::Movies1, "glyfmovie"},
    {GameMode::Challenge, GameSubtype::Collection1, "glychallenge"},
}};

/// "finder_essential"; for the board game, which has no collection, just the mode.
std::string concatenatedGameName(GameMode mode, GameSubtype subtype);

/// Where the shipped puzzles lie in the resources.
inline constexpr std::string_view puzzleFolder = "puzzles/";

struct PuzzleFile {
    /// A bare name in the documents, or "puzzles/" and a name in the resources.
    std::string filename;
    Directory indirectory = Directory::Bad;

    friend bool operator==(const PuzzleFile&, const PuzzleFile&) = default;
};

/// The first and last date of a collection; none where the list of collections gives none.
struct DateRange {
    std::optional<ShortDate> first;
    std::optional<ShortDate> last;

    /// Far more days than any collection has.
    static constexpr int mostDays = 36'525;

    /// Every day from the first to the last. A reversed, incomplete or overlong range has none.
    std::vector<ShortDate> days() const;

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

/// The range that the list of collections gives to one of them.
DateRange listedRange(const JsonValue& list, const Collection& collection);

/// How far the player has come in one collection.
struct CollectionContent {
    Collection collection;
    DateRange range;
    std::optional<ShortDate> lastplayed;
    /// Every date ever dealt, once, in the order first dealt.
    std::vector<ShortDate> datesplayedarray;

    /// A collection that is about to serve its first puzzle.
    static CollectionContent unplayed(const Collection& collection, const DateRange& range) {
        return {collection, range, range.last, {}};
    }
};

std::string progressFileName(const Collection& collection);
std::string progressFileText(const CollectionContent& content, std::string_view version);
/// None for a damaged file.
[[nodiscard]] std::optional<CollectionContent> readProgress(const JsonValue& file,
                                                            const Collection& collection);

}  // namespace glyphspin
