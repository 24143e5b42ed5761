/*
 * Builds the objects that the game shares and runs its start-up. The constructor claims the
 * documents, opens the stores on them and clears up what an interrupted run left behind. After
 * that, start() puts up the splash and settles the mini state from the first play date, while the
 * word lists load frame by frame. Frame work, timers and alerts hang on one root group, so that
 * they can be ended together.
 */
#include "state/app.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/console.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/consoleFramed.h"
#include "state/constants/dialogueFacebook.h"
#include "state/constants/landing.h"
#include "state/constants/screen.h"
#include "state/highScoreMgr.h"
#include "state/sceneNames.h"

namespace glyphspin {
namespace {

constexpr std::string_view prefVersion = "version1A";
constexpr std::string_view saveVersion = "version1A";
constexpr std::string_view contentVersion = "version1";

constexpr Millis splashTime = 2000;

void printDeviceInfo(const Device& device, const ConstantsHolder& settled) {
    constexpr std::size_t dashes = 24;
    const Size actual = device.actualContentSize;
    consoleFramed(fmt::format("Platform: {}\nModel: {}\nEnvironment: {}\nBuild: {}", device.platformName,
                              device.model, device.environment, device.build),
                  dashes);
    // Pixels are the actual size divided by the content scale, rounded up: a width of 320 at a
    // scale of 0.5 gives 640.
    consoleFramed(fmt::format("Content size: {} x {}\nViewable size: {} x {}\nContent scale: {}\n"
                              "Actual content size: {} x {}\nPixels: {} x {}",
                              settled.contentW, settled.contentH, settled.viewW, settled.viewH,
                              device.contentScale, std::floor(actual.width), std::floor(actual.height),
                              std::ceil(actual.width / device.contentScale),
                              std::ceil(actual.height / device.contentScale)),
                  dashes);
}

/// The platform, once it is sure that no other copy of the game writes to its documents.
Platform& holdingDocuments(Platform& platform) {
    // Runs while the first member is being set up, so a throw ends the construction before any
    // store is opened.
    platform.requireDocuments();
    return platform;
}

}  // namespace

void onSystemEvent(SystemEvent event) {
    if (event == SystemEvent::ApplicationStart) console("*** #1 GOT onSystemEvent -- applicationStart");
}

// Members are made in the order of their declaration in the class, and that order carries meaning:
// platform comes before the stores, Constants before achievementsObject, which keeps a reference
// to it, and flurry before contentMgr, whose callback tests it.
App::App(Platform& host)
    : platform(holdingDocuments(host)),
      prefObject(platform.documents, prefVersion),
      player1(PlayerId::P1, prefObject),
      player2(PlayerId::P2, prefObject),
      player3(PlayerId::P3, prefObject),
      saveObject(platform.documents, saveVersion),
      Constants(platform.device, readSettings(platform.resources)),
      contentMgr(platform.documents, platform.resources, contentVersion,
                 [this](std::string_view event) { logEvent(event); }),
      achievementsObject(platform, GBL, prefObject, Constants),
      sounds(platform.assets, platform.audio(), prefObject),
      dictionary(platform.resources),
      root_(platform.stage().add<Group>()) {
    // Only while the platform holds the folder can no other copy's write be under way.
    if (platform.holdsDocuments())
        platform.documents.removeStaleTemporaries([this](std::string_view name) { return ownsFile(name); });
    // A stop between a game's record and the wipe of its save leaves a game already recorded.
    saveObject.letGoOfRecorded({HighScoreMgr::lastEndedSave(platform.documents), contentMgr.lastEndedSave()});
    prefObject.incrementTimesOpened();
    loadWordLists();
}

App::~App() {
    // The group's callbacks use other members, such as the dictionary, so they have to go before
    // those are destroyed.
    root_.remove();
}

void App::start() {
    platform.onSystemEvent(onSystemEvent);
    showSplashThenLanding();
    // On a first launch both arguments are today's date, since recordFirstPlayDate stores today
    // and returns it.
    GBL.miniActive = Constants.decideMiniActive(recordFirstPlayDate(), todayShortDate());
    printDeviceInfo(platform.device, Constants);
}

PlayerRecord& App::player(PlayerId id) {
    return *PerPlayer<PlayerRecord*>{&player1, &player2, &player3}[id];
}

ShortDate App::todayShortDate() const {
    const LocalTime now = platform.localTime();
    return {now.year, now.month, now.day};
}

void App::logEvent(std::string_view name) {
    if (flurry) flurry->logThis(name);
}

// The constructor passes this test to the removal of stale temporaries, so a new kind of file
// among the documents must be added here to be recognised as the game's own.
bool App::ownsFile(std::string_view name) const {
    return prefObject.ownsFile(name) || saveObject.ownsFile(name) || ContentMgr::ownsFile(name) ||
           HighScoreMgr::ownsFile(name) || AchievementsMgr::ownsFile(name) ||
           name == constants::dialogue::facebookgraphicfile || name == FolderHold::fileName;
}

void App::loadWordLists() {
    auto& loader = root_->add<Group>();
    loader.onFrame([this, &loader] {
        // Adding one letter per frame spreads the work, so that the splash can be drawn meanwhile.
        // A problem raises an alert, but the loader goes on for as long as the dictionary is
        // loading.
        if (const auto problem = dictionary.addNextLetter()) {
            root_->showAlert("Dictionary Error!", *problem, {"Cancel", "OK"});
        }
        // Tested after the addition, so the loader goes in the same frame in which the loading
        // ends.
        if (!dictionary.isLoading()) loader.remove();
    });
}

void App::showSplashThenLanding() {
    auto& splash = Constants.isIPhone5
                       ? root_->add<Picture>(constants::landing::bggfx_ip5, constants::bgpoint_ip5)
                       : root_->add<Picture>(constants::landing::bggfx, constants::bgpoint);
    splash.after(splashTime, [this, &splash] {
        // The change is asked for first, so that the crossfade starts from the launch picture.
        platform.scenes().changeScene(scene::landingscreen);
        splash.remove();
    });
}

ShortDate App::recordFirstPlayDate() {
    // A recorded date is returned untouched, so later launches still measure from the first one.
    if (const auto recorded = prefObject.getPref(pref::firstPlayDate)) return *recorded;
    const ShortDate today = todayShortDate();
    prefObject.setPref(pref::firstPlayDate, today);
    return today;
}

}  // namespace glyphspin
