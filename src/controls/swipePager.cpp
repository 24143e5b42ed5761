/*
 * Moves a strip of pages sideways by finger or by call, and settles it on one page. A touch drags
 * the strip between its end pages, and the release picks the page to slide to; jumps are taken
 * when neither a drag nor a slide is under way. The strip's resting x follows from the page that
 * shows, which is how a stop puts it back in line.
 */
#include "controls/swipePager.h"

#include "platform/console.h"
#include "state/app.h"

namespace glyphspin {
namespace {

/// A shorter drag snaps straight back.
constexpr float shortestSlide = 10;
/// A shorter drag slides back.
constexpr float shortestPageTurn = 40;
constexpr Millis slideBackTime = 250;
constexpr Millis jumpTime = 200;

/// A long way is covered at the speed of the drag, a short one at a pace of its own.
Millis settleTime(float distanceLeft, float dragged, Millis touchTime) {
    // 100 left takes 200, while 10 left is raised to 50 and 180 is held to 300.
    if (distanceLeft < 200) return std::clamp<Millis>(static_cast<Millis>(2 * distanceLeft), 50, 300);
    // 300 left after a drag of 100 in 200 takes 600. The caller gets here with a drag of at least
    // 40, so the divisor is not zero.
    return std::min<Millis>(static_cast<Millis>(distanceLeft * static_cast<float>(touchTime) / dragged), 750);
}

}  // namespace

SwipePager::SwipePager(App& app, Point start, float spacing)
    : Group(app.platform), app_(app), pageMaxX_(start.x), spacing_(spacing) {
    setPosition(start);
    onTouch([this](const Touch& touch) { return touched(touch); });
}

Group& SwipePager::addPage() {
    auto& page = add<Group>();
    page.setX(static_cast<float>(pageCount() - 1) * spacing_);
    return page;
}

void SwipePager::removePages(Point start) {
    stop();
    removeChildren();
    pageShowing_ = 1;
    pageMaxX_ = start.x;
    setPosition(start);
}

void SwipePager::setSwipeable(bool swipeable) {
    swipeable_ = swipeable;
    if (!swipeable && dragging_) stop();
}

void SwipePager::jumpToPage(int page) {
    if (!canJumpTo(page)) return;
    // Set before the slide, so a stop on the way lands on the new page.
    pageShowing_ = page;
    move_ = tween({.time = jumpTime, .x = xOfPage(page)}, [this] { arrive(); });
}

void SwipePager::instantJumpToPage(int page) {
    if (!canJumpTo(page)) return;
    pageShowing_ = page;
    setX(xOfPage(page));
    arrive();
}

void SwipePager::resetWordGroupPages() {
    stop();
    // `jumpToPage` refuses the page that shows, so at page 1 the arrival is reported from here.
    if (pageShowing_ == 1) return arrive();
    jumpToPage(1);
}

bool SwipePager::touched(const Touch& touch) {
    if (!swipeable_) return false;
    if (onTouched_) onTouched_();
    if (touch.phase == TouchPhase::Began && idle() && pageCount() > 1) {
        dragging_ = true;
        takeFocus();
        app_.sounds.play(Sound::tick_light);
    } else if (dragging_ && touch.phase == TouchPhase::Cancelled) {
        stop();
        console("touchPage Event Cancelled by System");
    } else if (dragging_) {
        dragTo(touch);
        if (touch.phase == TouchPhase::Ended) movePageAfterRelease(touch.elapsed);
    }
    return true;
}

void SwipePager::dragTo(const Touch& touch) {
    // In the parent's coordinates, so that the pages follow the finger on a turned screen too.
    const float moved = parent()->toLocal(touch.point).x - parent()->toLocal(touch.start).x;
    // Later pages lie further left: with page 1 at 0, a spacing of 300 and three pages, x stays
    // between -600 and 0.
    setX(std::clamp(xOfPage(pageShowing_) + moved, xOfPage(pageCount()), pageMaxX_));
}

void SwipePager::stop() {
    dragging_ = false;
    releaseFocus();
    move_.cancel();
    setX(xOfPage(pageShowing_));
}

void SwipePager::movePageAfterRelease(Millis touchTime) {
    dragging_ = false;
    const float dx = x() - xOfPage(pageShowing_);
    const float dragged = std::abs(dx);
    if (dragged < shortestSlide) return stop();

    // The drag is held within the pages, so there is always one in its direction.
    const int step = dragged < shortestPageTurn ? 0 : dx < 0 ? 1 : -1;
    const Millis time = step == 0 ? slideBackTime : settleTime(spacing_ - dragged, dragged, touchTime);
    // The page number changes on arrival, so a slide that is stopped on the way goes back to the
    // page it left.
    move_ = tween({.time = time, .x = xOfPage(pageShowing_ + step)}, [this, step] {
        pageShowing_ += step;
        arrive();
        app_.sounds.play(step == 0 ? Sound::tick_light : Sound::tock);
    });
}

void SwipePager::arrive() {
    if (onArrival_) onArrival_();
}

bool SwipePager::canJumpTo(int page) const {
    return idle() && page != pageShowing_ && page >= 1 && page <= pageCount();
}

}  // namespace glyphspin
