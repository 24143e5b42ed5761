/*
 * Checks how finished games become reports to the achievements service, using a scripted service
 * and a loopback server that takes the network's part. Reports wait in a queue on disk and leave
 * it one by one as they are confirmed, while the record of each player lies in a file of its own.
 * Three tests launch, sign in, finish games through the manager, and compare what the service was
 * told with what the files hold. The last two look at the network probe alone and at the game as
 * shipped.
 */
#include <gmock/gmock.h>

#include "platform/web/reachability.h"
#include "state/app.h"
#include "state/jsonReader.h"
#include "support/harness.h"
#include "support/loopbackServer.h"

namespace glyphspin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Answers at once, and notes what it was told.
struct ScriptedGameCenter : GameCenter {
    void signIn(std::function<void(bool)> onAnswer) override { onAnswer(true); }
    void loadLocalPlayer(Answer<Player> onAnswer) override { onAnswer(player); }
    void loadAchievements(Answer<Reports> onAnswer) override { onAnswer(list); }
    // Notes the report first, then answers with its id if it is confirmed and with nullopt if not.
    // The queue moves on only after a confirmation.
    void reportAchievement(const Report& report, Answer<std::string> onAnswer) override {
        note(report.id, report.percentage);
        onAnswer(confirms ? std::optional(report.id) : std::nullopt);
    }
    void setHighScore(std::string_view category, int value) override { note(category, value); }
    void resetAchievements(std::function<void()> onDone) override { onDone(); }
    void showLeaderboards(const LeaderboardView& view) override { note(view.category, view.lastRank); }
    void showAchievements() override { told.emplace_back("achievements"); }

    void note(std::string_view name, int value) {
        told.push_back(std::string(name) + " " + std::to_string(value));
    }

    Player player{"G:123", "Ann"};
    // An empty list is still an answer: the service knows of no achievements yet.
    std::optional<Reports> list = Reports{};
    bool confirms = true;
    std::vector<std::string> told;
};

/// A launch whose player wants Game Center.
struct Launched : AppHarness {
    explicit Launched(const std::filesystem::path& documents = {}) : AppHarness({.documents = documents}) {
        auto scripted = std::make_unique<ScriptedGameCenter>();
        // Taken before the move, after which the manager owns the service. The pointer is good
        // only while the manager keeps it.
        service = scripted.get();
        manager.setGameCenter(std::move(scripted));
        app().prefObject.setPref(pref::useGameCenter, true);
    }

    void signIn(bool connected) {
        // Without the server's address the sign-in still succeeds, but reports stay in the queue.
        if (connected) app().Constants.reachabilityhost = host.host();
        app().doApplicationStartChecks();
        waitUntil([this] { return app().GBL.gameCenterLoggedIn; }, "the sign-in");
    }

    int finderGames(std::string_view file = "ach_G123.txt") {
        return JsonValue::read(platform.documents, file)["grp.finder_pzl_counter"].integer(-1, 1000);
    }

    Reports queued() {
        return ReportQueue::read(JsonValue::read(platform.documents, "pending_G123.txt")).reports();
    }

    LoopbackServer host;
    AchievementsMgr& manager = app().achievementsObject;
    ScriptedGameCenter* service;
};

TEST(AchievementsMgrTest, ReportsMadeOfflineSurviveARestartAndGoOutInOrder) {
    const TempFolder documents;
    {
        // The block ends the first launch before the second opens the same folder, so the second
        // knows only what was written to disk.
        Launched offline(documents.path());
        offline.signIn(false);
        offline.manager.finderGameComplete(100, 1);
        // Two games make 2 of 100, 4 of 50 and 13 of 15 in per cent, and this one also earns the
        // 25k tier. Newer figures replace older ones, so four reports wait.
        offline.manager.finderGameComplete(25000, 1);
        EXPECT_THAT(offline.service->told, IsEmpty());
    }
    Launched online(documents.path());
    online.service->confirms = false;
    online.signIn(true);
    // Only the first report goes out, as the next waits for its confirmation. The exchange also
    // empties the notes for the check further down.
    EXPECT_THAT(std::exchange(online.service->told, {}), ElementsAre("grp.finder_100pzl 2"));
    EXPECT_EQ(online.queued().size(), 4U) << "what is not confirmed stays";

    online.service->confirms = true;
    online.manager.finderGameComplete(700, 1);
    // The third game makes 3, 6 and 20 per cent. The renewed reports keep their places ahead of
    // the 25k one, and the score goes to the leaderboard without entering the queue.
    EXPECT_THAT(online.service->told,
                ElementsAre("grp.finder_points 700", "grp.finder_100pzl 3", "grp.finder_50pzl 6",
                            "grp.finder_15pzl 20", "grp.finder_25k 100"));
    EXPECT_THAT(online.queued(), IsEmpty());
}

