/*
 * Gets a picture and its word from the screen, shows them with a comment the player can edit, and
 * posts picture and comment to Facebook. The picture is first captured to a file at the size it
 * was built, and only afterwards fitted to the space on the display. Posting is a chain of
 * callbacks: login, then upload, then a report in the text area. A reply that arrives while the
 * dialog is leaving is dropped.
 */
#include "dialogs/di_facebook.h"

#include <fmt/core.h>

#include "platform/console.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "platform/textField.h"
#include "platform/utf8.h"
#include "state/app.h"
#include "state/constants/dialogueFacebook.h"
#include "state/textUtils.h"
#include "state/wrappedText.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

// The first delay runs from construction and the other two from the placing, so the captures come
// at about 500 and 700 ms and the fitting at 900. The second capture has to stay ahead of the
// fitting, or the file would hold the resized picture.
constexpr Millis placingDelay = 500;
constexpr Millis secondCaptureDelay = 200;
constexpr Millis fittingDelay = 400;

struct ModeTexts {
    std::string instruction;
    std::string comment;
};

// Finder's comment gives only the length of the word, so a word of 7 letters reads "the 7 letter
// weaving word". The others quote the word itself. The default serves the remaining modes, whose
// word is the winning one.
ModeTexts textsFor(GameMode mode, const std::string& word) {
    switch (mode) {
        case GameMode::Finder:
            return {
                "Post this graphic (above) of the final\nanswer to your Facebook page!",
                fmt::format("Do you see the {} letter weaving word that touches all 4 corners of the grid?",
                            word.size())};
        case GameMode::Frenzy:
            return {"Post this graphic (above) of your longest answer\nto your Facebook page.",
                    fmt::format("I discovered the word \"{}\" in a game of Glyphspin Frenzy. Can you see it?",
                                word)};
        case GameMode::Challenge:
            return {"Post this graphic (above) of your longest Challenge answer to your Facebook page.",
                    fmt::format("This was one of my best words (\"{}\") in my game of Glyphspin Challenge.",
                                word)};
        default:
            return {"Post this graphic (above) of the winning word to your Facebook page!",
                    fmt::format("I just won this game with the word \"{}\". . . .", word)};
    }
}

/// On a plate, because white words alone would be captured as an empty picture.
PostedPicture errorPicture(App& app) {
    auto picture = std::make_unique<Group>(app.platform);
    const auto& label =
        picture->add<Label>("ERROR - NO IMAGE - NO WORD MADE", TextStyle{app.Constants.Frutiger67BC, 14});
    // The negative inset makes the plate 10 larger than the label on each side. It needs the
    // label's bounds, so it is added second and then sent behind.
    picture->add<Rect>(label.bounds().inset(-10), constants::palette::navy).toBack();
    return {std::move(picture), "ERROR"};
}

}  // namespace

FacebookDialog::FacebookDialog(App& app, Listener& screen)
    : LargeDialog(app, "facebook", {.overlay = true, .soundIn = Sound::swish1, .soundOut = Sound::swish1}),
      screen_(screen),
      network_(*this, app.Constants.facebookbaseurl) {
    // Acts only while the comment is being edited: a touch that begins on the background puts the
    // keyboard away. At other times, and before the field exists, it returns false and leaves the
    // touch alone.
    dialogue().add<Picture>(facebookbkggfx, facebookbkgpt).onTouch([this](const Touch& touch) {
        if (!entryField_ || platform().keyboardFocus() != entryField_.get()) return false;
        if (touch.phase == TouchPhase::Began) platform().setKeyboardFocus(nullptr);
        return true;
    });
    // Has to come first, because it sets the word that the texts are made from.
    retrieveGraphic();
    const ModeTexts texts = textsFor(app.GBL.gamemode, displayword_);
    // Kept as a member because the entry field is created later, and because it is what gets
    // posted if there is no field yet.
    editstr_ = texts.comment;
    createInstructionText(texts.instruction + "\n(note: the graphic has been resized for this display)");

    pulse(addButton("closeBtn", closebtngfx, facebookclosebtnpt, [this] { clickedClose(); }));
    addButton("cancelBtn", facebookcancelbtngfx, facebookcancelbtnpt, [this] { clickedClose(); });
    addButton("postBtn", facebookpostbtngfx, facebookpostbtnpt,
              [this] { postGraphicAndMessageToFacebook(); });

    after(placingDelay, [this] {
        createTextEntryField();
        placeGraphic();
    });
}

void FacebookDialog::retrieveGraphic() {
    std::optional<PostedPicture> posted = screen_.buildGraphicForFacebook();
    // Covers both no result and a result without a picture, so the code below can count on having
    // one.
    if (!posted || !posted->picture) posted = errorPicture(app());
    displayword_ = posted->word;
    graphicHolder_ = &dialogue().add<Group>();
    // Hidden until placeGraphic has put it in position.
    graphicHolder_->setVisible(false);
    // The group takes over the picture, and fbgraphic_ merely points to it.
    fbgraphic_ = &graphicHolder_->insert(std::move(posted->picture));
}

void FacebookDialog::createInstructionText(std::string_view instruction) {
    const std::string_view font = app().Constants.Frutiger67BC;
    instructtxt_ = dialogue().add<WrappedText>(instruction, TextStyle{font, 12}, facebookinstructwidth,
                                               facebookinstructpt);
    dialogue().add<Label>("Add a Comment to Your Post:", TextStyle{font, 11, {255, 255, 0}, Align::Left},
                          facebookcommentwordpt);
    dialogue().add<Label>("POST THIS TO FACEBOOK", TextStyle{app().Constants.Frutiger87EBC, 16},
                          facebooktitlept);
}

