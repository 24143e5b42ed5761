/*
 * Shows the best scores of three game modes in a panel that either the pause menu or the landing
 * opens. The two public constructors differ in kind and style and in the opener they remember,
 * while the private one builds the version line and the tables. The buttons are added when the
 * entry has ended. The openers hear at different moments: the pause menu when the close button is
 * released, the landing when the exit has ended.
 */
#include "dialogs/di_highscores.h"

#include "dialogs/dialogText.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "state/constants/dialogueSubPanels.h"
#include "state/highScoreTable.h"
#include "state/textUtils.h"

namespace glyphspin {

using namespace constants::dialogue;

HighScoresDialog::HighScoresDialog(App& app, SubPanelOpener& pauseMenu)
    : HighScoresDialog(app, "hiscores", {.soundIn = Sound::swish1, .soundOut = Sound::swish1}) {
    // Set after the shared constructor has run, so the pointer is still null while the content is
    // built.
    pauseMenu_ = &pauseMenu;
}

HighScoresDialog::HighScoresDialog(App& app, LandingPanelOpener& landing)
    : HighScoresDialog(app, "hiscorescreen",
                       {.overlay = true, .soundIn = Sound::swish4, .soundOut = Sound::swish1}) {
    landing_ = &landing;
}

HighScoresDialog::HighScoresDialog(App& app, std::string_view kind, const DialogStyle& style)
    : LargeDialog(app, kind, style) {
    dialogue().add<Picture>(hiscorebkggfx, hiscorebkgpt);
    addVersionLine();
    displayHighScores();
}

void HighScoresDialog::addVersionLine() {
    const Device& device = platform().device;
    const std::string text =
        join({"VERSION: " + app().Constants.releaseversion, "BUILT WITH: " + device.build,
              "ARCH: " + device.architecture, "OSVERSION: " + device.osVersion},
             std::string(10, ' '));
    // A copy is shifted, so that the constant place stays as it is for the next opening.
    TextPlace place = versiontext;
    place.box.y += app().Constants.iPhone5AddY;
    dialogue().add<Rect>(place.box, constants::palette::night);
    addLine(dialogue(), text, app().Constants.Frutiger67BC, place);
}

void HighScoresDialog::displayHighScores() {
    constexpr std::size_t rows = 5;
    const HighScoreMgr scores(platform().documents);
    const std::string_view font = app().Constants.Frutiger67BC;
    // The call from the constructor finds no tables yet. After a wipe the old ones must go, or the
    // new ones would be drawn over them.
    tables_.remove();
    tables_ = dialogue().add<Group>();
    tables_->add<HighScoreTable>(scores, GameMode::Finder, rows, font, hstextpositions.finder);
    tables_->add<HighScoreTable>(scores, GameMode::Frenzy, rows, font, hstextpositions.frenzy);
    tables_->add<HighScoreTable>(scores, GameMode::Challenge, rows, font, hstextpositions.challenge);
}

void HighScoresDialog::clearHighScores() {
    app().sounds.play(Sound::clearword);
    HighScoreMgr(platform().documents).wipeAllHighScores();
    displayHighScores();
}

void HighScoresDialog::entered() {
    pulse(addExitButton("closeBtn", closebtngfx, hiscoreclosebtnpt, [this] {
        if (pauseMenu_) pauseMenu_->clickedCloseDialogueOnTop();
    }));
    addButton("clearscoresBtn", hiscoreclearscorebtngfx, hiscoreclearscorebtnpt,
              [this] { clearHighScores(); });
}

void HighScoresDialog::exited() {
    if (landing_) landing_->setBarsActive();
}

}  // namespace glyphspin
