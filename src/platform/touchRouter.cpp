#include "platform/touchRouter.h"

namespace glyphspin {
namespace {

/// A touch that strays further is no tap.
constexpr float tapSlop = 12;
/// Well under the size of a square, so that quick taps on two neighbours are two single taps.
constexpr float doubleTapSlop = 8;
constexpr Millis doubleTapGap = 300;

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The handler is copied because it may replace itself.
template <class Event>
bool takes(std::function<bool(Event)> handler, std::type_identity_t<Event> event) {  // NOLINT(performance-*)
    return handler && handler(event);
}

}  // namespace

void TouchRouter::route(Group& root, TouchPhase phase, Point point, Millis time) {
    if (phase == TouchPhase::Began) {
        cancel(root);
        touching_ = true;
        began_ = time;
        touch_.start = point;
    } else if (!touching_) {
        return;
    }
    if (phase == TouchPhase::Moved && point == touch_.point) phase = TouchPhase::Stationary;
    touch_ = {phase, point, touch_.start, time - began_};
    if (distance(point, touch_.start) > tapSlop) tapTargets_.clear();

    // Over before the handlers run, so that one of them may cancel without being called again.
    if (touch_.over()) touching_ = false;
    deliverTouch(focus_ ? Targets{*focus_} : objectsAt(root, point));
    if (phase == TouchPhase::Ended) deliverTap();
    if (touching_) return;
    focus_.reset();
    tapTargets_.clear();
}

void TouchRouter::wheel(Group& root, Point point, float distance) {
    for (const Ref<DisplayObject>& target : objectsAt(root, point)) {
        if (target && takes(target->wheelHandler_, distance)) return;
    }
}

void TouchRouter::setFocus(DisplayObject& object) {
    if (touching_) focus_ = object;
}

TouchRouter::Targets TouchRouter::objectsAt(Group& root, Point point) {
    DisplayObject::Hits hits;
    root.hitInParent(point, hits);
    Targets targets;
    for (DisplayObject* widget : hits.widgets) targets.emplace_back(*widget);
    for (DisplayObject* object : hits.content) targets.emplace_back(*object);
    return targets;
}

void TouchRouter::deliverTouch(const Targets& targets) {
    const Touch touch = touch_;
    for (const Ref<DisplayObject>& target : targets) {
        if (!target) continue;
        if (touch.phase == TouchPhase::Began && target->tapHandler_) tapTargets_.push_back(target);
        if (takes(target->touchHandler_, touch)) return;
    }
}

void TouchRouter::deliverTap() {
    const LastTap previous = std::exchange(lastTap_, {});
    const bool follows =
        began_ - previous.time <= doubleTapGap && distance(touch_.point, previous.tap.point) <= doubleTapSlop;
    for (const Ref<DisplayObject>& target : std::exchange(tapTargets_, {})) {
        if (!target || !target->tapHandler_) continue;
        const Tap tap{touch_.point,
                      follows && target.get() == previous.target.get() ? previous.tap.count + 1 : 1};
        if (!lastTap_.target) lastTap_ = {target, tap, began_ + touch_.elapsed};
        if (takes(target->tapHandler_, tap)) return;
    }
}

}  // namespace glyphspin
