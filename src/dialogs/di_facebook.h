#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogs/largeDialog.h"
#include "dialogs/postedPicture.h"
#include "platform/web/socialNetwork.h"

namespace glyphspin {

class TextField;
struct EditEvent;

/// Posts a picture of a word from the finished game, with a comment that the player may edit.
class FacebookDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// None when no word was made.
        virtual std::optional<PostedPicture> buildGraphicForFacebook() = 0;
        virtual void toggleGameOverDialogueButtons(bool on) = 0;
    };

    FacebookDialog(App& app, Listener& screen);

private:
    void retrieveGraphic();
    void createInstructionText(std::string_view instruction);
    void createTextEntryField();
    void edited(const EditEvent& event);
    void placeGraphic();
    void centreGraphicOn(Point centre);
    void saveGraphicToDocsDirectory();
    void resizeGraphicForAvailableSpace();
    void upDateInfoText(std::string_view text);

    void postGraphicAndMessageToFacebook();
    void upload();
    void uploadFailed(const HttpResponse& response);
    void clickedClose();

    Listener& screen_;
    SocialNetwork network_;
    std::string displayword_;
    std::string editstr_;
    /// Hides a large picture until it has been fitted, since it would cover the dialog.
    Group* graphicHolder_ = nullptr;
    Group* fbgraphic_ = nullptr;
    /// Until then the file may hold the picture of an earlier game.
    bool graphicSaved_ = false;
    Ref<Group> instructtxt_;
    Ref<TextField> entryField_;
};

}  // namespace glyphspin
