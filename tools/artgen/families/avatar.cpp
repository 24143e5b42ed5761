/*
 * Adds a 64 by 64 picture for each player and each avatar number from 1 to avatarCount, drawn over
 * the whole canvas.
 */
#include "artgen/kit.h"
#include "state/avatars.h"

namespace glyphspin::artgen {

void addAvatarPictures(Catalogue& catalogue) {
    for (const PlayerId player : allPlayers) {
        for (int number = 1; number <= avatarCount; ++number) {
            catalogue.add(avatarPicture(player, number), {64, 64},
                          [=](Canvas& canvas) { drawAvatar(canvas, canvas.bounds(), player, number); });
        }
    }
}

}  // namespace glyphspin::artgen
