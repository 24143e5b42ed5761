/*
 * Gives the dialog tests one fixture that is both the game and the listener of the dialogs. A test
 * opens a dialog, presses its buttons by id and compares heard, where each listener call leaves
 * one entry in the order of the calls.
 */
#pragma once

#include <gmock/gmock.h>

#include "dialogs/di_chooseminutes.h"
#include "dialogs/di_endroundfinder.h"
#include "dialogs/di_pause.h"
#include "dialogs/di_resumesaved.h"
#include "dialogs/di_timeexpired.h"
#include "state/app.h"
#include "support/harness.h"

namespace glyphspin::test {

using Words = std::vector<std::string>;

/// A bare screen that opens dialogs and notes what they tell it.
class Opener : public AppHarness,
               public PauseDialog::Listener,
               public MinutesDialog::Listener,
               public TimeExpiredDialog::Listener,
               public ResumeDialog::Listener,
               public EndPanel::Listener,
               public FinderRoundPanel::Listener {
public:
    using AppHarness::AppHarness;
    // Runs while the harness still works, so each test that uses this class also fails on problems
    // noted along the way, without asking for them itself.
    ~Opener() override { EXPECT_THAT(peek().problems, testing::IsEmpty()); }

    /// Returns when the dialog is at rest.
    template <class Dialog, class... Args>
    Dialog& open(Args&&... args) {
        // The app goes in front of the given arguments. The host keeps the dialog, so the returned
        // reference holds only as long as the dialog does.
        auto& dialog = host.open<Dialog>(app(), std::forward<Args>(args)...);
        wait(350);
        // Throws away the sounds of the entrance, so the next call returns just what the test
        // itself caused.
        sounds();
        return dialog;
    }

    // Leaves out buttons that are on the screen but switched off.
    Words activeButtons() {
        Words ids;
        for (const auto& shown : peek().buttons) {
            if (shown.active) ids.push_back(shown.id);
        }
        return ids;
    }

    DialogHost host{screen()};
    Words heard;

private:
    // Private here, yet the dialogs reach these through the public listener interfaces.
    void clickedPauseResumeButton() override { heard.emplace_back("resume"); }
    void clickedHomeFromGameEndDialogue() override { heard.emplace_back("home"); }
    void refreshPlayerNamesAndIcons() override { heard.emplace_back("refresh"); }
    void newPuzzleClickedFromPause() override { heard.emplace_back("new puzzle"); }
    void clickedNewGameFromPauseScreen() override { heard.emplace_back("new game"); }
    void clickedChangeTimeFromTimeChooser(int minutes) override { heard.push_back(std::to_string(minutes)); }
    void clickedBeginTimedGameFromChooser() override { heard.emplace_back("begin timed"); }
    void clickedContinueAfterTimeExpire() override { heard.emplace_back("play on"); }
    void clickedRestoreSavedFromDialogue() override { heard.emplace_back("restore"); }
    void clickedBeginNewFromResumeSaveDialogue() override { heard.emplace_back("begin new"); }
    void clickedNewGameFromGameEnd() override { heard.emplace_back("again"); }
    void showFacebookScreen() override { heard.emplace_back("post"); }
    void clickedContinueFromRoundEnd() override { heard.emplace_back("next round"); }
};

}  // namespace glyphspin::test
