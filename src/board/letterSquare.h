#pragma once

#include <optional>

#include "platform/displayObject.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// One square of a board. Its letter is printed on the card beneath; it shows what lies on that letter.
class LetterSquare : public Group {
public:
    LetterSquare(Platform& platform, Box box);

    std::optional<PlayerId> returnOwner() const { return owner_; }
    void setOwnerPlaceChip(PlayerId owner);
    void changeOwnerIfChipShowing(PlayerId owner);
    void resetSquareToUnowned();

    /// Blinks as number `place`, from 1, of a hint of `count` squares, so that a light runs along the hint.
    void displayHintShader(int place, int count);
    void destroyHintShader() { shade_.remove(); }

private:
    Box box_;
    std::optional<PlayerId> owner_;
    Ref<DisplayObject> chip_;
    Ref<DisplayObject> shade_;
};

}  // namespace glyphspin
