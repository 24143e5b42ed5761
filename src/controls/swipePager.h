#pragma once

#include "platform/displayObject.h"

namespace glyphspin {

class App;

/// A strip of pages side by side, which a finger or the code moves a page at a time. Pages count from 1.
/// It is dragged by whatever its pages show; to show it through a window, put it in a clipped group.
class SwipePager : public Group {
public:
    /// The origin of the page that shows lies at `start` of the parent.
    SwipePager(App& app, Point start, float spacing);

    /// An empty group for the contents of a further page.
    Group& addPage();
    /// Removes every page and begins again at page 1, in a place that may be new.
    void removePages(Point start);
    int pageCount() const { return static_cast<int>(children().size()); }
    /// After a swipe it changes on arrival, after `jumpToPage` at once.
    int pageShowing() const { return pageShowing_; }

    /// Called when the strip has come to rest on a page, other than by snapping straight back.
    void onArrival(Action action) { onArrival_ = std::move(action); }
    /// Called on every phase of a touch on a swipeable strip.
    void onTouched(Action action) { onTouched_ = std::move(action); }
    /// A strip begins swipeable. Switching that off calls off a drag under way.
    void setSwipeable(bool swipeable);

    /// These two do nothing while the strip is being dragged or is moving.
    void jumpToPage(int page);
    void instantJumpToPage(int page);
    /// Ends any drag or move, and slides back to page 1.
    void resetWordGroupPages();

private:
    bool touched(const Touch& touch);
    void dragTo(const Touch& touch);
    void stop();
    void movePageAfterRelease(Millis touchTime);
    void arrive();
    bool idle() const { return !dragging_ && !move_.running(); }
    bool canJumpTo(int page) const;
    float xOfPage(int page) const { return pageMaxX_ - static_cast<float>(page - 1) * spacing_; }

    App& app_;
    /// The strip's x when page 1 shows.
    float pageMaxX_;
    float spacing_;
    int pageShowing_ = 1;
    bool swipeable_ = true;
    bool dragging_ = false;
    Task move_;
    Action onArrival_;
    Action onTouched_;
};

}  // namespace glyphspin
