#include "frontend/firstTime.h"

#include "state/app.h"
#include "state/sceneNames.h"

namespace glyphspin {
namespace {

/// True if the flag was not set, which it is afterwards.
bool claim(PrefMgr& preferences, pref::Flag seen) {
    if (preferences.getPref(seen)) return false;
    preferences.setPref(seen, true);
    return true;
}

bool claimChallengeInstructions(App& app) {
    return app.GBL.gamemode == GameMode::Challenge && claim(app.prefObject, pref::seenFTChallengeInstructs);
}

}  // namespace

std::string_view sceneAfterGameButton(App& app) {
    // The general instructions teach tracing tap by tap, which Word Skelby Frenzy does not use.
    if (app.GBL.gamemode != GameMode::Wsf && claim(app.prefObject, pref::seenFTInstructs)) {
        return scene::di_firsttime_play;
    }
    return claimChallengeInstructions(app) ? scene::di_firstchallenge : scene::transScreen;
}

std::string_view sceneOfActualGame(App& app) {
    return claimChallengeInstructions(app) ? scene::di_firstchallenge : scene::gameScreenOf(app.GBL.gamemode);
}

}  // namespace glyphspin
