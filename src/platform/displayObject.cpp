/*
 * Keeps the tree of objects on the screen: where each lies, what it draws, what a touch hits and
 * what runs on its behalf. Drawing and hit-testing go down the tree through drawInParent and
 * hitInParent, which apply the object's own transform and visibility before they call the virtual
 * draw and hit; a Group's versions of those call the same pair on its children. Timers, listeners
 * and tweens go to the platform's scheduler together with the object's life_. Removal ends that
 * life first, then moves ownership from the parent to the platform.
 */
#include "platform/displayObject.h"

#include "platform/platform.h"

namespace glyphspin {
namespace {

// OutExpo starts fast and slows down: at a share of 0.5 it already gives 1 - 2^-5 = 0.96875. At 1
// the formula would reach only about 0.999, so the share itself is returned there.
float eased(Easing easing, float share) {
    return easing == Easing::OutExpo && share < 1 ? 1 - std::exp2(-10 * share) : share;
}

void append(DrawList& list, DrawList more) {
    list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

DisplayObject::DisplayObject(Platform& platform) : platform_(platform), life_(std::make_shared<char>()) {
    ++platform_.liveObjects_;
}

DisplayObject::~DisplayObject() {
    --platform_.liveObjects_;
}

Millis DisplayObject::now() const {
    return platform_.now();
}

void DisplayObject::changed() {
    platform_.requestRedraw();
}

void DisplayObject::remove() {
    // For a group this ends its descendants' lives too. On a second call parent_ is null, so
    // nothing is handed over twice.
    endLife();
    if (parent_) platform_.removed_.push_back(parent_->release(*this));
}

void DisplayObject::toFront() {
    if (Group* group = parent_) group->adopt(group->release(*this));
}

void DisplayObject::toBack() {
    if (!parent_) return;
    toFront();
    // Of [a, b, c], toFront on b has made [a, c, b]; this turns it into [b, a, c], so the others
    // keep their order.
    std::ranges::rotate(parent_->children_, parent_->children_.end() - 1);
}

void DisplayObject::placeTopLeft(Point corner) {
    setPosition(position_ + corner - bounds().topLeft());
}

void DisplayObject::setReferencePoint(Point local) {
    // Must come before the next line, because transform() still needs the old reference point. The
    // object stays where it is, so no redraw is asked for.
    position_ = transform()(local);
    reference_ = local;
}

// The rightmost step applies first. With reference (10, 0), scale 2, no rotation and position
// (100, 50), the local point (15, 0) becomes (5, 0), then (10, 0), then (110, 50).
Transform DisplayObject::transform() const {
    return Transform::translation(position_) * Transform::rotation(rotation_) *
           Transform::scaling(scale_.x, scale_.y) * Transform::translation(reference_ * -1);
}

Transform DisplayObject::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

Task DisplayObject::start(Scheduler::Kind kind, std::function<void(Scheduler::Job&)> step) {
    return Task(platform_.scheduler_.start({kind, life_, std::move(step)}));
}

Task DisplayObject::after(Millis delay, Action action) {
    return start(Scheduler::Kind::Timer, [this, due = now() + delay, action = std::move(action)](auto& job) {
        if (now() < due) return;
        job.over = true;
        action();
    });
}

Task DisplayObject::every(Millis period, Action action) {
    // A period of 0 would divide by zero in the step below.
    period = std::max<Millis>(period, 1);
    return start(Scheduler::Kind::Timer,
                 [this, period, due = now() + period, action = std::move(action)](auto&) mutable {
                     if (now() < due) return;
                     // Skips to the first tick after now. With a period of 100, due at 100 and run
                     // at 350, it adds 250 / 100 + 1 = 3 periods, so the next is due at 400.
                     due += ((now() - due) / period + 1) * period;
                     action();
                 });
}

Task DisplayObject::onFrame(Action action) {
    return start(Scheduler::Kind::Listener, [action = std::move(action)](auto&) { action(); });
}

Task DisplayObject::animate(Millis time, std::function<void(float)> apply, Action onComplete) {
    return start(Scheduler::Kind::Tween, [this, time, began = now(), apply = std::move(apply),
                                          onComplete = std::move(onComplete)](auto& job) {
        const Millis passed = now() - began;
        apply(passed < time ? static_cast<float>(passed) / static_cast<float>(time) : 1.0F);
        // If the job is no longer running after apply, onComplete is not called.
        if (passed < time || !job.running()) return;
        job.over = true;
        if (onComplete) onComplete();
    });
}

Task DisplayObject::tween(const Tween& to, Action onComplete) {
    // The delay is part of the animation's length. With a delay of 200 and a time of 300 it lasts
    // 500, and 350 in, the share is 150 / 300 = 0.5. The start values are captured now, not when
    // the delay ends.
    const Millis begins = now() + to.delay;
    const auto apply = [this, to, begins, position = position_, scale = scale(), rotation = rotation_,
                        alpha = alpha_](float whole) {
        if (now() < begins) return;
        const float share =
            whole < 1 ? eased(to.easing, static_cast<float>(now() - begins) / static_cast<float>(to.time))
                      : 1;
        // setX keeps the current y, so another tween can move y at the same time.
        if (to.x) setX(std::lerp(position.x, *to.x, share));
        if (to.y) setY(std::lerp(position.y, *to.y, share));
        if (to.scale) setScale(std::lerp(scale, *to.scale, share));
        if (to.rotation) setRotation(std::lerp(rotation, *to.rotation, share));
        if (to.alpha) setAlpha(std::lerp(alpha, *to.alpha, share));
    };
    return animate(to.delay + to.time, apply, std::move(onComplete));
}

void DisplayObject::setTouchable(bool touchable) {
    touchable_ = touchable;
    if (touchable) return;
    // Climbs from the focused object, so a touch held by a descendant is found as well.
    for (const DisplayObject* holder = platform_.touches_.focus(); holder; holder = holder->parent_) {
        if (holder == this) return platform_.cancelTouch();
    }
}

void DisplayObject::takeFocus() {
    platform_.touches_.setFocus(*this);
}

void DisplayObject::releaseFocus() {
    if (hasFocus()) platform_.touches_.clearFocus();
}

bool DisplayObject::hasFocus() const {
    return platform_.touches_.focus() == this;
}

void DisplayObject::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                              std::function<void(int)> onChoice) {
    platform_.alerts().show(*this, {std::move(title), std::move(message), std::move(buttons)},
                            std::move(onChoice));
}

DrawList DisplayObject::drawList(const DrawState& state) const {
    Layers layers;
    drawInParent(layers, state);
    append(layers.content, std::move(layers.widgets));
    // A plain return would copy the list, since it is a member of a local and not the local
    // itself.
    return std::move(layers.content);
}

void DisplayObject::drawInParent(Layers& layers, const DrawState& parentState) const {
    if (!showing()) return;
    // While the two lists are swapped, what draw adds to content lands among the widgets. The
    // second swap restores them for the siblings that follow.
    if (floats_) std::swap(layers.content, layers.widgets);
    draw(layers, {parentState.transform * transform(), parentState.alpha * alpha_, parentState.clip});
    if (floats_) std::swap(layers.content, layers.widgets);
}

bool DisplayObject::hitInParent(Point point, Hits& hits) {
    const Transform toParent = transform();
    if (!showing() || !touchable_ || !toParent.invertible()) return false;
    const Point local = toParent.inverse()(point);
    if (floats_) std::swap(hits.content, hits.widgets);
    // Called even when there is a touch area, because a group's hit also gathers its children.
    const bool onContents = hit(local, hits);
    const bool touched = touchArea_ ? touchArea_->contains(local) : onContents;
    if (touched) hits.content.push_back(this);
    if (floats_) std::swap(hits.content, hits.widgets);
    return touched;
}

bool DisplayObject::hit(Point local, Hits& /*hits*/) {
    return localBounds().contains(local);
}

void Group::adopt(std::unique_ptr<DisplayObject> child) {
    child->parent_ = this;
    // A child added to a group already removed must not start firing timers of its own.
    if (removed()) child->endLife();
    children_.push_back(std::move(child));
    changed();
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    // Takes ownership before the erase, which would otherwise destroy the object. The child must
    // be one of this group's.
    std::unique_ptr<DisplayObject> released = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    changed();
    return released;
}

// Each remove takes the child out of children_, which is what ends the loop.
void Group::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Group::endLife() {
    DisplayObject::endLife();
    for (const auto& child : children_) child->endLife();
}

void Group::setMask(const std::string& picture, Box local) {
    // A mask always comes with a clip: draw reads the clip as the mask's box without checking it.
    setClip(local);
    change(mask_, platform().assets.picture(picture));
}

Box Group::localBounds() const {
    std::optional<Box> all;
    for (const auto& child : children_) {
        const Box box = child->bounds();
        // Empty boxes are left out, or they would stretch the union to wherever they lie.
        if (!box.empty()) all = all ? all->united(box) : box;
    }
    return all && clip_ ? all->intersected(*clip_) : all.value_or(Box{});
}

void Group::draw(Layers& layers, const DrawState& state) const {
    DrawState inner = state;
    if (clip_) {
        const Box onScreen = state.transform(*clip_);
        inner.clip = state.clip ? state.clip->intersected(onScreen) : onScreen;
    }
    DrawList beneath;
    if (mask_) std::swap(beneath, layers.content);
    for (const auto& child : children_) child->drawInParent(layers, inner);
    if (!mask_) return;
    // From here beneath holds what the children drew, and content is again what was there before
    // the group.
    std::swap(beneath, layers.content);
    if (!beneath.empty()) {
        layers.content.push_back(
            {.state = inner, .box = *clip_, .image = mask_, .masked = std::move(beneath)});
    }
}

bool Group::hit(Point local, Hits& hits) {
    if (clip_ && !clip_->contains(local)) return false;
    bool any = false;
    // Goes from the front child to the back one and asks them all, with no stop at the first hit,
    // so that an event can pass on to what lies beneath.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        any |= (*child)->hitInParent(local, hits);
    return any;
}

}  // namespace glyphspin
