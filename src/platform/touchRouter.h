#pragma once

#include <vector>

#include "platform/displayObject.h"

namespace glyphspin {

/// Follows the one touch there is at a time, and hands its phases and taps to the objects under it.
class TouchRouter {
public:
    /// `root` is the group that may be touched at this moment.
    void route(Group& root, TouchPhase phase, Point point, Millis time);
    void wheel(Group& root, Point point, float distance);
    /// Ends the touch under way, if there is one, as cancelled.
    void cancel(Group& root) { route(root, TouchPhase::Cancelled, touch_.point, began_ + touch_.elapsed); }
    bool touching() const { return touching_; }

    const DisplayObject* focus() const { return focus_ ? focus_->get() : nullptr; }
    void setFocus(DisplayObject& object);
    void clearFocus() { focus_.reset(); }

private:
    using Targets = std::vector<Ref<DisplayObject>>;

    static Targets objectsAt(Group& root, Point point);
    void deliverTouch(const Targets& targets);
    void deliverTap();

    bool touching_ = false;
    Touch touch_;
    Millis began_ = 0;
    /// Still set after its object is removed, so that the rest of that touch reaches nothing.
    std::optional<Ref<DisplayObject>> focus_;
    /// Chosen as the touch begins: an object that appears under the finger is not tapped.
    Targets tapTargets_;

    struct LastTap {
        Ref<DisplayObject> target;
        Tap tap;
        Millis time = 0;
    } lastTap_;
};

}  // namespace glyphspin
