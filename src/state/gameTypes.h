#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "state/grid.h"

namespace glyphspin {

/// The board game for two or three players, the same with clocks, and the four one-player modes.
enum class GameMode { Mp2, Mp3, Mps2, Mps3, Challenge, Finder, Frenzy, Wsf };

/// The puzzle collection being played. The board game has none.
enum class GameSubtype { None, Essential, Collection1, Movies1, Magic1, Mini };

enum class PlayerId { P1, P2, P3 };

/// Whether the board game's screen is turned for the facing player.
enum class Orientation { RightSideUp, UpsideDown };

/// The pair of edges that a Challenge player is joining.
enum class ChallengeStage { LeftRight, TopBottom, Over };

enum class FinderRound { R1, R2, R3 };

/// The folder that a puzzle file lies in; `Bad` when it was found in neither.
enum class Directory { Documents, Resource, Bad };

/// How an enumeration is spelled in files and picture names: a list `texts` in enumerator order.
template <class Enum>
struct TextForms;

template <>
struct TextForms<GameMode> {
    static constexpr std::array texts{"mp2", "mp3", "mps2", "mps3", "challenge", "finder", "frenzy", "wsf"};
};
template <>
struct TextForms<GameSubtype> {
    static constexpr std::array texts{"", "essential", "collection1", "movies1", "magic1", "mini"};
};
template <>
struct TextForms<PlayerId> {
    static constexpr std::array texts{"p1", "p2", "p3"};
};
template <>
struct TextForms<Orientation> {
    static constexpr std::array texts{"rightsideup", "upsidedown"};
};
template <>
struct TextForms<ChallengeStage> {
    static constexpr std::array texts{"LR", "TB", "OVER"};
};
template <>
struct TextForms<FinderRound> {
    static constexpr std::array texts{"r1", "r2", "r3"};
};
template <>
struct TextForms<Directory> {
    static constexpr std::array texts{"documents", "resource", "BAD"};
};

template <class Enum>
concept HasTextForms = requires {
    TextForms<Enum>::texts;
};

template <HasTextForms Enum>
constexpr std::string_view textOf(Enum value) {
    return TextForms<Enum>::texts[static_cast<std::size_t>(value)];
}

template <HasTextForms Enum>
constexpr std::optional<Enum> fromText(std::string_view text) {
    for (std::size_t i = 0; i < TextForms<Enum>::texts.size(); ++i) {
        if (text == TextForms<Enum>::texts[i]) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

inline constexpr std::array allPlayers{PlayerId::P1, PlayerId::P2, PlayerId::P3};
inline constexpr std::array allFinderRounds{FinderRound::R1, FinderRound::R2, FinderRound::R3};

/// Every player chooses among this many avatars, numbered from 1.
inline constexpr int avatarCount = 12;
/// The longest name that a player can have, in characters.
inline constexpr std::size_t maxNameLength = 20;

/// 1 to 3.
constexpr int numberOf(PlayerId player) {
    return static_cast<int>(player) + 1;
}

/// 1 to 3.
constexpr int numberOf(FinderRound round) {
    return static_cast<int>(round) + 1;
}

/// The last round is followed by itself.
constexpr FinderRound nextRound(FinderRound round) {
    return round == FinderRound::R1 ? FinderRound::R2 : FinderRound::R3;
}

/// Whether every player has a clock that runs down.
constexpr bool isTimed(GameMode mode) {
    return mode == GameMode::Mps2 || mode == GameMode::Mps3;
}

constexpr bool isBoardGame(GameMode mode) {
    return mode == GameMode::Mp2 || mode == GameMode::Mp3 || isTimed(mode);
}

/// Frenzy or Word Skelby Frenzy.
constexpr bool isFrenzyMode(GameMode mode) {
    return mode == GameMode::Frenzy || mode == GameMode::Wsf;
}

constexpr int playerCount(GameMode mode) {
    if (!isBoardGame(mode)) return 1;
    return mode == GameMode::Mp3 || mode == GameMode::Mps3 ? 3 : 2;
}

/// The players of a board game, in seat order.
constexpr std::span<const PlayerId> seatsOf(GameMode mode) {
    return std::span(allPlayers).first(playerCount(mode));
}

/// The grid of the board game and Challenge.
inline constexpr Grid boardGrid{16, 16};
inline constexpr Grid frenzyGrid{6, 6};

constexpr Grid finderGrid(FinderRound round) {
    return std::array{Grid{6, 6}, Grid{5, 8}, Grid{4, 4}}[static_cast<std::size_t>(round)];
}

/// The big board is dealt from this many two-sided cards; faces n and n + 16 are the sides of one.
inline constexpr int cardCount = 16;
inline constexpr int cardFaceCount = 2 * cardCount;

/// The faces on the big board, numbered from 1, in dealing order, row by row.
using CardOrder = std::array<int, cardCount>;

/// One value for each enumerator of `Enum`.
template <HasTextForms Enum, class T>
struct EnumArray {
    std::array<T, TextForms<Enum>::texts.size()> values{};

    constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    friend constexpr bool operator==(const EnumArray&, const EnumArray&) = default;
};

template <class T>
using PerPlayer = EnumArray<PlayerId, T>;
template <class T>
using PerRound = EnumArray<FinderRound, T>;

}  // namespace glyphspin
