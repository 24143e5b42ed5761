/*
 * Describes the screen by walking the tree of display objects from the stage down. Each step
 * carries the part of the screen still visible, which hidden parents empty and clips narrow, and
 * adds what it finds to one shared `Look`. Parents come before their children, so the lists run
 * from back to front. Whether a button covers a square is settled after the walk, when both lists
 * are complete.
 */
#include "drive/look.h"

#include "board/letterBoardBase.h"
#include "board/letterSquare.h"
#include "controls/dialogue_timed.h"
#include "controls/radiobtn.h"
#include "dialogs/largeDialog.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/textField.h"

namespace glyphspin::drive {
namespace {

/// Notes what counts whether or not it can be seen just now.
void noteListed(const DisplayObject& object, Look& look) {
    if (const auto* dialog = dynamic_cast<const LargeDialog*>(&object))
        look.dialogs.push_back(dialog->name());
    if (const auto* banner = dynamic_cast<const TimedBanner*>(&object))
        look.banners.push_back(banner->name());
}

void noteVisible(const DisplayObject& object, Box box, Look& look) {
    // The first kind that matches wins, so an object is noted in one list at most.
    if (const auto* button = dynamic_cast<const ButtonBase*>(&object)) {
        const auto* toggle = dynamic_cast<const ToggleButton*>(button);
        look.buttons.push_back(
            {button->id(), button->active(), box, toggle ? std::optional(toggle->state()) : std::nullopt});
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        look.fields.push_back({field->text(), box});
    } else if (const auto* label = dynamic_cast<const Label*>(&object)) {
        // A label that is empty or holds only blanks shows nothing, and is left out.
        if (label->text().find_first_not_of(' ') != std::string::npos)
            look.texts.push_back({label->text(), box});
    } else if (const auto* picture = dynamic_cast<const Picture*>(&object)) {
        if (!picture->name().empty()) look.pictures.push_back(picture->name());
    }
}

void noteSquares(const LetterBoardBase& board, Box view, Look& look) {
    // If the walk meets several boards, the last one replaces the squares of those before it.
    look.squares.clear();
    const Grid grid = board.layout().grid;
    // Squares are numbered from 1, so the count itself is included.
    for (int number = 1; number <= grid.count(); ++number) {
        const Square square = grid.squareAt(number);
        const std::optional<PlayerId> owner = board.square(square).returnOwner();
        const Point centre = board.toStage(board.boxOf(square).centre());
        look.squares.push_back({nameOf(square), board.letters().at(square),
                                std::string(owner ? textOf(*owner) : "reg"), centre,
                                board.listening() && view.contains(centre)});
    }
}

/// A button takes the touches that would otherwise reach a square beneath it.
void hideSquaresUnderButtons(Look& look) {
    for (const Look::Button& button : look.buttons) {
        for (Look::Square& square : look.squares) {
            // Only ever clears the flag. An inactive button leaves the square beneath it in view.
            if (button.active && button.box.contains(square.centre)) square.inView = false;
        }
    }
}

/// `view` is the part of the screen in which the object can be seen: empty under a hidden parent.
void walk(const DisplayObject& object, Box view, Look& look) {
    noteListed(object, look);
    // A hidden object is still walked, with nothing in view, so that its dialogs, banners and
    // squares are noted. `view` is a copy, so its siblings keep theirs.
    if (!object.showing()) view = {};
    const Box box = object.stageBounds();
    // An object that is partly in view is noted with its whole box, not just the visible part.
    if (!view.intersected(box).empty()) noteVisible(object, box, look);

    if (const auto* board = dynamic_cast<const LetterBoardBase*>(&object)) noteSquares(*board, view, look);

    const auto* group = dynamic_cast<const Group*>(&object);
    // A text field is noted as a whole in `fields`, so its children are not walked and cannot turn
    // up in `texts` as well.
    if (!group || dynamic_cast<const TextField*>(group)) return;
    // The clip is in the group's own coordinates and `view` in the stage's, hence the transform.
    // It narrows the view for the children only; the group itself has been noted by now.
    if (group->clip()) view = view.intersected(group->stageTransform()(*group->clip()));
    for (const auto& child : group->children()) walk(*child, view, look);
}

}  // namespace

Look lookAt(Platform& platform) {
    Look look{.scene = platform.scenes().currentName(),
              .changing = platform.scenes().isChanging(),
              .problems = platform.assets.problems(),
              .live = platform.liveCounts()};
    if (const Alert* alert = platform.alerts().showing()) look.alert = *alert;
    walk(platform.stage(), platform.device.screen(), look);
    // Has to follow the walk, since a button may be met after the squares it covers.
    hideSquaresUnderButtons(look);
    return look;
}

}  // namespace glyphspin::drive
