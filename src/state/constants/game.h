#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "state/constants/letterboard.h"

/// The screens of the board game and Challenge.
namespace glyphspin::constants::game {

struct ButtonPlace {
    std::string_view gfx;
    Box box;
};

/// No button lies where a banner rests, so that all of them can be pressed while one shows.
struct Layout {
    /// The traced-word strip, without and with the rotate button on the screen.
    Box strip;
    Box stripBesideRotate;
    ButtonPlace rotatebtn;
    ButtonPlace closexbtn;
    ButtonPlace magnifybtn;
    ButtonPlace clearbtn;
    ButtonPlace enterbtn;
    ButtonPlace helpbtn;
    ButtonPlace dictionarybtn;
    ButtonPlace pausebtn;
    /// The game's name is part of the background.
    Box wordmark;
};

inline constexpr Layout layout{
    .strip = {8, 22, 270, 40},
    .stripBesideRotate = {42, 22, 236, 40},
    .rotatebtn = {"gfx/game/rotate", {1, 22, 40, 40}},
    .closexbtn = {"gfx/game/close", {279, 22, 40, 40}},
    .magnifybtn = {"gfx/game/magnify", {149, 375, 45, 45}},
    .clearbtn = {"gfx/game/clear", {194, 375, 54, 45}},
    .enterbtn = {"gfx/game/enter", {248, 375, 68, 45}},
    .helpbtn = {"gfx/game/help", {207, 426, 37, 48}},
    .dictionarybtn = {"gfx/game/dictionary", {244, 426, 37, 48}},
    .pausebtn = {"gfx/game/pause", {281, 426, 37, 48}},
    .wordmark = {151, 430, 53, 40},
};

inline constexpr Layout layout_ip5{
    .strip = {8, 20, 304, 42},
    .stripBesideRotate = {8, 20, 304, 42},
    .rotatebtn = {layout.rotatebtn.gfx, {4, -22, 40, 40}},
    .closexbtn = {layout.closexbtn.gfx, {276, -22, 40, 40}},
    .magnifybtn = {"gfx/game/magnify_ip5", {149, 375, 58, 45}},
    .clearbtn = {"gfx/game/clear_ip5", {207, 375, 109, 45}},
    .enterbtn = {"gfx/game/enter_ip5", {207, 421, 109, 56}},
    .helpbtn = {"gfx/game/help_ip5", {4, 480, 96, 42}},
    .dictionarybtn = {"gfx/game/dictionary_ip5", {100, 480, 120, 42}},
    .pausebtn = {"gfx/game/pause_ip5", {220, 480, 96, 42}},
    .wordmark = {62, -16, 196, 28},
};

inline constexpr std::string_view bggfx = "gfx/game/background.png";
inline constexpr std::string_view bggfx_ip5 = "gfx/game/background_ip5.png";

/// The empty table that the cards are dealt on to.
inline constexpr std::string_view boardlogogfx = "gfx/game/table.jpg";
inline constexpr Box boardlogopt = letterboard::stagepospt;

inline constexpr Point timeddialoguexy{-7, 418};

/// The first-time overlays are as large as the tall background, and overhang any other screen.
struct Overlays {
    std::string_view mp;
    std::string_view mps;
    std::string_view chall;
};

inline constexpr Overlays ftoverlaypt{"gfx/game/overlay_mp.png", "gfx/game/overlay_mps.png",
                                      "gfx/game/overlay_challenge.png"};

}  // namespace glyphspin::constants::game
