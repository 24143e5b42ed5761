/*
 * Runs the sign-in as a chain of callbacks: probe the network, wait for a finding, ask the
 * service, then hand over to the achievements. The connection found at the first step is passed
 * along by value, so later findings of the probe do not change the course of this sign-in.
 */
#include "state/app.h"
#include "state/eventConsole.h"

namespace glyphspin {

void App::doApplicationStartChecks() {
    GBL.gameCenterLoggedIn = false;
    // Makes the connection unknown before the listener starts, which therefore cannot act on an
    // old finding.
    achievementsObject.checkInternetAccessible();
    auto& listener = root_->add<Group>();
    listener.onFrame([this, &listener] {
        if (!GBL.connectedToWeb.has_value()) return;
        listener.remove();
        if (prefObject.getPref(pref::useGameCenter)) decideGameCenter(*GBL.connectedToWeb);
    });
}

void App::decideGameCenter(bool connected) {
    if (Constants.isSimulator()) {
        if (eventConsole) eventConsole->print("Running in the simulator");
        // gameCenterLoggedIn is still false here, which leads getPlayerIdentity into its simulator
        // branch.
        return achievementsObject.getPlayerIdentity();
    }
    if (!connected && eventConsole) eventConsole->warning("Not connected");
    // Also when not connected: a player whom the service remembers has reports queued for later.
    achievementsObject.gameCenter().signIn(
        [this, connected](bool signedIn) { gameCenterAnswered(signedIn, connected); });
}

void App::gameCenterAnswered(bool signedIn, bool connected) {
    // Set before getPlayerIdentity, which asks the service for the player only if this flag is
    // true.
    GBL.gameCenterLoggedIn = signedIn;
    if (signedIn && eventConsole)
        eventConsole->info(connected ? "Signed in" : "Signed in while not connected");
    achievementsObject.getPlayerIdentity();

    // The exchange clears the request, so its one alert, of success or failure, is not repeated at
    // the next sign-in.
    if (!std::exchange(GBL.clickGameCenterConnect, false)) return;
    if (!signedIn || !connected) return achievementsObject.offlineAlert();
    root_->showAlert("Game Center", "Your scores and achievements will now be reported to Game Center.",
                     {"OK"});
}

}  // namespace glyphspin
