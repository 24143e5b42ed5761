/*
 * Keeps a square's owner and chip in step, and lays a blinking shade over them for a hint.
 */
#include "board/letterSquare.h"

#include "board/boardPictures.h"
#include "platform/picture.h"

namespace glyphspin {
namespace {

constexpr Millis blinkStep = 300;
constexpr float dimShade = 0.4F;

}  // namespace

LetterSquare::LetterSquare(Platform& platform, Box box) : Group(platform), box_{0, 0, box.width, box.height} {
    setPosition(box.topLeft());
}

void LetterSquare::setOwnerPlaceChip(PlayerId owner) {
    chip_.remove();
    owner_ = owner;
    chip_ = add<Picture>(chipPicture(owner), box_);
    // Keeps a new chip behind a hint shade that is already there.
    chip_->toBack();
}

void LetterSquare::changeOwnerIfChipShowing(PlayerId owner) {
    if (owner_) setOwnerPlaceChip(owner);
}

void LetterSquare::resetSquareToUnowned() {
    chip_.remove();
    owner_.reset();
}

void LetterSquare::displayHintShader(int place, int count) {
    destroyHintShader();
    auto& shade = add<Picture>(constants::letterboard::hintshadergfx, box_);
    shade_ = shade;
    shade.setAlpha(dimShade);
    // Square 2 of 4 starts its repeat after 300 and flips every 1200, so neighbours flip 300
    // apart. Both timers capture the shade by reference and must not outlive it.
    shade.after((place - 1) * blinkStep, [&shade, count] {
        shade.every(count * blinkStep, [&shade] { shade.setAlpha(shade.alpha() < 1 ? 1 : dimShade); });
    });
}

}  // namespace glyphspin
