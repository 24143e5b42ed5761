#pragma once

#include <cstddef>

#include "artgen/lessons/diagram.h"

/// The game of `positions::across` and `positions::down`, in which blue goes across and red goes down.
namespace glyphspin::artgen::sample_game {

inline constexpr PlayerId blue = PlayerId::P1;
inline constexpr PlayerId red = PlayerId::P2;

/// Both chains, in the order of a Challenge.
std::vector<PlacedWord> words();
/// What the first so many of them score, without the bonus.
int pointsAfter(std::size_t numWords);

/// The chips of the first so many words.
void placeChips(const Diagram& board, std::size_t numWords);
/// The same on the whole board, with the rest dimmed and the edges marked that the colours in play must join.
void showChains(const Diagram& board, std::size_t numWords);
/// Red tracing a word across so many of blue's, and a refused tap on a blue chip.
void showCrossing(const Diagram& board, std::size_t blueWords);

}  // namespace glyphspin::artgen::sample_game
