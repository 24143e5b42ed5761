#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dialogs/largeDialog.h"

namespace glyphspin {

class TextField;
class WebView;
class WrappedText;
struct EditEvent;

/// Looks a word up in the online dictionary. When its first page cannot be reached, it becomes a check
/// against the game's own word lists for as long as it stays open.
class DictionaryDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void clickedPauseResumeButton() = 0;
        virtual bool checkInDictionary(std::string_view word) const = 0;
    };

    DictionaryDialog(App& app, Listener& screen, std::string lookupWord);

private:
    void addTextEntryField();
    void edited(const EditEvent& event);
    void testForWeb();
    void openPage(const std::string& word, std::function<void(bool)> onLoad = {});
    void clickedLookupNewWord();
    std::string checkOffline(const std::string& word);
    void updateInfoText(std::string_view text);
    void clickedClose();

    Listener& screen_;
    std::string lookupWord_;
    bool useLocalDictionary_ = false;
    WrappedText* infoField_ = nullptr;
    Ref<TextField> dictEntryField_;
    Ref<WebView> page_;
    Task frameCount_;
};

}  // namespace glyphspin
