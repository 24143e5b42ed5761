#pragma once

#include "dialogs/largeDialog.h"
#include "dialogs/openers.h"

namespace glyphspin {

/// The five best games of Finder, Frenzy and Challenge, with a button that clears them all.
class HighScoresDialog : public LargeDialog {
public:
    HighScoresDialog(App& app, SubPanelOpener& pauseMenu);
    HighScoresDialog(App& app, LandingPanelOpener& landing);

private:
    HighScoresDialog(App& app, std::string_view kind, const DialogStyle& style);

    void addVersionLine();
    void displayHighScores();
    void clearHighScores();
    /// The buttons come only now.
    void entered() override;
    void exited() override;

    SubPanelOpener* pauseMenu_ = nullptr;
    LandingPanelOpener* landing_ = nullptr;
    Ref<Group> tables_;
};

}  // namespace glyphspin
