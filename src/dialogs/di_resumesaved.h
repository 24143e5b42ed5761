#pragma once

#include "dialogs/largeDialog.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// Lists what a saved game holds, and offers to resume it or to begin a new one. Its kind is "resumesaved"
/// in the board game and "resumepuzzle" in the one-player modes.
class ResumeDialog : public LargeDialog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void clickedRestoreSavedFromDialogue() = 0;
        virtual void clickedBeginNewFromResumeSaveDialogue() = 0;
    };

    ResumeDialog(App& app, Listener& screen, const std::vector<std::string>& lines, GameMode playMode);

private:
    void addDescription(const std::vector<std::string>& lines);
};

}  // namespace glyphspin