void FacebookDialog::createTextEntryField() {
    entryField_ = dialogue().add<TextField>(facebookentryrect, TextStyle{systemFont, 12, black, Align::Left},
                                            TextField::Lines::Many);
    entryField_->setText(editstr_);
    entryField_->onEdit([this](const EditEvent& event) { edited(event); });
}

void FacebookDialog::edited(const EditEvent& event) {
    if (event.phase == EditPhase::Began) app().sounds.play(Sound::snaplock);
    if (event.phase == EditPhase::Editing)
        app().sounds.play(event.newCharacters.empty() ? Sound::tock : Sound::tick_light);
}

void FacebookDialog::placeGraphic() {
    const Size built = fbgraphic_->bounds().size();
    centreGraphicOn(facebookgraphicpt);
    // A picture that already fits is shown at once. A larger one stays hidden until it has been
    // resized, though it is captured all the same.
    graphicHolder_->setVisible(built.width <= facebookgraphicrect.width &&
                               built.height <= facebookgraphicrect.height);
    saveGraphicToDocsDirectory();
    after(secondCaptureDelay, [this] { saveGraphicToDocsDirectory(); });
    after(fittingDelay, [this] { resizeGraphicForAvailableSpace(); });
}

void FacebookDialog::centreGraphicOn(Point centre) {
    // Works from the bounds as they are now, so it must be called again after a change of scale.
    fbgraphic_->placeTopLeft(Box::around(centre, fbgraphic_->bounds().size()).topLeft());
}

void FacebookDialog::saveGraphicToDocsDirectory() {
    // The flag is only ever raised, so a failed second capture does not cancel a first that
    // worked.
    if (platform().captureJpeg(*fbgraphic_, facebookgraphicfile)) graphicSaved_ = true;
}

void FacebookDialog::resizeGraphicForAvailableSpace() {
    const bool isRetina = platform().device.contentScale < 0.75F;
    const Box built = fbgraphic_->bounds();
    // The smaller ratio makes both sides fit: a 400 by 300 picture in a 200 by 200 space gives 0.5
    // and 0.67, and at 0.5 it becomes 200 by 150.
    const float scale =
        std::min(facebookgraphicrect.width / built.width, facebookgraphicrect.height / built.height);
    // Shrinking is done on any display, enlarging only where contentScale is 0.75 or more. The
    // rounded width skips a change too small to matter: 200 wide at 1.004 is 200.8, which rounds
    // down to 200 again.
    if ((scale < 1 || !isRetina) && std::floor(built.width * scale) != built.width) {
        // Multiplied by the present scale, because the bounds were measured with that already
        // applied.
        fbgraphic_->setScale(fbgraphic_->scale() * scale);
        centreGraphicOn(facebookgraphicrect.centre());
    }
    graphicHolder_->setVisible(true);
}

void FacebookDialog::upDateInfoText(std::string_view text) {
    // The old text goes first, or the new one would be drawn over it. A fresh object is made
    // because the size differs from the 12 of the instruction.
    instructtxt_.remove();
    instructtxt_ = dialogue().add<WrappedText>(text, TextStyle{app().Constants.Frutiger67BC, 18},
                                               facebookinstructwidth, facebookinstructpt, 21.0F);
}

void FacebookDialog::postGraphicAndMessageToFacebook() {
    platform().setKeyboardFocus(nullptr);
    const std::string& appId = app().Constants.facebookAppID;
    if (appId.empty()) console("PROBLEM - NO FACEBOOK APP ID");
    network_.login(appId, [this](bool signedIn) {
        // The reply may come after the player has closed the dialog, and there is then nothing to
        // update or upload.
        if (leaving()) return;
        upDateInfoText(signedIn ? "FACEBOOK PHASE: You have been logged in."
                                : "FACEBOOK PHASE: Sorry. Your log in to Facebook failed. Please try again.");
        if (signedIn) upload();
    });
}

void FacebookDialog::upload() {
    // A last attempt if both timed captures failed or have not run yet. Without a file there is
    // nothing to send, and the failure is reported as if the post had failed.
    if (!graphicSaved_) saveGraphicToDocsDirectory();
    if (!graphicSaved_) return uploadFailed({.problem = "The picture could not be saved"});
    // The field appears only after the placing delay. Until then the suggested comment is posted.
    const std::string message = trimLeadTrailSpaces(entryField_ ? entryField_->text() : editstr_);
    network_.postPhoto(message, std::string(facebookgraphicfile), [this](const HttpResponse& response) {
        if (leaving()) return;
        if (!response.ok()) return uploadFailed(response);
        upDateInfoText("THIS GLYPHSPIN GRAPHIC HAS BEEN POSTED.");
    });
}

// The player sees one general message and the details go to the console. An answered request logs
// at most 1000 characters of its body, and an unanswered one logs the problem instead.
void FacebookDialog::uploadFailed(const HttpResponse& response) {
    constexpr std::size_t longestLogged = 1000;
    upDateInfoText("This Post failed. Please check your internet connection and try posting again.");
    console(fmt::format(
        "Post Failed Response\n\tstatus: {}\n\tresponse: {}", response.status,
        response.answered() ? utf8::firstCharacters(response.body, longestLogged) : response.problem));
}

void FacebookDialog::clickedClose() {
    platform().setKeyboardFocus(nullptr);
    close();
    // Hands control back to the game over dialog, whose buttons are switched on again here.
    screen_.toggleGameOverDialogueButtons(true);
}

}  // namespace glyphspin
