/*
 * Registers the help dialog, its close button, the page mask and the lesson pages of five games.
 */
#include "artgen/lessons/help.h"

#include "state/constants/dialogue.h"
#include "state/teachingPictures.h"

namespace glyphspin::artgen {

using namespace constants::dialogue;

void addHelpPictures(Catalogue& catalogue) {
    addDialog(catalogue, helpbkggfx, helpbkgpt, "How to Play");
    addButton(catalogue, creditsclosebtngfx, creditsclosebtnpt, {.label = "Close", .icon = Icon::Close});
    addPageMask(catalogue, helppositions);
    // Each game's pages share one size and text height, taken from the dialog's layout, so they
    // all fit the same mask. The board game lessons are filed under Mp2 alone.
    const auto addPages = [&](GameMode mode, const std::vector<Lesson>& lessons) {
        addLessonPages(catalogue, helppositions.page.size(), helpTextHeight, helpPictures(mode), lessons);
    };
    addPages(GameMode::Mp2, boardGameLessons());
    addPages(GameMode::Challenge, challengeLessons());
    addPages(GameMode::Finder, finderLessons());
    addPages(GameMode::Frenzy, frenzyLessons());
    addPages(GameMode::Wsf, wsfLessons());
}

}  // namespace glyphspin::artgen
