/*
 * Shows a scrolling log over the content area, with a button that turns it on and off. New labels
 * go into lines_, inside the clipped view_, even while that is hidden, and both touch and wheel
 * move lines_ through scrollTo. A repeating task keeps the group in front until disable stops it.
 */
#include "state/eventConsole.h"

#include <fmt/core.h>

#include "platform/label.h"
#include "platform/platform.h"
#include "platform/shapes.h"

namespace glyphspin {
namespace {

constexpr Box contentArea{0, 0, contentWidth, contentHeight};
constexpr float lineHeight = 24;
constexpr Millis raisingPeriod = 10;

}  // namespace

EventConsole::EventConsole(Platform& platform) : Group(platform) {
    addView();
    addActivator();
    raising_ = every(raisingPeriod, [this] {
        // Siblings added later come after it in the list, so it is raised only when it isn't
        // already last.
        if (parent() && parent()->children().back().get() != this) toFront();
    });
}

void EventConsole::addView() {
    view_ = add<Group>();
    view_->setClip(contentArea);
    view_->setVisible(false);
    view_->add<Rect>(contentArea, black.withAlpha(210));
    lines_ = view_->add<Group>();
    view_->onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            view_->takeFocus();
            linesAtTouch_ = lines_->position();
        }
        // The offset is taken from where the drag began, not from the previous event, so clamping
        // at an edge doesn't add up.
        if (view_->hasFocus()) scrollTo(linesAtTouch_ + touch.point - touch.start);
        return true;
    });
    view_->onWheel([this](float distance) {
        scrollTo(lines_->position() - Point{0, distance});
        return true;
    });
}

void EventConsole::addActivator() {
    constexpr Point centre{contentWidth / 2, 20};
    auto& activator = add<Group>();
    activator.add<Circle>(centre, 60.0F, white).setAlpha(0.05F);
    activator.add<Circle>(centre, 15.0F, white).setStroke({200, 50, 50}, 5);
    activator.add<Label>("C", TextStyle{systemFontBold, 16, {0, 0, 250}}, centre);
    activator.onTouch([this, &activator](const Touch& touch) {
        if (touch.phase != TouchPhase::Began) return false;
        activator.takeFocus();
        view_->setVisible(!view_->visible());
        return true;
    });
}

void EventConsole::scrollTo(Point position) {
    const Box text = lines_->localBounds();
    // Text that ends 100 units below the content area can move between -100 and 0, and shorter
    // text stays at 0. The min keeps the lower limit from passing the upper, as std::clamp
    // requires.
    lines_->setPosition({std::clamp(position.x, std::min(0.0F, contentWidth - text.right()), 0.0F),
                         std::clamp(position.y, std::min(0.0F, contentHeight - text.bottom()), 0.0F)});
}

void EventConsole::write(std::string_view text, Color color, std::string_view tag) {
    if (!lines_) return;
    const LocalTime time = platform().localTime();
    // The number of labels so far gives the row: the third line starts at 48 and is centred on 60.
    const float top = static_cast<float>(lines_->children().size()) * lineHeight;
    lines_->add<Label>(fmt::format("{}/{:02}/{:02}  {:02}:{:02}:{:02} >{}> {}", time.year, time.month,
                                   time.day, time.hour, time.minute, time.second, tag, text),
                       TextStyle{systemFont, lineHeight, color, Align::Left}, Point{0, top + lineHeight / 2});
}

void EventConsole::disable() {
    raising_.cancel();
    removeChildren();
}

}  // namespace glyphspin
