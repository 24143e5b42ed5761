#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/ref.h"
#include "platform/scheduler.h"

namespace glyphspin {

class Group;
class Platform;

using Action = std::function<void()>;

enum class Easing { Linear, OutExpo };

/// The values that a tween ends on; those left out stay as they are.
struct Tween {
    Millis time = 0;
    Millis delay = 0;
    Easing easing = Easing::Linear;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<float> alpha;
};

/// Anything on the screen.
///
/// The lifetime rule: a parent owns its children. `remove` detaches an object at once and frees it at the
/// end of the frame, so it may be called from the object's own callbacks. Every timer, tween, listener,
/// touch focus and alert belongs to an object and never fires after that object has been removed.
class DisplayObject {
public:
    explicit DisplayObject(Platform& platform);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Platform& platform() const { return platform_; }
    /// The game's clock.
    Millis now() const;

    Group* parent() const { return parent_; }
    void remove();
    bool removed() const { return !life_; }
    /// Expires with the removal.
    std::weak_ptr<const void> life() const { return life_; }
    void toFront();
    void toBack();

    /// Where the reference point lies in the parent.
    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position) { change(position_, position); }
    void setX(float x) { setPosition({x, y()}); }
    void setY(float y) { setPosition({x(), y}); }
    /// Moves the object so that its bounds begin at `corner` of the parent.
    void placeTopLeft(Point corner);
    /// The object's own point that `position` places and that it scales and turns about; at first its
    /// origin, which for a picture or a shape is the centre. Choosing another does not move the object.
    void setReferencePoint(Point local);

    float scale() const { return scale_.x; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { change(scale_, {x, y}); }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { change(alpha_, std::clamp(alpha, 0.0F, 1.0F)); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    /// Visible and not wholly transparent. Only such objects are drawn and touched.
    bool showing() const { return visible_ && alpha_ > 0; }

    /// From the object's own coordinates to its parent's, and to the screen's.
    Transform transform() const;
    Transform stageTransform() const;
    Point toStage(Point local) const { return stageTransform()(local); }
    Point toLocal(Point onScreen) const { return stageTransform().inverse()(onScreen); }
    virtual Box localBounds() const = 0;
    Box bounds() const { return transform()(localBounds()); }
    Box stageBounds() const { return stageTransform()(localBounds()); }

    Task after(Millis delay, Action action);
    /// A late tick is not made up for.
    Task every(Millis period, Action action);
    Task onFrame(Action action);
    Task tween(const Tween& to, Action onComplete = {});
    /// Calls `apply` on every frame with the share of `time` that has passed, the last time with exactly 1.
    Task animate(Millis time, std::function<void(float)> apply, Action onComplete = {});

    /// A handler answers whether it took the event; if not, the event goes on to the object's parent and
    /// to what lies beneath. An empty handler stops the listening.
    void onTouch(std::function<bool(const Touch&)> handler) { touchHandler_ = std::move(handler); }
    void onTap(std::function<bool(const Tap&)> handler) { tapHandler_ = std::move(handler); }
    /// A mouse wheel turned over the object, in units to scroll down.
    void onWheel(std::function<bool(float)> handler) { wheelHandler_ = std::move(handler); }
    /// Switched off, touches pass through the object and its children, and one that they hold is cancelled.
    void setTouchable(bool touchable);
    /// Touches inside this box of the object's own hit it, in place of those on what it draws.
    void setTouchArea(Box local) { touchArea_ = local; }
    /// The rest of the touch under way comes to this object alone. The focus ends with the touch.
    void takeFocus();
    void releaseFocus();
    bool hasFocus() const;

    /// Shows a modal alert with one to four buttons, after any that are waiting. `onChoice` hears the
    /// number of the button, from 1.
    void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                   std::function<void(int)> onChoice = {});

    /// What the object shows, seen from its parent's `state`.
    DrawList drawList(const DrawState& state = {}) const;

protected:
    /// What is to be drawn: the ordinary objects, and the native widgets that go above them all.
    struct Layers {
        DrawList content;
        DrawList widgets;
    };

    virtual void draw(Layers& layers, const DrawState& state) const = 0;
    /// Makes this a native widget: drawn, and touched, above every ordinary object wherever it is added.
    void floatAboveContent() { floats_ = true; }
    /// Asks for the screen to be drawn again.
    void changed();

    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        changed();
    }

private:
    friend class Group;
    friend class TouchRouter;

    /// The objects under a point, front to back, each before its parent.
    struct Hits {
        std::vector<DisplayObject*> widgets;
        std::vector<DisplayObject*> content;
    };

    Task start(Scheduler::Kind kind, std::function<void(Scheduler::Job&)> step);
    void drawInParent(Layers& layers, const DrawState& parentState) const;
    bool hitInParent(Point point, Hits& hits);
    virtual bool hit(Point local, Hits& hits);
    virtual void endLife() { life_.reset(); }

    Platform& platform_;
    Group* parent_ = nullptr;
    std::shared_ptr<const void> life_;
    Point position_;
    Point reference_;
    Point scale_{1, 1};
    float rotation_ = 0;
    float alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool floats_ = false;
    std::optional<Box> touchArea_;
    std::function<bool(const Touch&)> touchHandler_;
    std::function<bool(const Tap&)> tapHandler_;
    std::function<bool(float)> wheelHandler_;
};

/// Holds other objects, back to front. It is touched where one of them is.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    /// Makes an object on top of the other children. The platform is supplied to a constructor that
    /// takes it first: `add<Picture>(name, box)`, but `add<Button>(app, ...)`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Platform&, Args...>) {
            return insert(std::make_unique<T>(platform(), std::forward<Args>(args)...));
        } else {
            return insert(std::make_unique<T>(std::forward<Args>(args)...));
        }
    }

    template <class T>
    T& insert(std::unique_ptr<T> child) {
        T& object = *child;
        adopt(std::move(child));
        return object;
    }

    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    /// The children of one type, back to front. The list is a copy, so they may be removed on the way.
    template <class T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (const auto& child : children_) {
            if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        }
        return found;
    }
    void removeChildren();

    /// Children show, and are touched, only inside this box of the group's own.
    void setClip(Box local) { change(clip_, std::optional(local)); }
    const std::optional<Box>& clip() const { return clip_; }
    /// A clip with a soft shape: children show where the picture, stretched over the box, is white.
    void setMask(const std::string& picture, Box local);

    Box localBounds() const override;

protected:
    void draw(Layers& layers, const DrawState& state) const override;

private:
    friend class DisplayObject;

    void adopt(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    bool hit(Point local, Hits& hits) override;
    void endLife() override;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Box> clip_;
    std::shared_ptr<Image> mask_;
};

}  // namespace glyphspin
