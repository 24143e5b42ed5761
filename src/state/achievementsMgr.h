#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ref.h"
#include "state/gameCenter.h"
#include "state/gameTypes.h"

namespace glyphspin {

class Group;
class Platform;
class PrefMgr;
struct ConstantsHolder;
struct GlobalHolder;

/// Keeps the achievements of the Game Center player, and the reports that the service has yet to confirm,
/// in two files named after that player. The game itself neither signs in nor reports a game's end.
class AchievementsMgr {
public:
    AchievementsMgr(Platform& platform, GlobalHolder& globals, const PrefMgr& preferences,
                    const ConstantsHolder& constants);
    ~AchievementsMgr();
    AchievementsMgr(const AchievementsMgr&) = delete;
    AchievementsMgr& operator=(const AchievementsMgr&) = delete;

    GameCenter& gameCenter() const { return *gameCenter_; }
    void setGameCenter(std::unique_ptr<GameCenter> service) { gameCenter_ = std::move(service); }

    /// `connectedToWeb` is unknown from now on, and then follows the probe's first four findings.
    void checkInternetAccessible();
    /// Asks who is signed in, takes up that player's files and brings the service into line with them.
    void getPlayerIdentity();
    /// Reads the known player's record again, and sends what is queued.
    void performInitialLogic();

    void finderGameComplete(int points, int hints);
    void frenzyGameComplete(int finalSeconds, int hints, int doubles);
    void challengeGameComplete(int wordCount, bool authorFlag, int score);
    /// Sends one report on its own, past the queue.
    void setAchievement(const Report& report);

    void showAchievements();
    /// Finder, Frenzy and Challenge have one.
    void showLeaderboard(GameMode kind);
    void offlineAlert();
    /// Asks the player first.
    void wipeAllAchievements();

    static void printNewAchievementsData(const Reports& reports);

    /// Whether the file of this name among the documents is some player's record or queue.
    static bool ownsFile(std::string_view name);

private:
    bool signedIn() const;
    /// Signed in and connected.
    bool online() const;

    void getIdentityCallback(const GameCenter::Player& player);
    void loadAchievementsData();
    void gameComplete(const Reports& reports, GameMode mode, int leaderboardValue);
    void reportPendingAchievements();
    void setAchievementCallback(const std::string& id);
    void touchedWipeButton(int button);

    std::string alias() const { return player_ ? player_->alias : ""; }
    std::string fileName(std::string_view prefix) const;
    [[nodiscard]] bool checkAndRestoreAllData();
    void initFirstTime();
    void writeAchievementData() const;
    void enqueue(const Reports& reports);
    void writePendingFile() const;

    Platform& platform_;
    GlobalHolder& globals_;
    const PrefMgr& preferences_;
    const ConstantsHolder& constants_;
    std::unique_ptr<GameCenter> gameCenter_ = std::make_unique<AbsentGameCenter>();

    /// Nothing is written while no player is known.
    std::optional<GameCenter::Player> player_;
    AchievementRecord achieveA_;
    ReportQueue pendingAchievements_;

    /// Owns the alerts and the probe.
    Ref<Group> root_;
    Ref<Group> probe_;
    int internetCounter_ = 0;
};

}  // namespace glyphspin
