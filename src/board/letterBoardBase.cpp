/*
 * Holds the letters, the cards that show them and the squares that carry chips and hints, and
 * turns screen points into squares. Touches are filtered here by focus and then passed to
 * `touched`, which the derived board supplies. The word kept for posting lives in `app().GBL`,
 * outside the board, so building a board or resetting it clears that word.
 */
#include "board/letterBoardBase.h"

#include "board/badx.h"
#include "board/letterCard.h"
#include "board/letterSquare.h"
#include "state/app.h"

namespace glyphspin {

// The letters start as blanks, one for each square. The squares are added after the card group so
// that they lie above the cards.
LetterBoardBase::LetterBoardBase(App& app, BoardHost& host, const BoardLayout& layout)
    : Group(app.platform),
      app_(app),
      host_(host),
      layout_(layout),
      letters_{layout.grid, std::string(layout.grid.count(), ' ')},
      cards_(add<Group>()) {
    app.GBL.setGrid(layout.grid);
    forgetPostingWord();
    for (int number = 1; number <= layout.grid.count(); ++number)
        squares_.push_back(&add<LetterSquare>(boxOf(layout.grid.squareAt(number))));

    setTouchArea(gridBox());
    setTouchable(false);
    onTouch([this](const Touch& touch) {
        // Focus is taken when the finger comes down. Later phases without it are refused, so
        // `touched` never gets a touch from the middle.
        if (touch.phase == TouchPhase::Began) takeFocus();
        if (!hasFocus()) return false;
        touched(touch);
        return true;
    });
}

void LetterBoardBase::setActive(bool active) {
    active_ = active;
    setTouchable(active);
}

void LetterBoardBase::makeNewCardSet(LetterGrid letters, const std::vector<std::string>& cardPictures) {
    letters_ = std::move(letters);
    cards_.removeChildren();
    const Grid size = layout_.cardGrid;
    // The grid should divide evenly by the card size, as a remainder would be dropped. With 16 by
    // 16 squares and cards of 4 by 4 there would be 4 by 4 places, and the card in row 2, column 3
    // would start at square row 5, column 9.
    const Grid places{layout_.grid.width / size.width, layout_.grid.height / size.height};
    const std::vector<LetterGrid> faces = letters_.cards(size);
    for (int number = 1; number <= places.count(); ++number) {
        const Square place = places.squareAt(number);
        auto& card = cards_.add<LetterCard>(app_, place, number, layout_.dealInfo);
        card.setPosition(
            boxOf({(place.row - 1) * size.height + 1, (place.col - 1) * size.width + 1}).topLeft());
        if (cardPictures.empty()) {
            card.showTiles(faces[number - 1], layout_.spacing);
        } else {
            // Throws if fewer pictures are named than there are places.
            card.showPicture(cardPictures.at(number - 1),
                             {size.width * layout_.spacing, size.height * layout_.spacing});
        }
    }
}

void LetterBoardBase::deal(const Action& onDealt) {
    setActive(false);
    const std::vector<LetterCard*> cards = cards_.childrenOf<LetterCard>();
    // Only the last card carries the callback, so it runs once. A board without cards would never
    // call it.
    for (LetterCard* card : cards) card->beginDeal(card == cards.back() ? onDealt : Action{});
}

// The letters and cards stay as they are.
void LetterBoardBase::resetSameGame() {
    for (LetterSquare* square : squares_) square->resetSquareToUnowned();
    destroyHintBlinkSet();
    forgetPostingWord();
}

LetterSquare& LetterBoardBase::square(Square square) const {
    // Squares are numbered from 1 but stored from 0. A number outside the grid throws.
    return *squares_.at(layout_.grid.numberOf(square) - 1);
}

std::optional<Square> LetterBoardBase::squareUnder(Point onScreen) const {
    const Point local = toLocal(onScreen);
    // Rounding down matters left of and above the grid. At x = -5 with a spacing of 20, the floor
    // gives column 0, which is off the grid, where a plain cast would give column 1.
    const Square square{static_cast<int>(std::floor(local.y / layout_.spacing)) + 1,
                        static_cast<int>(std::floor(local.x / layout_.spacing)) + 1};
    return layout_.grid.contains(square) ? std::optional(square) : std::nullopt;
}

Box LetterBoardBase::boxOf(Square square) const {
    const float side = layout_.spacing;
    return {(square.col - 1) * side, (square.row - 1) * side, side, side};
}

Box LetterBoardBase::gridBox() const {
    return {0, 0, layout_.grid.width * layout_.spacing, layout_.grid.height * layout_.spacing};
}

void LetterBoardBase::placeChips(const Squares& squares, PlayerId player) {
    for (const Square place : squares) square(place).setOwnerPlaceChip(player);
}

void LetterBoardBase::changeAllChipsToThisOwner(PlayerId player) {
    for (LetterSquare* square : squares_) square->changeOwnerIfChipShowing(player);
}

void LetterBoardBase::createHintBlinkSet(std::string_view mask, const Squares& path) {
    playerClickedClear();
    destroyHintBlinkSet();
    Squares shown;
    // Stops at the shorter of the two. The mask "C_T" over three squares shows the first and
    // third, numbered 1 of 2 and 2 of 2.
    for (std::size_t i = 0; i < std::min(mask.size(), path.size()); ++i) {
        if (mask[i] != '_') shown.push_back(path[i]);
    }
    const int count = static_cast<int>(shown.size());
    for (int place = 1; place <= count; ++place) square(shown[place - 1]).displayHintShader(place, count);
}

void LetterBoardBase::destroyHintBlinkSet() {
    for (LetterSquare* square : squares_) square->destroyHintShader();
}

void LetterBoardBase::showRedX(Square square) {
    add<BadX>(boxOf(square));
}

void LetterBoardBase::keepForPosting(const PlacedWord& made, PlayerId player) {
    app_.GBL.lastWordMade = made.word;
    app_.GBL.lastSquarePropArray = made.squares;
    app_.GBL.lastWordPlayer = player;
}

void LetterBoardBase::keepForPostingIfLongest(const PlacedWord& made, PlayerId player) {
    // After a reset the kept word is empty, so the first word made always replaces it.
    if (made.word.size() >= app_.GBL.lastWordMade.size()) keepForPosting(made, player);
}

// The player stored with the word is not cleared, so that value means nothing while the word is
// empty.
void LetterBoardBase::forgetPostingWord() {
    app_.GBL.lastWordMade.clear();
    app_.GBL.lastSquarePropArray.clear();
}

}  // namespace glyphspin
