#include "dialogs/di_credits.h"

#include "dialogs/outsideLink.h"
#include "platform/picture.h"
#include "state/constants/dialogueSubPanels.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

constexpr std::string_view note =
    "Note: The state of your game has been saved.\n"
    "Return to the game from the browser by tapping your device's BACK button.";

}  // namespace

CreditsDialog::CreditsDialog(App& app, SubPanelOpener& pauseMenu)
    : LargeDialog(app, "credits", {.soundIn = Sound::swish1, .soundOut = Sound::swish1}) {
    dialogue().add<Picture>(creditsbkggfx, creditsbkgpt);
    pulse(addExitButton("closeBtn", creditsclosebtngfx, creditsclosebtnpt,
                        [&pauseMenu] { pauseMenu.clickedCloseDialogueOnTop(); }));
    addButton("facebookBtn", creditsfacebookbtngfx, creditsfacebookbtnpt,
              [this, &app] { offerLink(facebookLink(app, note)); });
    addButton("glywebBtn", creditsglywebbtngfx, creditsglywebbtnpt,
              [this, &app] { offerLink(webSiteLink(app, note)); });
}

}  // namespace glyphspin
