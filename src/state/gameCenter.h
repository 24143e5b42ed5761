#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/achievements.h"

namespace glyphspin {

/// The game service that keeps achievements and leaderboards. An answer may come at once, later on the
/// game's thread, or never; none comes once the service has been destroyed.
class GameCenter {
public:
    struct Player {
        std::string id;
        std::string alias;
    };

    struct LeaderboardView {
        std::string_view category;
        std::string_view timeScope = "Today";
        int firstRank = 1;
        int lastRank = 50;
    };

    /// Hears the answer's data, if it has any.
    template <class Data>
    using Answer = std::function<void(std::optional<Data>)>;

    virtual ~GameCenter() = default;

    virtual void signIn(std::function<void(bool)> onAnswer) = 0;
    virtual void loadLocalPlayer(Answer<Player> onAnswer) = 0;
    virtual void loadAchievements(Answer<Reports> onAnswer) = 0;
    /// Shows the completion banner. The answer is the id that was confirmed.
    virtual void reportAchievement(const Report& report, Answer<std::string> onAnswer) = 0;
    virtual void setHighScore(std::string_view category, int value) = 0;
    virtual void resetAchievements(std::function<void()> onDone) = 0;
    virtual void showLeaderboards(const LeaderboardView& view) = 0;
    virtual void showAchievements() = 0;
};

/// The service that ships with the game. It never signs in, and so is never asked for anything else.
class AbsentGameCenter final : public GameCenter {
public:
    void signIn(std::function<void(bool)> onAnswer) override { onAnswer(false); }
    void loadLocalPlayer(Answer<Player> /*onAnswer*/) override {}
    void loadAchievements(Answer<Reports> /*onAnswer*/) override {}
    void reportAchievement(const Report& /*report*/, Answer<std::string> /*onAnswer*/) override {}
    void setHighScore(std::string_view /*category*/, int /*value*/) override {}
    void resetAchievements(std::function<void()> /*onDone*/) override {}
    void showLeaderboards(const LeaderboardView& /*view*/) override {}
    void showAchievements() override {}
};

}  // namespace glyphspin
