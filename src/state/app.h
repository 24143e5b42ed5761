#pragma once

#include <optional>
#include <string_view>

#include "platform/ref.h"
#include "state/achievementsMgr.h"
#include "state/constantsHolder.h"
#include "state/contentMgr.h"
#include "state/dictionary.h"
#include "state/flurryAnalytics.h"
#include "state/globalHolder.h"
#include "state/playerCode.h"
#include "state/prefMgr.h"
#include "state/saveGameMgr.h"
#include "state/soundMgr.h"

namespace glyphspin {

class EventConsole;
class Group;
class Platform;
enum class SystemEvent;

/// Nothing is saved when the game is suspended or ends: the game screens save after every word instead.
void onSystemEvent(SystemEvent event);

/// The objects that the whole game shares. Making it counts a launch, reads every store, removes what a write
/// cut short left of their files, loads the sounds and begins to load the word lists, one on every frame.
class App {
public:
    /// Throws FolderInUse, having done nothing, while another copy of the game holds the documents.
    explicit App(Platform& host);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Shows the splash, and then changes to the landing screen.
    void start();
    /// Probes the network and, once its state is known, signs in to Game Center if the player wants that.
    /// Start-up leaves it out.
    void doApplicationStartChecks();

    PlayerRecord& player(PlayerId id);
    ShortDate todayShortDate() const;
    /// Does nothing unless `flurry` exists.
    void logEvent(std::string_view name);

    Platform& platform;
    GlobalHolder GBL;
    PrefMgr prefObject;
    PlayerRecord player1;
    PlayerRecord player2;
    PlayerRecord player3;
    SaveGameMgr saveObject;
    ConstantsHolder Constants;
    /// The game itself never creates it.
    std::optional<FlurryAnalytics> flurry;
    /// Nor this.
    Ref<EventConsole> eventConsole;
    ContentMgr contentMgr;
    AchievementsMgr achievementsObject;
    SoundMgr sounds;
    Dictionary dictionary;

private:
    /// Whether the game writes a file of this name among the documents.
    bool ownsFile(std::string_view name) const;
    void loadWordLists();
    void showSplashThenLanding();
    ShortDate recordFirstPlayDate();
    void decideGameCenter(bool connected);
    void gameCenterAnswered(bool signedIn, bool connected);

    /// Owns start-up's picture, timers and alerts.
    Ref<Group> root_;
};

}  // namespace glyphspin
