/*
 * Ties the achievement record and the report queue to one player, the game service and that
 * player's files. Once a new player is known, the files are read; when online, either the queue is
 * sent or, if it is empty, the service's list is compared with the record. A finished game updates
 * and writes the record, and queues its reports while signed in. Queued reports go out one at a
 * time: a confirmation removes its report, writes the queue and sends the next.
 */
#include "state/achievementsMgr.h"

#include <algorithm>
#include <array>

#include "platform/console.h"
#include "platform/platform.h"
#include "platform/web/reachability.h"
#include "state/constantsHolder.h"
#include "state/globalHolder.h"
#include "state/jsonReader.h"
#include "state/prefMgr.h"
#include "state/textUtils.h"

namespace glyphspin {
namespace {

constexpr int probeEvents = 4;
constexpr std::string_view recordPrefix = "ach_";
constexpr std::string_view queuePrefix = "pending_";

constexpr std::string_view fileEnding = ".txt";

/// One of a player's files: the record or the queue.
std::string fileNameOf(std::string_view prefix, std::string_view playerId) {
    return std::string(prefix) + stripAllButLettersNumbers(playerId) + std::string(fileEnding);
}

std::string_view leaderboardOf(GameMode mode) {
    if (mode == GameMode::Finder) return "grp.finder_points";
    return mode == GameMode::Challenge ? "grp.challenge_points" : "grp.frenzy_time";
}

std::string offlineAdvice(const std::string& opening) {
    return opening + " check your Internet connection and/or open the Apple Game Center App and sign in.";
}

}  // namespace

AchievementsMgr::AchievementsMgr(Platform& platform, GlobalHolder& globals, const PrefMgr& preferences,
                                 const ConstantsHolder& constants)
    : platform_(platform),
      globals_(globals),
      preferences_(preferences),
      constants_(constants),
      root_(platform.stage().add<Group>()) {}

AchievementsMgr::~AchievementsMgr() {
    // The callbacks of the alerts and the probe hold this object, so they must not outlast it.
    root_.remove();
}

bool AchievementsMgr::signedIn() const {
    return globals_.gameCenterLoggedIn;
}

bool AchievementsMgr::online() const {
    // An unknown connection equals neither true nor false: it counts as not online here, yet does
    // not make a finished game start another probe.
    return signedIn() && globals_.connectedToWeb == true;
}

void AchievementsMgr::checkInternetAccessible() {
    globals_.connectedToWeb.reset();
    internetCounter_ = 0;
    // The old probe goes first, or both would raise the same counter and the new one would be
    // stopped before its own four events.
    probe_.remove();
    probe_ = root_->add<ReachabilityProbe>(constants_.reachabilityhost, [this](bool reachable) {
        globals_.connectedToWeb = reachable;
        if (++internetCounter_ == probeEvents) probe_.remove();
    });
}

void AchievementsMgr::getPlayerIdentity() {
    if (signedIn()) {
        gameCenter_->loadLocalPlayer([this](const auto& player) {
            if (player) getIdentityCallback(*player);
        });
    } else if (constants_.isSimulator()) {
        // No service is asked on this path, and each call starts again with an empty record and
        // queue.
        player_ = {"simulator", "simulator"};
        initFirstTime();
    }
}

void AchievementsMgr::getIdentityCallback(const GameCenter::Player& player) {
    const bool known = player_ && player_->id == player.id;
    // Set before the restore, which builds the file names from this id. For a player already
    // known, only these details are refreshed, and the record in memory stays as it is.
    player_ = player;
    if (known) return;
    if (!checkAndRestoreAllData()) initFirstTime();
    if (!online()) return;
    // Waiting reports go first; the service's list is requested only when none are queued, as its
    // figures could still lack them.
    if (pendingAchievements_.empty()) return loadAchievementsData();
    reportPendingAchievements();
}

void AchievementsMgr::performInitialLogic() {
    // With no player known the restore fails, and the fresh start then clears the memory without
    // writing a file.
    if (!checkAndRestoreAllData()) initFirstTime();
    reportPendingAchievements();
}

void AchievementsMgr::loadAchievementsData() {
    gameCenter_->loadAchievements([this](const std::optional<Reports>& list) {
        if (!list) return initFirstTime();
        if (list->empty()) return;
        const Reports behind = achieveA_.compareGCAchievementsToLocal(*list);
        // Written even when there is nothing to report, since the comparison may have raised flags
        // or counts.
        writeAchievementData();
        if (behind.empty()) return;
        enqueue(behind);
        reportPendingAchievements();
    });
}

void AchievementsMgr::finderGameComplete(int points, int hints) {
    gameComplete(achieveA_.finderGameComplete(points, hints), GameMode::Finder, points);
}

void AchievementsMgr::frenzyGameComplete(int finalSeconds, int hints, int doubles) {
    // The new probe makes the connection unknown, so until it answers, this game's reports are
    // queued but not sent.
    if (globals_.connectedToWeb == false) checkInternetAccessible();
    gameComplete(achieveA_.frenzyGameComplete(finalSeconds, hints, doubles), GameMode::Frenzy, finalSeconds);
}

void AchievementsMgr::challengeGameComplete(int wordCount, bool authorFlag, int score) {
    if (globals_.connectedToWeb == false) checkInternetAccessible();
    gameComplete(achieveA_.challengeGameComplete(wordCount, authorFlag), GameMode::Challenge, score);
}

void AchievementsMgr::gameComplete(const Reports& reports, GameMode mode, int leaderboardValue) {
    // The record is written whatever the connection, so a known player's progress is kept while
    // signed out. Its reports are then not queued; signed in but not connected, they are queued
    // and wait.
    writeAchievementData();
    if (online()) gameCenter_->setHighScore(leaderboardOf(mode), leaderboardValue);
    if (reports.empty() || !signedIn()) return;
    enqueue(reports);
    if (online()) reportPendingAchievements();
}

void AchievementsMgr::setAchievement(const Report& report) {
    if (!signedIn()) return offlineAlert();
    gameCenter_->reportAchievement(report, [this](const std::optional<std::string>& id) {
        // Without an id nothing is confirmed: the chain stops, and a queued report keeps its place
        // until sending is started again.
        if (id) setAchievementCallback(*id);
    });
}

void AchievementsMgr::reportPendingAchievements() {
    // A copy, since an answer that comes at once takes the report out of the queue.
    if (signedIn() && !pendingAchievements_.empty())
        setAchievement(Report(pendingAchievements_.reports().front()));
}

void AchievementsMgr::setAchievementCallback(const std::string& id) {
    // Nothing is left to confirm when a report went past an empty queue, or the queue was wiped
    // before the answer came.
    if (pendingAchievements_.empty()) return;
    pendingAchievements_.confirm(id);
    // Written before the next report is sent, so that a stop in between does not leave a confirmed
    // report in the file.
    writePendingFile();
    reportPendingAchievements();
}

void AchievementsMgr::showAchievements() {
    if (!online()) return offlineAlert();
    gameCenter_->showAchievements();
}

void AchievementsMgr::showLeaderboard(GameMode kind) {
    if (!online()) return offlineAlert();
    gameCenter_->showLeaderboards({leaderboardOf(kind)});
}

void AchievementsMgr::offlineAlert() {
    root_->showAlert("Game Center Offline",
                     offlineAdvice("If you wish to view High Scores or Achievements, please"), {"OK"});
}

void AchievementsMgr::wipeAllAchievements() {
    const auto ask = [this](std::string question) {
        root_->showAlert("Erase Achievements?", std::move(question), {"YES", "NO"},
                         [this](int button) { touchedWipeButton(button); });
    };
    const bool wanted = preferences_.getPref(pref::useGameCenter);
    // The service's question comes before the simulator's, so the latter appears only if the
    // preference is off or the service is not online. With the preference off outside the
    // simulator, nothing is shown.
    if (wanted && online()) {
        ask("You have chosen to clear the achievement information on this device. Do you also wish to reset "
            "and clear all of your achievements in the Game Center?\n\nUser Name: " +
            alias() + "\nNote: this may not be reversed!");
    } else if (constants_.isSimulator()) {
        ask("Test Wiping Achievements in simulator");
    } else if (wanted) {
        root_->showAlert(
            "Game Center Offline",
            offlineAdvice("If you wish to erase your Game Center Achievements, you need to either"), {"OK"});
    }
}

void AchievementsMgr::touchedWipeButton(int button) {
    // Buttons are counted from 1 in the order in which the alert lists them, YES before NO.
    constexpr int yes = 1;
    if (button != yes) return;
    if (constants_.isSimulator()) return initFirstTime();
    // Asked again, since the sign-in may have changed while the question was open.
    if (!signedIn()) return offlineAlert();
    // Emptying the queue before the reset keeps old reports from being sent afterwards and filling
    // the service again.
    initFirstTime();
    gameCenter_->resetAchievements([this] {
        root_->showAlert(
            "Achievements Reset",
            "User Name: " + alias() +
                "\n\nAll of your Achievements in the Apple Game Center (for Glyphspin) have been "
                "wiped and reset.",
            {"OK"});
    });
}

void AchievementsMgr::printNewAchievementsData(const Reports& reports) {
    for (const auto& [id, percentage] : reports)
        console("ID: " + id + "  pct: " + std::to_string(percentage));
}

std::string AchievementsMgr::fileName(std::string_view prefix) const {
    // Needs a known player; its callers test player_ first.
    return fileNameOf(prefix, player_->id);
}

bool AchievementsMgr::ownsFile(std::string_view name) {
    return std::ranges::any_of(std::array{recordPrefix, queuePrefix}, [name](std::string_view prefix) {
        if (!name.starts_with(prefix) || !name.ends_with(fileEnding)) return false;
        // No prefix contains a dot, so prefix and ending cannot overlap and this length cannot
        // wrap below zero.
        const std::string_view id =
            name.substr(prefix.size(), name.size() - prefix.size() - fileEnding.size());
        // The name is built again from its middle part, so one whose id the stripping would alter
        // is refused.
        return fileNameOf(prefix, id) == name;
    });
}

bool AchievementsMgr::checkAndRestoreAllData() {
    if (!player_) return false;
    const auto record = AchievementRecord::read(JsonValue::read(platform_.documents, fileName(recordPrefix)));
    if (!record) return false;
    achieveA_ = *record;
    // The record alone decides whether the restore succeeds; a damaged queue file just leaves the
    // queue empty.
    pendingAchievements_ = ReportQueue::read(JsonValue::read(platform_.documents, fileName(queuePrefix)));
    return true;
}

// For a known player this also overwrites both files, so whatever they held is gone.
void AchievementsMgr::initFirstTime() {
    achieveA_ = {};
    pendingAchievements_ = {};
    writeAchievementData();
    writePendingFile();
}

void AchievementsMgr::writeAchievementData() const {
    if (player_) platform_.documents.replace(fileName(recordPrefix), achieveA_.json());
}

void AchievementsMgr::enqueue(const Reports& reports) {
    pendingAchievements_.merge(reports);
    writePendingFile();
}

void AchievementsMgr::writePendingFile() const {
    if (player_) platform_.documents.replace(fileName(queuePrefix), pendingAchievements_.json());
}

}  // namespace glyphspin
