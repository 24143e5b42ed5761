#pragma once

#include <string>

#include "state/constants/letterboard.h"
#include "state/gameTypes.h"

namespace glyphspin {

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

}  // namespace glyphspin
