/*
 * Gives the shared Frenzy screen a board for straight drags, together with its own parser, sounds
 * and hold times. The board hands in a word when the finger lifts, so the only button added is
 * Hint.
 */
#include "frenzy/gamescreenwsf.h"

#include "frenzy/frenzyPictures.h"
#include "frenzy/letterBoardWSF.h"
#include "frenzy/xml_wsf.h"
#include "platform/picture.h"

namespace glyphspin {
namespace {

constexpr FrenzyVariant wordSkelby{.parse = parseSkelbyFrenzyXML,
                                   .wordSound = updinksSound,
                                   .seenOverlay = pref::seenWSFOverlay,
                                   .overlaygfx = constants::wsf::ftoverlaygfx,
                                   .unwantedHold = 6000,
                                   .tooShortHold = 4000,
                                   .hintHold = 30000};

}  // namespace

WSFScreen::WSFScreen(App& app) : FrenzyScreenBase(app, wordSkelby) {}

LetterBoardBase& WSFScreen::addBoard(Group& holder) {
    return holder.add<LetterBoardWSF>(app(), *this, *this, layout().letterspacing);
}

void WSFScreen::addPlayButtons() {
    addMainButton("hintBtn", forLayout(constants::frenzy::hintbtngfx, layout()), layout().hintbtnpoint,
                  [this] { clickedHintButton(); });
    // A picture of the directions takes the place that the layout names for Clear and Enter. The
    // file ending is added here, after the layout has chosen the name.
    add<Picture>(forLayout(constants::wsf::directionsbase, layout()) + ".png", layout().clearAndEnter());
}

}  // namespace glyphspin
