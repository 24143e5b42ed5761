/*
 * Ties each scene name to a factory for its class, so that other code can change scene by name
 * without knowing the class. A new scene needs a name and a line in registerScenes.
 */
#include "frontend/scenes.h"

#include "board/boardGameScreen.h"
#include "board/gamescreenchallenge.h"
#include "finder/gamescreenfinder.h"
#include "frenzy/gamescreenfrenzy.h"
#include "frenzy/gamescreenwsf.h"
#include "frontend/di_firstchallenge.h"
#include "frontend/di_firsttime_play.h"
#include "frontend/landingscreen.h"
#include "frontend/transScreen.h"
#include "frontend/transToLanding.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/sceneNames.h"

namespace glyphspin {
namespace {

template <class SceneType>
void registerScene(App& app, std::string_view name) {
    // Registering builds no scene. That matters because constructors such as TransScreen's read
    // the chosen mode from GBL. The lambda holds app by reference, so app must outlive its use by
    // the scene manager.
    app.platform.scenes().add(name, [&app] { return std::make_unique<SceneType>(app); });
}

}  // namespace

void registerScenes(App& app) {
    registerScene<LandingScreen>(app, scene::landingscreen);
    registerScene<TransScreen>(app, scene::transScreen);
    registerScene<TransToLanding>(app, scene::transToLanding);
    registerScene<BoardGameScreen>(app, scene::gamescreen);
    registerScene<ChallengeScreen>(app, scene::gamescreenchallenge);
    registerScene<FirstTimePlay>(app, scene::di_firsttime_play);
    registerScene<FirstChallenge>(app, scene::di_firstchallenge);
    registerScene<FinderScreen>(app, scene::gamescreenfinder);
    registerScene<FrenzyScreen>(app, scene::gamescreenfrenzy);
    registerScene<WSFScreen>(app, scene::gamescreenwsf);
}

}  // namespace glyphspin
