#pragma once

#include <vector>

#include "controls/wordColumn.h"
#include "state/gameTypes.h"

namespace glyphspin {

class Button;

/// A panel that slides up from the foot of a game screen and lists the words made: a column for each seat of
/// the board game, or the player's and the author's in a Challenge. Holding a word blinks it on the board.
/// Other modes get no columns.
class WordsMadePanel : public Group {
public:
    enum class Whose { Player, Quarle };

    class Listener {
    public:
        virtual ~Listener() = default;

        /// These two are told as the button sends the panel up (off) and down (on).
        virtual void toggleGameAndButtonsIfNotGameEnd(bool on) = 0;
        virtual void possiblyToggleGameEndDialogueButtons(bool on) = 0;

        virtual void beginAnimateChipsTheseSquares(Whose /*whose*/, const Squares& /*squares*/) {}
        virtual void stopAnimateChipsTheseSquares() {}
    };

    /// `rest` is its top-left corner while it is down.
    WordsMadePanel(App& app, Listener& screen, GameMode mode, Point rest);

    /// In a Challenge these two fill the first column, whoever the player is.
    void addWordToMadeList(PlayerId player, ListedWord word);
    void restoreSavedPlayerWordList(PlayerId player, std::vector<ListedWord> words);
    /// Masked, every letter shows as an X.
    void fillQuarleTextField(std::vector<ListedWord> words, bool masked);
    void resetWordsMadeForNewGame();
    void refreshPlayerNames();

    /// Switched off, it slides down without a word to the screen.
    void setActive(bool active);

private:
    void addColumns(std::size_t count);
    WordColumn& columnOf(PlayerId player) const;
    void clickedPanelButton();
    void slideUp();
    void slideDown();

    App& app_;
    Listener& screen_;
    GameMode mode_;
    float restY_;
    /// All but the button.
    Group& sheet_;
    Button& panelBtn_;
    std::vector<WordColumn*> columns_;
    /// Changes only when a slide is complete.
    bool panelShowing_ = false;
    Task slide_;
};

}  // namespace glyphspin
