#pragma once

#include <optional>

#include "board/soloScreen.h"
#include "controls/pfx_presets.h"
#include "dialogs/di_endroundfinder.h"
#include "finder/answerSlots.h"
#include "finder/finderTimer.h"
#include "finder/letterBoardFinder.h"

namespace glyphspin {

class AnswerPages;
class FinderLayout;

/// One player finds the answers to a puzzle's clues, in three rounds and against a falling multiplier.
class FinderScreen : public SoloScreen,
                     public FinderBoardHost,
                     public FinderTimer::Listener,
                     public FinderRoundPanel::Listener {
public:
    explicit FinderScreen(App& app);

    void toggleMainGameButtons(bool on) override;
    std::optional<PostedPicture> buildGraphicForFacebook() override;

    void notSameWordDialogue() override;
    void answerTooLongDialogue(int longest) override;
    void alreadyAnsweredDialogue(const std::string& traced) override;
    void notTouchEndsDialogue(std::string_view message, std::string_view title) override;
    void thisClueAnswered(const PlacedWord& made) override;

    void redTimeExpireSFX(Point middle) override;
    void broadCastBonusChange(int multiplier) override;

    void clickedContinueFromRoundEnd() override;
    /// Has no sound but that of the new round.
    void newPuzzleClickedFromPause() override;

    /// A layer for particle bursts, with both presets. Play makes none: it uses the picture bursts.
    struct Effects {
        ParticleEngine& sfxLayer;
        BurstPreset redXLibrary{sfxLayer, pfx_redx};
        BurstPreset greenStarLibrary{sfxLayer, pfx_greenstars};
    };
    Effects initializeSFX() { return {add<ParticleEngine>()}; }

private:
    bool adoptPuzzle(std::string_view text) override;
    void build() override;
    FirstTimeOverlay firstTimeOverlay() const override;
    LetterBoardBase& board() const override { return *board_; }
    Point returnTimedDialogueXY() const override;
    void dealPresentCards() override;
    void dealNextPuzzle() override;
    bool restoreSavedGame() override;
    void playPaused() override;
    void playResumed() override;
    void clickedHomeFromGameScreen() override;

    FinderRound round() const { return slots_->round(); }
    FinderLayout layout() const;
    void addFinderButtons();
    /// Puts the round's board, panels and texts in place of the last round's.
    void layOutRound(AnswerSlots slots);
    void wipeOldRoundBeginNew(AnswerSlots slots);
    void beginGameAfterDeal();

    void clickedHintButton();
    void giveHint(int number);
    void triggerRoundEndSequence();
    void endFinderGame(const EndTexts& texts);
    void saveGameInProgress();
    void clickedCloseButton();
    void showNoSaveAlert();

    FinderPuzzle puzzle_;
    /// Those of the round in play, from `build` on.
    std::optional<AnswerSlots> slots_;
    FinderTimer* timer_ = nullptr;
    Button* clearBtn_ = nullptr;
    Button* hintBtn_ = nullptr;
    /// Holds the pages, the logo and the texts, which are made anew for every round.
    Group* roundLayer_ = nullptr;
    AnswerPages* pages_ = nullptr;
    LetterBoardFinder* board_ = nullptr;
};

}  // namespace glyphspin
