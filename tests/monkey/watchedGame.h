#pragma once

#include <functional>
#include <map>
#include <string>

#include "monkey/sight.h"
#include "state/gameChoices.h"
#include "support/harness.h"

namespace glyphspin::test {

/// The whole game, checked for contradictions after every input: a tap, a drag, a wait and so on. It finds
/// its own way into any mode and plays real words there. Whatever is wrong throws.
class WatchedGame : public Game {
public:
    using Game::Game;

    /// Counts and checks an input that has just been made.
    void made(std::string_view input);
    void tapAt(Point point);
    void swipe(Point from, Point to, Millis time);
    /// A long time passes in frames as far apart as on a slow machine.
    void pass(Millis time);
    /// Taps the first of the buttons that is on. False when none is.
    bool tapAnyOf(std::initializer_list<std::string_view> ids);

    Sight sight() { return Sight(platform); }
    Point centreOf(Square square);

    /// Goes from wherever the game is to a board that takes touches, resuming what is saved. On the landing
    /// screen it picks `choice`.
    void reachPlay(const GameChoice& choice);
    /// Traces a word that the game wants, calling `beforeLastTouch` just before the touch that enters it.
    /// False when there is none, or something got in the way.
    bool playWord(const std::function<void()>& beforeLastTouch = [] {});
    /// Throws unless a button or an alert answers, at once or after patient waiting and tapping.
    void expectResponse();

    /// Hears of every input, before it is checked.
    std::function<void(std::string_view input, const Sight&)> onInput;

private:
    bool bringIntoView(Square square);
    bool anyButtonResponds();
};

/// The files of a folder, by name.
using Files = std::map<std::string, std::string>;
Files filesIn(const std::filesystem::path& folder);

/// The name of a file that a launch found damaged, and so wrote anew; empty when all were whole.
std::string fileRepaired(const Files& beforeLaunch, const Files& afterLaunch);

}  // namespace glyphspin::test
