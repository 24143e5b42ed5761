#pragma once

#include <array>
#include <string_view>

#include "state/constants/landing.h"
#include "state/gameTypes.h"

namespace glyphspin {

/// A mode and collection that the landing screen offers, with its button.
struct GameChoice {
    std::string_view id;
    GameMode gameName;
    GameSubtype subType;
    /// Empty for the mini collection, whose name is a setting.
    std::string_view title;
    /// The base name of the button's pictures. The "_down.png" one doubles as the game's logo.
    std::string_view gfx;
    constants::landing::GameButtonPoint point;
};

inline constexpr auto gameChoices = [] {
    using namespace constants::landing;
    using enum GameMode;
    using enum GameSubtype;
    return std::to_array<GameChoice>({
        {"finderBtn", Finder, Essential, "Glyphspin Finder", finderbtngfx, finderbtnpoint},
        {"frenzyBtn", Frenzy, Essential, "Glyphspin Frenzy", frenzybtngfx, frenzybtnpoint},
        {"challengeBtn", Challenge, Essential, "Glyphspin Challenge", challengebtngfx, challengebtnpoint},
        {"ws_frenzyBtn", Wsf, Essential, "Bonus - Word Skelby Frenzy", ws_frenzybtngfx, ws_frenzybtnpoint},
        {"findermovieBtn", Finder, Movies1, "Finder - At the Movies Collection", findermovie1btngfx,
         findermovie1btnpoint},
        {"frenzycoll1Btn", Frenzy, Collection1, "Frenzy - Giant Collection", frenzycoll1btngfx,
         frenzycoll1btnpoint},
        {"findercoll1Btn", Finder, Collection1, "Finder - Special Collection", findercoll1btngfx,
         findercoll1btnpoint},
        {"frenzymagic1Btn", Frenzy, Magic1, "Frenzy - Magic Words Collection", frenzymagic1btngfx,
         frenzymagic1btnpoint},
        {"challengecoll1Btn", Challenge, Collection1, "Challenge - Expert Collection", challengecoll1btngfx,
         challengecoll1btnpoint},
        {"finderminiBtn", Finder, Mini, "", finderminibtngfx, finderminibtnpoint},
        {"mp2Btn", Mp2, None, "Glyphspin Multi-Player", mp2btngfx, mp2btnpoint},
        {"mp3Btn", Mp3, None, "Glyphspin Multi-Player", mp3btngfx, mp3btnpoint},
        {"mps2Btn", Mps2, None, "Glyphspin Multi-Player Speed", mps2btngfx, mps2btnpoint},
        {"mps3Btn", Mps3, None, "Glyphspin Multi-Player Speed", mps3btngfx, mps3btnpoint},
    });
}();

/// A collection that the mode does not have stands for the mode's first.
constexpr const GameChoice& gameChoice(GameMode mode, GameSubtype subtype) {
    const GameChoice* found = nullptr;
    for (const GameChoice& choice : gameChoices) {
        if (choice.gameName == mode && (found == nullptr || choice.subType == subtype)) found = &choice;
    }
    return *found;
}

}  // namespace glyphspin
