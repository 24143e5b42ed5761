#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/letterBoardBase.h"
#include "controls/dialogue_timed.h"
#include "controls/wordsMadePanel.h"
#include "dialogs/di_dictionary.h"
#include "dialogs/di_facebook.h"
#include "dialogs/di_help.h"
#include "dialogs/di_pause.h"
#include "dialogs/di_resumesaved.h"
#include "dialogs/endPanel.h"
#include "platform/sceneManager.h"
#include "state/prefMgr.h"

namespace glyphspin {

class WordDisplay;

/// Instructions that cover the board the first time something is played.
struct FirstTimeOverlay {
    pref::Flag seen;
    std::string picture;
    Box box;
};

/// What the five game screens share: the way from loading through the overlay and the resume offer to the
/// deal, the hosting of buttons, banners and dialogs, and the way out.
///
/// From back to front a screen holds `boardLayer`, the background, the word strip, what `build` adds, the
/// black bars, and then overlays, banners and dialogs as they come.
class GameScreen : public Scene,
                   public BoardHost,
                   public HelpDialog::Listener,
                   public PauseDialog::Listener,
                   public DictionaryDialog::Listener,
                   public FacebookDialog::Listener,
                   public ResumeDialog::Listener,
                   public EndPanel::Listener,
                   public WordsMadePanel::Listener {
public:
    void enter() final;
    void clean() override;

    GameMode playMode() const { return playMode_; }
    GameSubtype subtype() const { return subtype_; }
    /// From the end of a game until the next begins.
    bool isGameEnd() const { return isGameEnd_; }

    virtual void toggleMainGameButtons(bool on);
    void toggleGameAndButtons(bool on);
    void toggleGameOverDialogueButtons(bool on) override;

    /// Adds the words-made panel, which from then on follows the game. Nothing in the game calls this.
    WordsMadePanel& createWordsMadePanel();
    /// Unlike the toggles above, these two leave the words-made panel as it is.
    void toggleGameAndButtonsIfNotGameEnd(bool on) final;
    void possiblyToggleGameEndDialogueButtons(bool on) final;

    void killTimedDialoguesShowing() override;
    void newLettersForWordDisplay(std::string_view letters) override;
    void wipeLettersInWordDisplay() override;
    void mustTouchLastDialogue() override;
    void notSameWordDialogue() override;

    void clickedPauseResumeButton() override;
    void clickedHomeFromGameEndDialogue() override;
    void clickedBeginNewFromResumeSaveDialogue() override;
    bool checkInDictionary(std::string_view word) const override;
    void showFacebookScreen() override;
    /// Nothing when no word was made, or the mode posts none.
    std::optional<PostedPicture> buildGraphicForFacebook() override { return std::nullopt; }

protected:
    /// Plays the mode and collection of `GBL`. `wordStrip` is the place of the traced-word strip.
    GameScreen(App& app, Box wordStrip);

    // What each screen supplies. `enter` calls the first four in this order.

    /// Reads the files that the screen is built on. A failure calls `showLoadFailureAlert`, and nothing is
    /// built.
    [[nodiscard]] virtual bool loadGame() = 0;
    virtual void build() = 0;
    virtual FirstTimeOverlay firstTimeOverlay() const = 0;
    /// There is no saved game to resume, or the player does not want it.
    virtual void beginNewGame() = 0;
    virtual LetterBoardBase& board() const = 0;
    /// The pause menu, the help pages or the dictionary has opened; and then it has closed again.
    virtual void playPaused() {}
    virtual void playResumed() {}
    /// The top-left corner at which banners rest.
    virtual Point returnTimedDialogueXY() const = 0;
    virtual Point wordsMadePlace() const;
    /// Lists the game so far in the emptied panel.
    virtual void fillWordsMade(WordsMadePanel& /*panel*/) const {}

    // What they are built from.

    App& app() const { return app_; }
    DialogHost& dialogs() { return dialogs_; }
    WordDisplay& wordDisplay() const { return wordDisplay_; }
    /// None unless it was created.
    WordsMadePanel* wordsMade() const { return wordsMade_; }
    /// Lies behind the background, which has a clear window for the board.
    Group& boardLayer() const { return boardLayer_; }
    void setBackground(std::string_view picture, std::string_view tallPicture);
    /// One of the buttons that `toggleMainGameButtons` switches.
    Button& addMainButton(std::string_view id, std::string_view baseName, Box box, Action onRelease);

    template <class T>
    T forScreen(T normal, T tall) const {
        return isTall() ? tall : normal;
    }
    bool isTall() const;

    // What they do.

    /// Deals the board's cards. When they have landed, board and buttons come on and `onDealt` is called.
    void deal(Action onDealt);
    /// Unless the overlay was seen before, deals under it and waits for a tap. Then it calls `next`.
    void showFirstTimeOverlayIfNeeded(const FirstTimeOverlay& overlay, Action next);

    /// A banner in the colour of the player on turn.
    void showBanner(const BannerMessage& message);
    /// The banner for letters that are no word. Up to `longestShownBothWays`, it names both readings.
    void showNotAWord(const std::string& word, std::size_t longestShownBothWays, Millis holdTime);
    void playerClickedClear();

    void showPauseDialogue();
    void showHelpScreen();
    void showDictionaryDialogue();

    /// The game is over: board and buttons go off and the banners leave. What the end adds to the stores,
    /// such as a high score, is written first, and the saved game is wiped only when that was `recorded`:
    /// neither a stop between the two writes nor a failed one loses both the game and its score.
    void endGame(bool recorded);
    /// Lets the words be looked through over the end panel, which has just opened.
    void offerWordsMadeAtGameEnd();
    /// The next game is about to be dealt: counts it and empties the strip.
    void prepareNextGame();
    void logBeginning();
    void wipeSavedGame();
    /// For the record that ends the game: the saved game's mark, by which the next launch tells that a stop
    /// before `wipeSavedGame` left a game that is already recorded.
    std::string savedGameMark() const;

    /// These players have a saved game, which `enter` will offer to resume.
    bool hasResumableGame() const;
    /// Hides the screen, tells the player and returns to the landing screen. Only the first call acts.
    void showLoadFailureAlert(std::string_view text = boardFileFailure);
    /// Like the load failure, for a saved game that its puzzle, read as it is now, no longer holds: that game
    /// can never go on, so the player's OK lets the save go and the next visit begins anew.
    void showChangedPuzzleAlert(std::string_view title = "PUZZLE CHANGED",
                                std::string_view text = puzzleChanged);
    void instantRemoveAllDialogues();
    /// Leaves for the landing screen.
    virtual void clickedHomeFromGameScreen();

    static constexpr std::string_view boardFileFailure =
        "WE'RE SORRY!\n\nTHERE WAS AN ERROR LOADING\nTHE BOARD XML FILE.\nTHE GAME CANNOT CONTINUE.";
    static constexpr std::string_view puzzleChanged =
        "WE'RE SORRY!\n\nTHIS PUZZLE HAS CHANGED\nSINCE YOUR GAME WAS SAVED.\nTHAT GAME CANNOT CONTINUE.";
    static constexpr std::string_view boardChanged =
        "WE'RE SORRY!\n\nTHE BOARD HAS CHANGED\nSINCE YOUR GAME WAS SAVED.\nTHAT GAME CANNOT CONTINUE.";

private:
    /// The cards are being dealt under the overlay that opens the scene.
    virtual void openingOverlayShown() {}
    /// Is told just before the resume prompt opens.
    virtual void offeringResume() {}
    /// Opens the resume prompt if these players have a saved game.
    [[nodiscard]] bool checkForResumableGame();
    void leaveWithAlert(std::string_view title, std::string_view text, bool letGoOfSave);
    void pauseUnderDialog();
    void refillWordsMade();
    void toggleWordsMade(bool on);

    App& app_;
    GameMode playMode_;
    GameSubtype subtype_;
    bool isGameEnd_ = false;
    DialogHost dialogs_{*this};
    Group& boardLayer_;
    Group& backgroundLayer_;
    WordDisplay& wordDisplay_;
    WordsMadePanel* wordsMade_ = nullptr;
};

}  // namespace glyphspin
