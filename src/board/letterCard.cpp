/*
 * Draws a block of letters on a hidden face, then deals that face with a timed flight. The face is
 * filled first, because the flight places it by the pivot. beginDeal waits, fly animates through
 * moveFace, and the landing plays a thump before calling back. dealing_ holds first the wait and
 * then the flight, so one cancel stops either.
 */
#include "board/letterCard.h"

#include "board/boardPictures.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/shapes.h"
#include "state/app.h"

namespace glyphspin {

LetterCard::LetterCard(App& app, Square place, int dealOrder,
                       const constants::letterboard::CardDealInfo& dealInfo)
    : Group(app.platform),
      app_(app),
      row_(place.row),
      start_{dealInfo.startxs.at(place.col - 1), dealInfo.starty - (place.row - 1) * dealInfo.yadder},
      wait_(dealInfo.basewait + dealOrder * dealInfo.waitadder),
      face_(add<Group>()) {
    face_.setVisible(false);
}

void LetterCard::showPicture(std::string_view name, Size size) {
    pivot_ = {size.width / 2, size.height / 2};
    face_.add<Picture>(name, size);
}

void LetterCard::showTiles(const LetterGrid& letters, float tileSize) {
    for (int number = 1; number <= letters.grid.count(); ++number) {
        const Square square = letters.grid.squareAt(number);
        face_.add<Picture>(letterPicture(letters.at(square)),
                           Box{(square.col - 1) * tileSize, (square.row - 1) * tileSize, tileSize, tileSize});
    }
    const Box edge{0, 0, letters.grid.width * tileSize, letters.grid.height * tileSize};
    face_.add<Rect>(edge.inset(-1), transparent).setStroke({160, 160, 160}, 2);
}

void LetterCard::beginDeal(Action onLanded) {
    dealing_.cancel();
    face_.setVisible(false);
    dealing_ = after(wait_, [this, onLanded = std::move(onLanded)] { fly(onLanded); });
}

void LetterCard::fly(Action onLanded) {
    Random& random = platform().random;
    // Lower cards have less time: row 1 takes 900 to 1300, row 3 takes 720 to 1120.
    const Millis time = 900 - (row_ - 1) * 90 + random.between(0, 400);
    const float turn = random.between(0, 1) == 0 ? 360 : -360;
    const auto step = [this, turn](float share) {
        const Point flown = start_ * -share;
        moveFace(start_ + Point{std::floor(flown.x), std::floor(flown.y)}, std::floor(turn * share));
    };
    // Puts the face at its start before it shows, or it would appear first wherever it last lay.
    step(0);
    face_.setVisible(true);
    dealing_ = animate(time, step, [this, onLanded = std::move(onLanded)] {
        // Flooring can leave the face off its place: from a start of 100.5, a full share gives
        // 100.5 - 101 = -0.5.
        moveFace({}, 0);
        app_.sounds.play(thumpSound(platform().random.between(1, 4)));
        if (onLanded) onLanded();
    });
}

void LetterCard::moveFace(Point offset, float degrees) {
    face_.setPosition(pivot_ + offset);
    face_.setRotation(degrees);
}

}  // namespace glyphspin
