#pragma once

#include <string_view>

#include "board/letterGrid.h"
#include "platform/displayObject.h"
#include "state/constants/letterboard.h"

namespace glyphspin {

class App;

/// The printed letters of one block of squares. The card's position is the block's top-left corner; its face
/// waits off the board until it is dealt.
class LetterCard : public Group {
public:
    /// `place` is the card's row and column among the cards, `dealOrder` its turn to set off, from 1.
    LetterCard(App& app, Square place, int dealOrder, const constants::letterboard::CardDealInfo& dealInfo);

    /// A card is given one of these two faces, once.
    void showPicture(std::string_view name, Size size);
    void showTiles(const LetterGrid& letters, float tileSize);

    /// Waits for its turn and spins into place. A deal under way is given up.
    void beginDeal(Action onLanded = {});

private:
    void fly(Action onLanded);
    /// `offset` is measured from the face's place on the board.
    void moveFace(Point offset, float degrees);

    App& app_;
    int row_;
    Point start_;
    Millis wait_;
    Group& face_;
    /// The point of the card that its face turns about.
    Point pivot_;
    Task dealing_;
};

}  // namespace glyphspin
