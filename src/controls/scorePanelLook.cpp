/*
 * Picks the title, text layout and artwork of a score panel from the game mode and the kind of
 * device. Fields that a branch leaves alone keep the defaults of `ScorePanelLook`.
 */
#include "controls/scorePanelLook.h"

#include "state/constants/scorepanelTablet.h"

namespace glyphspin {
namespace {

using namespace constants::scorepanel;

ScorePanelLook phoneLook(GameMode mode) {
    // The order of the tests matters: a board game can also be timed, and it must then be headed
    // "TIME:" rather than "LETTERS:".
    if (isTimed(mode)) return {"TIME:", clocktext};
    if (isBoardGame(mode)) return {"LETTERS:", letterstext};
    if (isFrenzyMode(mode)) return {"", frenzytext};
    if (mode == GameMode::Challenge) return {"POINTS", challengetext};
    return {"TOTAL:", findertext};
}

ScorePanelLook tabletLook(GameMode mode) {
    ScorePanelLook look{.nameColor = black, .longestName = 15, .winnerTitle = "THE WINNER!"};
    if (isBoardGame(mode)) {
        look.title = isTimed(mode) ? "PLAYER TIME" : "TOTAL LETTERS";
        look.text = tablet::seattext;
        look.bkggfx = tablet::bkggfx;
        look.bkgpoint = tablet::bkgpoint;
        look.iconpoint = tablet::iconpoint;
    } else {
        // Here the background and icon boxes stay at their defaults; only the picture and the text
        // layout change.
        look.title = isFrenzyMode(mode) ? "ELAPSED TIME" : "TOTAL POINTS";
        look.text = tablet::soltext;
        look.bkggfx = tablet::solbkggfx;
    }
    return look;
}

}  // namespace

ScorePanelLook scorePanelLook(GameMode mode, bool isIPhone) {
    return isIPhone ? phoneLook(mode) : tabletLook(mode);
}

}  // namespace glyphspin
