/*
 * Registers the pause dialog and its buttons. The background adds only a dividing rule to the
 * title; the buttons are separate pictures, made from the same layout constants that place the
 * rule.
 */
#include "artgen/kit.h"
#include "state/constants/dialoguePause.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::dialogue;

ButtonLook menuTile(std::string label, Icon icon, ButtonStyle style = ButtonStyle::Secondary) {
    return {.style = style, .label = std::move(label), .icon = icon, .shape = ButtonShape::Stacked};
}

}  // namespace

void addPausePictures(Catalogue& catalogue) {
    addDialog(catalogue, pausebkggfx, pausebkgpt, "Game Paused", [](Canvas& canvas) {
        // Halfway between the button above and the tiles below: if the button ends at 200 and the
        // tiles start at 212, the rule lies at 206.
        const float y = (pauseNewPuzzlebtnpt.bottom() + pauseIdentitybtnpt.y) / 2;
        drawRule(canvas, {pauseNewPuzzlebtnpt.x, y}, {pauseNewPuzzlebtnpt.right(), y});
    });
    addButton(catalogue, pauseResumebtngfx, pauseResumebtnpt,
              {.style = ButtonStyle::Primary, .label = "Resume", .icon = Icon::Play, .textSize = 22});
    addButton(catalogue, pauseNewPuzzlebtngfx, pauseNewPuzzlebtnpt,
              {.label = "New Puzzle", .icon = Icon::Skip, .textSize = 18});
    // Takes the box of New Puzzle, so either button fits the same place and a change to that box
    // resizes both.
    addButton(catalogue, pauseNewGamebtngfx, pauseNewPuzzlebtnpt,
              {.label = "New Game", .icon = Icon::Restart, .textSize = 18});
    addButton(catalogue, pauseIdentitybtngfx, pauseIdentitybtnpt, menuTile("Players", Icon::People));
    addButton(catalogue, pauseHiscoresbtngfx, pauseHiscoresbtnpt, menuTile("High Scores", Icon::Trophy));
    addButton(catalogue, pauseCreditsbtngfx, pauseCreditsbtnpt, menuTile("Credits", Icon::Heart));
    addButton(catalogue, pauseHomebtngfx, pauseHomebtnpt, menuTile("Home", Icon::Home));
    // The off look goes first and the on look second; swapping them would show the wrong state.
    addToggle(catalogue, pauseSoundbtngfx, pauseSoundbtnpt,
              menuTile("Sound Off", Icon::SoundOff, ButtonStyle::Quiet), menuTile("Sound On", Icon::SoundOn));
}

}  // namespace glyphspin::artgen
