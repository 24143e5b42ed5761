#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/letterGrid.h"
#include "platform/displayObject.h"
#include "state/constants/letterboard.h"
#include "state/gameRecords.h"

namespace glyphspin {

class App;
class LetterCard;
class LetterSquare;

/// What every board asks of its screen. A board that needs more declares a second interface beside it.
class BoardHost {
public:
    virtual void killTimedDialoguesShowing() = 0;
    virtual void newLettersForWordDisplay(std::string_view letters) = 0;
    virtual void wipeLettersInWordDisplay() = 0;
    virtual void mustTouchLastDialogue() = 0;
    virtual void notSameWordDialogue() = 0;

protected:
    ~BoardHost() = default;
};

struct BoardLayout {
    Grid grid;
    /// The letters on one card.
    Grid cardGrid;
    /// The side of a square.
    float spacing = 0;
    constants::letterboard::CardDealInfo dealInfo;
};

/// What all the boards have in common: cards that show the letters and are dealt in, and above them the
/// squares, which carry chips and hint shades. The origin is the top-left corner of the first square.
class LetterBoardBase : public Group {
public:
    const BoardLayout& layout() const { return layout_; }
    const LetterGrid& letters() const { return letters_; }

    /// A board is off until its screen switches it on. Switching it off ends the touch under way.
    void setActive(bool active);
    bool active() const { return active_; }
    /// Whether a touch would be heard just now.
    virtual bool listening() const { return active_; }

    /// Takes other letters, on new cards that wait for the deal. The cards are made of letter tiles, unless
    /// a picture is named for each.
    void makeNewCardSet(LetterGrid letters, const std::vector<std::string>& cardPictures = {});
    /// Switches the board off and flies the cards in. `onDealt` is called when the last to set off has
    /// landed, unless another deal has begun by then.
    void deal(const Action& onDealt);
    /// Clears the chips, the hint, the trace and the word kept for posting.
    virtual void resetSameGame();

    LetterSquare& square(Square square) const;
    /// None when the point of the screen is off the grid.
    std::optional<Square> squareUnder(Point onScreen) const;
    /// In the board's own coordinates.
    Box boxOf(Square square) const;
    Box gridBox() const;

    void placeChips(const Squares& squares, PlayerId player);
    void changeAllChipsToThisOwner(PlayerId player);

    /// Drops the trace, if there is one, and leaves `word` for the dictionary lookup.
    virtual void playerClickedClear(const std::string& /*word*/ = {}) {}

    /// Drops the trace and blinks those squares of the path whose character in the mask is not '_'.
    void createHintBlinkSet(std::string_view mask, const Squares& path);
    void destroyHintBlinkSet();

protected:
    /// The board has no cards until `makeNewCardSet`.
    LetterBoardBase(App& app, BoardHost& host, const BoardLayout& layout);

    App& app() const { return app_; }
    BoardHost& host() const { return host_; }

    /// Hears every phase of a touch that began on the grid while the board was on.
    virtual void touched(const Touch& touch) = 0;

    /// Marks a square that was touched against the rules.
    void showRedX(Square square);
    void keepForPosting(const PlacedWord& made, PlayerId player);
    /// Of equally long words the later one is kept.
    void keepForPostingIfLongest(const PlacedWord& made, PlayerId player);

private:
    void forgetPostingWord();

    App& app_;
    BoardHost& host_;
    BoardLayout layout_;
    LetterGrid letters_;
    bool active_ = false;
    Group& cards_;
    /// In number order.
    std::vector<LetterSquare*> squares_;
};

}  // namespace glyphspin
