/*
 * Builds the file names of the board's PNG pictures, each from a base name in
 * `constants::letterboard` and what tells the pictures of one kind apart.
 */
#pragma once

#include <string>
#include <vector>

#include "state/constants/letterboard.h"
#include "state/gameTypes.h"
#include "state/textUtils.h"

namespace glyphspin {

// The base becomes a string before anything is added, so `+ letter` appends a character.
inline std::string letterPicture(char letter) {
    return std::string(constants::letterboard::letterbasename) + letter + ".png";
}

inline std::string chipPicture(PlayerId player) {
    return std::string(constants::letterboard::chipbasename).append(textOf(player)) + ".png";
}

inline std::string ringPicture(PlayerId player) {
    return std::string(constants::letterboard::ringbasename).append(textOf(player)) + ".png";
}

inline std::string connectorPicture(PlayerId player, Direction direction) {
    return std::string(constants::letterboard::connectorbasename).append(textOf(player)) + "_" +
           std::to_string(numberOf(direction)) + ".png";
}

inline std::string numberedPicture(std::string_view base, int number) {
    return std::string(base) + padLeadCharacters('0', 4, number) + ".png";
}

inline std::string cardPicture(int face) {
    return numberedPicture(constants::letterboard::cardbasename, face);
}

// Frames count from 1 up to and including `numpics`: with 3 the names are those of frames 1, 2 and
// 3, and with 0 the list is empty.
inline std::vector<std::string> framePictures(const constants::letterboard::Frames& frames) {
    std::vector<std::string> names;
    for (int frame = 1; frame <= frames.numpics; ++frame) names.push_back(numberedPicture(frames.gfx, frame));
    return names;
}

}  // namespace glyphspin
