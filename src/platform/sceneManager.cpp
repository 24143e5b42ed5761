/*
 * Swaps the live scene in two steps. A request only stores the name and covers the stage with a
 * still; applyQueuedChange then removes the old scene, builds the next from its factory and fades
 * the still out.
 */
#include "platform/sceneManager.h"

#include "platform/console.h"
#include "platform/picture.h"
#include "platform/platform.h"

namespace glyphspin {

void SceneManager::add(std::string_view name, Factory factory) {
    factories_[std::string(name)] = std::move(factory);
}

void SceneManager::changeScene(std::string_view name) {
    if (isLeaving()) return;
    if (!factories_.contains(name)) return console("PROBLEM there is no scene " + std::string(name));
    next_ = name;

    Platform& platform = view_.platform();
    DrawList shown = platform.stage().drawList();
    // A still that is half faded is drawn into the new one, so a request in mid-crossfade does not
    // make the picture jump.
    for (DrawItem& fading : cover_.drawList()) shown.push_back(std::move(fading));
    const Box screen = platform.device.screen();
    const auto pixels = [&platform, screen, shown = std::move(shown)] {
        return platform.graphics().render(shown, screen, platform.displayScale(), black);
    };
    still_.remove();
    still_ = cover_.add<Picture>(std::make_shared<Image>(Image{screen.size(), pixels}), screen);
}

void SceneManager::applyQueuedChange() {
    if (!isLeaving()) return;
    view_.platform().cancelTouch();
    if (current_) current_->clean();
    current_.remove();
    still_->tween({.time = effectTime_, .alpha = 0}, [this] { still_.remove(); });

    currentName_ = std::exchange(next_, {});
    current_ = view_.insert(factories_.at(currentName_)());
    current_->enter();
}

}  // namespace glyphspin
