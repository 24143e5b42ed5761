/*
 * Gives each scene's name a constant, and picks the scene for a game mode from those same
 * constants, so that a misspelled name fails to compile instead of failing as a text at run time.
 */
#pragma once

#include <string_view>

#include "state/gameTypes.h"

namespace glyphspin::scene {

// Being inline, these can be included from many sources and still be one object each.
inline constexpr std::string_view landingscreen = "landingscreen";
inline constexpr std::string_view transScreen = "transScreen";
inline constexpr std::string_view transToLanding = "transToLanding";
inline constexpr std::string_view di_firsttime_play = "di_firsttime_play";
inline constexpr std::string_view di_firstchallenge = "di_firstchallenge";
inline constexpr std::string_view gamescreen = "gamescreen";
inline constexpr std::string_view gamescreenchallenge = "gamescreenchallenge";
inline constexpr std::string_view gamescreenfinder = "gamescreenfinder";
inline constexpr std::string_view gamescreenfrenzy = "gamescreenfrenzy";
inline constexpr std::string_view gamescreenwsf = "gamescreenwsf";

/// The scene that a mode is played in.
constexpr std::string_view gameScreenOf(GameMode mode) {
    switch (mode) {
        case GameMode::Challenge: return gamescreenchallenge;
        case GameMode::Finder: return gamescreenfinder;
        case GameMode::Frenzy: return gamescreenfrenzy;
        case GameMode::Wsf: return gamescreenwsf;
        // Modes without a case share this scene. A new mode with a screen of its own needs a case
        // above, or it silently lands here.
        default: return gamescreen;
    }
}

}  // namespace glyphspin::scene
