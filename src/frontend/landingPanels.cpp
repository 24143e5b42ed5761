/*
 * Builds two full-screen panels on a shared base, which picks the picture for the screen height,
 * adds the Home button and sets the slide and sounds. The board game panel adds two link buttons,
 * whose links go through confirmAndOpen. When a panel has gone, the base calls setBarsActive on
 * the landing screen, which switched its bars off before opening it.
 */
#include "frontend/landingPanels.h"

#include "controls/blackBoxes.h"
#include "dialogs/outsideLink.h"
#include "platform/picture.h"
#include "state/app.h"
#include "state/constants/dialogueLanding.h"
#include "state/constants/landing.h"
#include "state/constants/screen.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;
using namespace constants::landing;

constexpr std::string_view wayBack = "Return to the game by tapping your device's BACK button.";

}  // namespace

LandingPanel::LandingPanel(App& app, std::string_view kind, LandingPanelOpener& landing, std::string_view gfx,
                           std::string_view tallGfx)
    : LargeDialog(
          app, kind,
          {.entry = DialogStyle::Entry::FromBelow, .soundIn = Sound::swish4, .soundOut = Sound::swish1}),
      landing_(landing) {
    const bool tall = app.Constants.isIPhone5;
    dialogue().add<Picture>(tall ? tallGfx : gfx, tall ? constants::bgpoint_ip5 : constants::bgpoint);
    addExitButton("homeBtn", homebtngfx, lowered(homebtnpoint));
    addTopBottomBlackBoxes(*this, tall);
}

// Moves a place down by iPhone5AddY and leaves x alone, so the constants can hold one set of
// places for both screen heights.
Box LandingPanel::lowered(Box place) const {
    return place.moved({0, app().Constants.iPhone5AddY});
}

AuthorPanel::AuthorPanel(App& app, LandingPanelOpener& landing)
    : LandingPanel(app, "qvmscreen", landing, meetquarlegfx, meetquarlegfx_ip5) {}

BoardGamePanel::BoardGamePanel(App& app, LandingPanelOpener& landing)
    : LandingPanel(app, "boardgamescreen", landing, boardgamebkggfx, boardgamebkggfx_ip5) {
    addButton("glywebBtn", boardgamebtngfx, lowered(boardgamebtnpt), [this, &app] {
        const std::string note = "This site has all the latest Glyphspin news. " + std::string(wayBack);
        // The callback learns whether the page was opened, so no swish is played if it was not.
        confirmAndOpen(*this, webSiteLink(app, note), [&app](bool opened) {
            if (opened) app.sounds.play(Sound::swish1);
        });
    });
    addButton("facebookBtn", boardgamefbbtngfx, lowered(boardgamefbbtnpt),
              [this, &app] { confirmAndOpen(*this, facebookLink(app, wayBack)); });
}

}  // namespace glyphspin
