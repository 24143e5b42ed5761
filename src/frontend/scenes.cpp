#include "frontend/scenes.h"

#include "platform/platform.h"
#include "state/app.h"
#include "state/sceneNames.h"

namespace glyphspin {
namespace {

template <class SceneType>
void registerScene(App& app, std::string_view name) {
    app.platform.scenes().add(name, [&app] { return std::make_unique<SceneType>(app); });
}

}  // namespace

void registerScenes([[maybe_unused]] App& app) {}

}  // namespace glyphspin
