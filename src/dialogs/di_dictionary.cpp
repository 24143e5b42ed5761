/*
 * Shows a page of the online dictionary over a text that can be read whenever no page covers it.
 * The entry field and the first page come a few frames after the dialog is made, and the outcome
 * of that first page sets how later lookups work: by opening a page, or by asking the screen
 * whether the word is known. Every lookup removes the previous page before it shows its own
 * result.
 */
#include "dialogs/di_dictionary.h"

#include "platform/label.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/textField.h"
#include "platform/web/webView.h"
#include "state/app.h"
#include "state/constants/dialogueDictionary.h"
#include "state/textUtils.h"
#include "state/wrappedText.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

/// The entry field and the first page come on this frame of the dialog's life.
constexpr int triggerFrame = 3;

// Stands in the text area from the start until the first page has loaded or failed.
constexpr std::string_view checkingText =
    "Just a second please.\nThe game is checking whether an internet connection with Halbrook-Denning can be "
    "created.";
constexpr std::string_view offlineNotice =
    "Presently, this device is not able to access the Internet.\n   \nBut you may still test whether a word "
    "is in the game's internal Halbrook-Denning dictionary.\n   \nType your word at the right and then tap "
    "the LOOK UP button.";
constexpr std::string_view offlineHeader =
    "Your device is not, at present, able to access the Internet.\n   \nThis is a simple check of whether a "
    "word is in the game's internal Halbrook-Denning Dictionary (no definitions).\n  \n  \n";
constexpr std::string_view emptyWordText =
    "Sorry, you may not look up an empty string.\n  \nPlease type a word.";

}  // namespace

DictionaryDialog::DictionaryDialog(App& app, Listener& screen, std::string lookupWord)
    : LargeDialog(app, "dictionary", {.overlay = true, .soundIn = Sound::swish1, .soundOut = Sound::swish1}),
      screen_(screen),
      lookupWord_(std::move(lookupWord)) {
    dialogue().add<Picture>(dictionarybkggfx, dictionarybkgpt);
    auto& info = dialogue().add<Group>();
    // Cuts the text off at the edges of the rectangle that the web page also fills.
    info.setClip(dictionarywebrect);
    infoField_ = &info.add<WrappedText>(
        checkingText,
        TextStyle{app.Constants.Frutiger67BC, dictionaryinfotxt.fontsize, dictionaryinfotxt.textcolor},
        dictionaryinfotxt.box.width, dictionaryinfotxt.box.centre());

    pulse(addButton("closeBtn", closebtngfx, dictionaryclosebtnpt, [this] { clickedClose(); }));
    addButton("lookupBtn", dictionarylookupbtngfx, dictionarylookupbtnpt, [this] { clickedLookupNewWord(); });

    // The counter lives inside the lambda, which is why it is mutable. Frames 1 and 2 only count,
    // and frame 3 does the work.
    frameCount_ = onFrame([this, frameCounter = 0]() mutable {
        if (++frameCounter < triggerFrame) return;
        // Without this the later frames would pass the test too, and each would add another field
        // and page.
        frameCount_.cancel();
        addTextEntryField();
        testForWeb();
    });
}

void DictionaryDialog::addTextEntryField() {
    dictEntryField_ = dialogue().add<TextField>(
        dictionaryentryrect,
        TextStyle{systemFontBold, dictionaryentrytxt.fontsize, dictionaryentrytxt.textcolor});
    dictEntryField_->setText(lookupWord_);
    dictEntryField_->onEdit([this](const EditEvent& event) { edited(event); });
}

void DictionaryDialog::edited(const EditEvent& event) {
    const SoundMgr& sounds = app().sounds;
    switch (event.phase) {
        case EditPhase::Began: return sounds.play(Sound::snaplock);
        case EditPhase::Editing:
            return sounds.play(event.newCharacters.empty() ? Sound::tock : Sound::tick_light);
        case EditPhase::Ended: return sounds.play(Sound::click);
        // Submitting only puts the keyboard away. The lookup itself waits for its button.
        case EditPhase::Submitted: platform().setKeyboardFocus(nullptr); return sounds.play(Sound::snaplock);
    }
}

void DictionaryDialog::testForWeb() {
    // Nothing sets the flag back, so one failure here keeps the dialog on the local check until it
    // closes. The failed page is removed so that the notice beneath can be read.
    openPage(stripSpacesAndPunctuation(lookupWord_), [this](bool loaded) {
        if (loaded) return page_->setVisible(true);
        useLocalDictionary_ = true;
        updateInfoText(offlineNotice);
        page_.remove();
    });
    // Until it has something to show, the text beneath says what is going on.
    page_->setVisible(false);
}

// Only the first page is given a callback. Later ones leave it empty, so they are visible from the
// start and their failure does not switch the dialog to the local check.
void DictionaryDialog::openPage(const std::string& word, std::function<void(bool)> onLoad) {
    page_ = dialogue().add<WebView>(dictionarywebrect, app().Constants.dictionarybaseurl + word,
                                    std::move(onLoad));
}

void DictionaryDialog::clickedLookupNewWord() {
    // The button is there from the beginning but the field only from the third frame, so an
    // earlier tap does nothing.
    if (!dictEntryField_) return;
    // Done before the word is examined, because the messages for an empty word and for the local
    // check appear beneath the page.
    page_.remove();
    const std::string word = stripSpacesAndPunctuation(dictEntryField_->text());
    // Shows the player the word that is really looked up: "cat!" becomes "cat". A word that needs
    // no change is not written back.
    if (word != dictEntryField_->text()) dictEntryField_->setText(word);
    if (word.empty()) app().sounds.play(Sound::badoboe);

    if (useLocalDictionary_) {
        // An empty word comes this way too when offline, and gets its message beneath the offline
        // header.
        updateInfoText(std::string(offlineHeader) + checkOffline(word));
    } else if (word.empty()) {
        updateInfoText(emptyWordText);
    } else {
        openPage(word);
    }
}

std::string DictionaryDialog::checkOffline(const std::string& word) {
    if (word.empty()) return std::string(emptyWordText);
    // The reversed word is mentioned only when the word itself is valid. If both are known, "star"
    // also reports "rats"; if "star" were unknown, "rats" would go unmentioned.
    const std::string reverse = reverseString(word);
    const bool forwards = screen_.checkInDictionary(word);
    const bool backwards = screen_.checkInDictionary(reverse);
    if (!forwards) {
        app().sounds.play(Sound::baddink);
        return "The word " + word + " is NOT in the dictionary.";
    }
    std::string verdict = "The word " + word + " is in the dictionary.";
    if (backwards) {
        verdict += " \n  \nIn addition, when you spell this word backwards, the word " + reverse +
                   " is also in the dictionary.";
    }
    return verdict;
}

void DictionaryDialog::updateInfoText(std::string_view text) {
    // The width limit belongs to the labels and not to the text as a whole, so it is applied again
    // after each change of text.
    infoField_->setText(text);
    // The player's word may be longer than a line.
    for (Label* line : infoField_->childrenOf<Label>()) line->setMaxWidth(dictionaryinfotxt.box.width);
}

void DictionaryDialog::clickedClose() {
    // A close within the first two frames would otherwise still let the field and the page be
    // added.
    frameCount_.cancel();
    page_.remove();
    close();
    screen_.clickedPauseResumeButton();
}

}  // namespace glyphspin
