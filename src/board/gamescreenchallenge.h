#pragma once

#include "board/bigBoardScreen.h"
#include "board/challengeStages.h"

namespace glyphspin {

class ChallengePanel;

/// One player joins left and right, and then top and bottom in a second colour, for a score that is set
/// against the puzzle's author's.
class ChallengeScreen final : public BigBoardScreen<SoloScreen> {
public:
    explicit ChallengeScreen(App& app);

    PlayerId whoIsCurrPlayer() const override { return stages_.returnCurrChallengePlayerID(); }
    void squareTakenDialogue() override;
    bool recordWordResults(const PlacedWord& made, const ChipGroups& chips) override;
    void displayAfterWordMessage(const std::string& word, PlayerId player) override;
    std::optional<PostedPicture> buildGraphicForFacebook() override;
    void clickedHomeFromGameEndDialogue() override;

private:
    bool adoptPuzzle(std::string_view text) override;
    std::string puzzleFailureText() const override;
    void build() override;
    FirstTimeOverlay firstTimeOverlay() const override;
    void dealPresentCards() override;
    void dealNextPuzzle() override;
    void dealSameGameAgain() override;
    bool restoreSavedGame() override;
    void fillWordsMade(WordsMadePanel& panel) const override;
    /// The board keeps the two colours that it was dealt with.
    void playerChanged() override {}

    ChallengeRecord& record() const;
    void layOutPuzzle();
    void showChallengeSavedWords();
    void showStageBanner();
    void triggerGameEndSequence();
    /// Shows on the panel who has won, and returns the sentence that says so.
    std::string compareWithQuarle(int total);

    ChallengeStages stages_;
    ChallengePanel* panel_ = nullptr;
    std::vector<ListedWord> quarleWords_;
    int quarleNumWords_ = 0;
    int quarleTotalPoints_ = 0;
};

}  // namespace glyphspin
