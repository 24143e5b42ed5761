#pragma once

#include <string>

#include "state/constants/player.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// A round portrait in the player's colour, fit to be shown at any size up to about 72 units.
/// `number` runs from 1 to `avatarCount`.
inline std::string avatarPicture(PlayerId player, int number) {
    return std::string(constants::player::iconBasegfx) + std::to_string(numberOf(player)) + "_" +
           std::to_string(number) + ".png";
}

}  // namespace glyphspin