TEST(AchievementsMgrTest, EachPlayerHasARecordThatIsComparedWithTheServices) {
    Launched game;
    // 40 per cent of the 100 rung stands for 40 games, which the new record takes over.
    game.service->list = Reports{{"grp.finder_100pzl", 40}};
    game.signIn(true);
    EXPECT_EQ(game.finderGames(), 40);

    // The id becomes part of a file name and loses its punctuation, so this one gives ach_G9.txt
    // in the documents folder.
    game.service->player = {"../G:9", "Bob"};
    game.service->list = Reports{};
    game.manager.getPlayerIdentity();
    game.manager.finderGameComplete(0, 1);
    EXPECT_EQ(game.finderGames("ach_G9.txt"), 1);

    game.service->told.clear();
    game.service->player = {"G:123", "Ann"};
    // Now the service is behind, so the record's 40 games are reported: 40 of 50 is 80 per cent,
    // and the 15 rung is full.
    game.service->list = Reports{{"grp.finder_100pzl", 30}};
    game.manager.getPlayerIdentity();
    EXPECT_THAT(game.service->told,
                ElementsAre("grp.finder_100pzl 40", "grp.finder_50pzl 80", "grp.finder_15pzl 100"));

    game.app().GBL.gameCenterLoggedIn = false;
    game.manager.finderGameComplete(0, 1);
    EXPECT_EQ(game.finderGames(), 41);
    EXPECT_THAT(game.queued(), IsEmpty()) << "signed out, the reports are dropped";
}

TEST(AchievementsMgrTest, ErasingAndTheScreensNeedTheServiceAndErasingAsksFirst) {
    Launched game;
    // The alert is looked for after a frame has run. A failed ASSERT leaves only this lambda, and
    // the test goes on.
    const auto answer = [&game](std::string_view title, int button) {
        game.runFrame();
        ASSERT_TRUE(game.peek().alert);
        EXPECT_EQ(game.peek().alert->title, title);
        EXPECT_TRUE(game.platform.alerts().choose(button));
    };
    game.manager.wipeAllAchievements();
    answer("Game Center Offline", 1);
    game.manager.showLeaderboard(GameMode::Frenzy);
    answer("Game Center Offline", 1);

    game.signIn(true);
    game.manager.showLeaderboard(GameMode::Frenzy);
    game.manager.showAchievements();
    EXPECT_THAT(game.service->told, ElementsAre("grp.frenzy_time 50", "achievements"));

    game.manager.finderGameComplete(0, 1);
    game.manager.wipeAllAchievements();
    // Button 2 turns the erasing down and the count stays at 1. Button 1 goes through with it and
    // brings a second alert.
    answer("Erase Achievements?", 2);
    EXPECT_EQ(game.finderGames(), 1);
    game.manager.wipeAllAchievements();
    answer("Erase Achievements?", 1);
    answer("Achievements Reset", 1);
    EXPECT_EQ(game.finderGames(), 0);
}

TEST(AchievementsMgrTest, TheProbeFollowsTheNetworkUntilItsFourthFinding) {
    AppHarness game;
    auto host = std::make_optional<LoopbackServer>();
    // The address is given to the probe just once, so a reopened server has to return on the same
    // port.
    const int port = host->port();
    game.app().Constants.reachabilityhost = host->host();
    game.app().achievementsObject.checkInternetAccessible();
    for (const bool reachable : {true, false, true, false}) {
        game.waitUntil([&] { return game.app().GBL.connectedToWeb == reachable; }, "a finding");
        // Turns the network round after a finding: a server that was found is closed, and one that
        // was missed is opened again.
        host.reset();
        if (!reachable) host.emplace(LoopbackServer::Scheme::Http, port);
    }
    // The server is up again after the fourth finding. A probe that still ran would set the value
    // to true, so false shows that it has stopped.
    game.wait(3 * ReachabilityProbe::interval);
    EXPECT_EQ(game.app().GBL.connectedToWeb, false);
}

TEST(AchievementsMgrTest, TheShippedGameNeitherProbesNorCanSignIn) {
    Game game;
    game.app().prefObject.setPref(pref::useGameCenter, true);
    game.waitForScene("landingscreen");
    // nullopt means no finding was made, which differs from false, a host that could not be
    // reached.
    EXPECT_EQ(game.app().GBL.connectedToWeb, std::nullopt);

    game.app().GBL.clickGameCenterConnect = true;
    game.app().doApplicationStartChecks();
    game.waitUntil([&] { return game.peek().alert.has_value(); }, "the alert");
    EXPECT_EQ(game.peek().alert->title, "Game Center Offline");
    EXPECT_FALSE(game.app().GBL.gameCenterLoggedIn);
}

}  // namespace
}  // namespace glyphspin::test
