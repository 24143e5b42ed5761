/*
 * Slides a small dialog in to the middle of the screen, or out past its right edge, above a cover
 * that can hold back touches. The dialog starts outside the screen with its cover hidden, so
 * nothing is seen until `beginSlide` is called with `In`. Its one button slides it out and removes
 * it.
 */
#include "controls/dialogue1.h"

#include "controls/slide.h"
#include "controls/ui.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/constants/dialogueTemplate.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

constexpr Millis moveTime = 500;
constexpr float offScreenMargin = 20;

}  // namespace

DialogueTemplate::DialogueTemplate(App& app, Listener& host)
    : Group(app.platform),
      host_(host),
      clickcatcher_(add<Picture>(templatecovergfx, platform().device.screen())),
      dialogue_(add<Group>()) {
    clickcatcher_.setVisible(false);
    dialogue_.add<Picture>(templatebkggfx, templatebkgpt);
    dialogue_.add<Label>("Glyphspin", TextStyle{systemFontBold, 16}, templatetitlept);
    dialogue_.add<Button>(app, "testBtn", templatebtngfx, templatebtnpt,
                          [this] { beginSlide(Direction::Out, true); });
    dialogue_.setPosition(placeAfter(Direction::Out));
}

void DialogueTemplate::beginSlide(Direction direction, bool removeAtEnd) {
    // One task holds the slide under way, so a new direction replaces the old slide and the old
    // one's end is not acted on.
    slide_.cancel();
    slide_ = slide(dialogue_, placeAfter(direction), moveTime, [this, direction, removeAtEnd] {
        clickcatcher_.setVisible(direction == Direction::In);
        // The host hears only of a slide out, and hears it before the removal.
        if (direction == Direction::Out) host_.toggleAllButtons(true);
        if (removeAtEnd) remove();
    });
}

void DialogueTemplate::setClickCatcher(bool on) {
    // Focus taken while the cover was on is given back before the cover is turned off.
    if (!on) clickcatcher_.releaseFocus();
    clickcatcher_.onTouch([this, on](const Touch& touch) {
        if (on && touch.phase == TouchPhase::Began) clickcatcher_.takeFocus();
        return on;
    });
}

Point DialogueTemplate::placeAfter(Direction direction) const {
    const Box screen = platform().device.screen();
    const Point middle = Box::around(screen.centre(), templatebkgpt.size()).topLeft();
    // Outside, the left edge stands 20 beyond the screen's right edge, at the same height, so the
    // slide is purely horizontal.
    return direction == Direction::In ? middle : Point{screen.right() + offScreenMargin, middle.y};
}

}  // namespace glyphspin
