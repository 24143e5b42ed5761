#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/displayObject.h"

namespace glyphspin {

/// One whole screen of the game. It is made anew on every entry.
class Scene : public Group {
public:
    using Group::Group;

    /// Called once the scene is on the stage, for whatever a constructor cannot do.
    virtual void enter() {}
    /// Called as the scene is left, before the next one is made, to put back what lies outside it.
    virtual void clean() {}
};

/// Keeps exactly one scene live, and crossfades from a still of the last one to the next.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    /// Scenes go into `view`, the still into `cover`.
    SceneManager(Group& view, Group& cover) : view_(view), cover_(cover) {}

    void add(std::string_view name, Factory factory);
    /// Takes the still of the stage now and makes the change at the end of the frame. Further requests
    /// until then are ignored.
    void changeScene(std::string_view name);
    void setEffectTime(Millis time) { effectTime_ = time; }

    /// From the request to the end of the crossfade.
    bool isChanging() const { return isLeaving() || still_; }
    /// The live scene is about to go.
    bool isLeaving() const { return !next_.empty(); }
    /// Empty before the first scene.
    const std::string& currentName() const { return currentName_; }
    Scene* current() const { return current_.get(); }

    void applyQueuedChange();

private:
    Group& view_;
    Group& cover_;
    std::map<std::string, Factory, std::less<>> factories_;
    Millis effectTime_ = 400;
    std::string next_;
    std::string currentName_;
    Ref<Scene> current_;
    Ref<DisplayObject> still_;
};

}  // namespace glyphspin
