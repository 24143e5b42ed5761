/*
 * Builds the two in-game questions from one shared prompt, which places a background and two exit
 * buttons. Each question only supplies its pictures and forwards the buttons to its listener.
 */
#include "dialogs/yesNoPrompt.h"

#include "platform/picture.h"
#include "state/constants/dialoguePrompts.h"

namespace glyphspin {

using namespace constants::dialogue;

YesNoPrompt::YesNoPrompt(App& app, std::string_view kind, std::string_view bkggfx, Action onOK,
                         Action onCancel)
    : LargeDialog(app, kind, {.entry = DialogStyle::Entry::FromRight}) {
    dialogue().add<Picture>(bkggfx, yesnobkgpt);
    addExitButton("okBtn", yesnoOKbtngfx, yesnoOKbtnpt, std::move(onOK));
    addExitButton("cancelBtn", yesnoCancelbtngfx, yesnoCancelbtnpt, std::move(onCancel));
}

// Both actions hold the screen by reference, so it has to outlive the prompt's buttons. The same
// goes for `ReturnPrompt`.
RestartPrompt::RestartPrompt(App& app, Listener& screen)
    : YesNoPrompt(
          app, "reset", resetgamebkggfx, [&screen] { screen.okToResetGame(); },
          [&screen] { screen.cancelResetGame(); }) {}

ReturnPrompt::ReturnPrompt(App& app, Listener& screen)
    : YesNoPrompt(
          app, "backtoland", backtolandbkggfx, [&screen] { screen.okToReturnToLanding(); },
          [&screen] { screen.cancelReturnToLanding(); }) {}

}  // namespace glyphspin
