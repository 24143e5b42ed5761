#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "monkey/watchedGame.h"
#include "platform/random.h"
#include "support/loopbackServer.h"

namespace glyphspin::test {

/// Plays the whole game by touch, now sensibly and now at random, and launches it again from time to time on
/// another screen or day. The same seed gives the same run.
class Monkey {
public:
    /// How often each scene, dialog, alert and game end was come upon.
    using Reached = std::map<std::string, int>;

    Monkey(std::uint64_t seed, std::filesystem::path documents);

    /// Goes on until at least so many inputs have been made. Answers what went wrong, with the last inputs
    /// before it; empty when nothing did.
    [[nodiscard]] std::string run(std::int64_t inputs);

    std::int64_t inputs() const { return inputs_; }
    const Reached& reached() const { return reached_; }

private:
    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    void launch();
    void note(std::string_view input, const Sight& sight);

    void takeTurn();
    void playOn(int words);
    void runClockDown();
    void romp(int inputs);
    void anyInput();
    void touchInPhases();
    void tapAnyButton();
    void typeAnything();
    void answerAlert(const Alert& alert);
    void disturb();

    Point anyPoint();
    Millis anyShortTime();
    const GameChoice& anyChoice();

    Random random_;
    std::filesystem::path documents_;
    const ScopedVariable token_;
    LoopbackServer server_;
    std::optional<WatchedGame> game_;

    std::int64_t inputs_ = 0;
    std::deque<std::string> lastInputs_;
    Reached reached_;
    /// What was on the screen after the last input.
    std::vector<std::string> showing_;
};

}  // namespace glyphspin::test
