/*
 * Builds the panels that close a round and a whole game of Finder from the same layout. The round
 * panel has a single way on, while the last one has the usual end buttons and, for the mini
 * subtype, a sponsor's panel in a group of its own.
 */
#include "dialogs/di_endroundfinder.h"

#include "dialogs/outsideLink.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialogueGameOver.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

constexpr float sponsorDrop = 800;
constexpr Millis sponsorDropTime = 1100;

}  // namespace

FinderRoundPanel::FinderRoundPanel(App& app, Listener& screen, const EndTexts& texts)
    : EndPanel(app, fi_gameover, texts) {
    addExitButton("continueBtn", fi_gameoverContinuebtngfx, inRow(fi_gameoverContinuebtnpt), [this, &screen] {
        // Stops a second tap from continuing twice.
        toggleButtons(false);
        screen.clickedContinueFromRoundEnd();
    });
}

FinderEndPanel::FinderEndPanel(App& app, Listener& screen, const EndTexts& texts, GameSubtype subtype)
    : EndPanel(app, fi_gameover, texts) {
    addGameEndButtons(screen);
    if (subtype == GameSubtype::Mini) addSponsorPanel();
}

void FinderEndPanel::toggleButtons(bool on) {
    EndPanel::toggleButtons(on);
    // The group is absent outside the mini subtype and once a post has removed it.
    if (miniGroup_) setButtonsActive(*miniGroup_, on);
}

void FinderEndPanel::addSponsorPanel() {
    app().logEvent("ViewSponsorScreen");
    miniGroup_ = dialogue().add<Group>();
    miniGroup_->add<Picture>(fi_gameoverminibkggfx, fi_gameoverminibkgpt);
    miniGroup_->add<Button>(app(), "miniActionBtn", fi_gameoverminiActionbtngfx, fi_gameoverminiActionbtnpt,
                            [this] { offerSponsorPage(app(), *this); });
    // Starts 800 above its place and drops to it in 1100 ms.
    miniGroup_->setY(-sponsorDrop);
    miniGroup_->tween({.time = sponsorDropTime, .y = 0});
}

}  // namespace glyphspin
