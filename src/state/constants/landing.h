#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"
#include "state/constants/palette.h"

/// The landing screen, the pre-game screen and the return scene.
namespace glyphspin::constants::landing {

inline constexpr std::string_view bggfx = "Default.png";
inline constexpr std::string_view bggfx_ip5 = "Default-568h@2x.png";
inline constexpr std::string_view appicongfx = "Icon.png";

inline constexpr std::string_view meetquarlegfx = "gfx/dialogue/ldg_meet_quarle_bg.jpg";
inline constexpr std::string_view meetquarlegfx_ip5 = "gfx/dialogue/ldg_meet_quarle_bg_ip5.jpg";
inline constexpr std::string_view homebtngfx = "gfx/btn/home_btn";
inline constexpr Box homebtnpoint{18, 406, 44, 50};
/// A number from 1 to 4 and ".png" are appended: checked, the same pressed, unchecked, the same pressed.
inline constexpr std::string_view checkBoxgfx = "gfx/btn/checkbox";

inline constexpr std::string_view bottomedge = "gfx/bkg/landing_bkg_bottomedge.png";
inline constexpr Box bottomedgepoint = Box::around({160, 476}, {320, 8});

// The three drawers. Each is a group whose origin rests at the x and y of its bar's point, on the screen's
// centre line; the bar itself fills `drawerBar` of the group.
inline constexpr Box drawerBar{-160, -10, 320, 40};
inline constexpr std::string_view solbargfx = "gfx/btn/ldg_sol_bar";
inline constexpr Box solbarpoint{160, 322, drawerBar.width, drawerBar.height};
inline constexpr std::string_view mpbargfx = "gfx/btn/ldg_mp_bar";
inline constexpr Box mpbarpoint{160, 362, drawerBar.width, drawerBar.height};
inline constexpr std::string_view identbargfx = "gfx/btn/ldg_ident_bar";
inline constexpr Box identbarpoint{160, 402, drawerBar.width, drawerBar.height};

/// How far the drawers rise.
inline constexpr float stdPanelMoveDist = 134;
inline constexpr float sol1PanelMoveDist = 226;

// A drawer's background begins above its bar, for the shadow, and runs on under the next bar.
inline constexpr std::string_view soltriplebkggfx = "gfx/bkg/ldg_sol_panel.png";
inline constexpr Box soltriplebkgpoint{-160, -20, 320, sol1PanelMoveDist + 70};
inline constexpr std::string_view solregbkggfx = "gfx/bkg/ldg_mp_panel.png";
inline constexpr Box solregbkgpoint{-160, -20, 320, stdPanelMoveDist + 70};
inline constexpr std::string_view playidbkggfx = "gfx/bkg/ldg_ident_panel.png";
inline constexpr Box playidbkgpoint{-160, -20, 320, stdPanelMoveDist + 70};

// The bottom row, on the screen itself.
inline constexpr std::string_view hiscoresbargfx = "gfx/btn/ldg_hiscores_bar";
inline constexpr Box hiscoresbarpoint{0, 432, 160, 40};
inline constexpr std::string_view qvmbargfx = "gfx/btn/ldg_author_bar";
inline constexpr std::string_view boardgamebargfx = "gfx/btn/ldg_boardgame_bar";
inline constexpr Box qvmbarpoint{160, 432, 160, 40};

/// A game button's place in its drawer, and its place and scale while the mini collection is on offer.
struct GameButtonPoint {
    Box box;
    Point mini = box.topLeft();
    float miniScale = 1;
    /// The pictures overlap in that layout, so this much of each clear side leaves touches to the neighbour.
    float miniOverlap = 3;
};

inline constexpr std::string_view finderbtngfx = "gfx/btn/ldg_finder_btn";
inline constexpr GameButtonPoint finderbtnpoint{{-151, 40, 102, 52}};
inline constexpr std::string_view frenzybtngfx = "gfx/btn/ldg_frenzy_btn";
inline constexpr GameButtonPoint frenzybtnpoint{{-51, 40, 102, 52}, {49, 40}};
inline constexpr std::string_view challengebtngfx = "gfx/btn/ldg_chall_btn";
inline constexpr GameButtonPoint challengebtnpoint{{49, 40, 102, 52}, {49, 108}};
inline constexpr std::string_view ws_frenzybtngfx = "gfx/btn/ldg_ws_frenzy_btn";
inline constexpr GameButtonPoint ws_frenzybtnpoint{{-151, 108, 102, 52}};
inline constexpr std::string_view findermovie1btngfx = "gfx/btn/ldg_finder_movie1_btn";
inline constexpr GameButtonPoint findermovie1btnpoint{{-51, 108, 102, 52}};
inline constexpr std::string_view frenzymagic1btngfx = "gfx/btn/ldg_frenzy_magic1_btn";
inline constexpr GameButtonPoint frenzymagic1btnpoint{{49, 108, 102, 52}, {-2, 176}, 0.8F};
inline constexpr std::string_view findercoll1btngfx = "gfx/btn/ldg_finder_coll1_btn";
inline constexpr GameButtonPoint findercoll1btnpoint{{-151, 176, 102, 52}, {-150, 176}, 0.8F};
inline constexpr std::string_view frenzycoll1btngfx = "gfx/btn/ldg_frenzy_coll1_btn";
inline constexpr GameButtonPoint frenzycoll1btnpoint{{-51, 176, 102, 52}, {-76, 176}, 0.8F};
inline constexpr std::string_view challengecoll1btngfx = "gfx/btn/ldg_chall_coll1_btn";
inline constexpr GameButtonPoint challengecoll1btnpoint{{49, 176, 102, 52}, {72, 176}, 0.8F};
inline constexpr std::string_view finderminibtngfx = "gfx/btn/ldg_finder_mini_btn";
inline constexpr GameButtonPoint finderminibtnpoint{.box = {-64, 30, 124, 72}, .miniOverlap = 13};

inline constexpr std::string_view mp2btngfx = "gfx/btn/ldg_mp2_btn";
inline constexpr GameButtonPoint mp2btnpoint{{-150, 39, 150, 52}};
inline constexpr std::string_view mp3btngfx = "gfx/btn/ldg_mp3_btn";
inline constexpr GameButtonPoint mp3btnpoint{{0, 39, 150, 52}};
inline constexpr std::string_view mps2btngfx = "gfx/btn/ldg_mps2_btn";
inline constexpr GameButtonPoint mps2btnpoint{{-150, 91, 150, 52}};
inline constexpr std::string_view mps3btngfx = "gfx/btn/ldg_mps3_btn";
inline constexpr GameButtonPoint mps3btnpoint{{0, 91, 150, 52}};

inline constexpr std::string_view changeIDbtngfx = "gfx/btn/ldg_change_id_btn";
inline constexpr Box changeIDbtnpoint{-100, 117, 200, 42};

/// The centres of the avatars and of the names under them.
struct ThreeIcons {
    float iconstartx = -100;
    float icony = 67;
    float namestartx = -100;
    float namey = 106;
    float xspacing = 100;
    float namewidth = 96;
    float fontsize = 13;
    Color namecolor = palette::cream;
};
inline constexpr ThreeIcons threeIconsPoints;

// The pre-game screen.

struct Cover {
    std::string_view gfx;
    Box box;
};
inline constexpr Cover transcoverpoint{"gfx/bkg/trans_cover.png", {6, 105, 308, 280}};
/// Without a heading for the fourth line.
inline constexpr Cover transmpcoverpoint{"gfx/bkg/trans_cover_mp.png", transcoverpoint.box};
inline constexpr Point translogopoint{160, 150};

struct TransText {
    float x = 58;
    std::array<float, 4> y{219, 256, 293, 330};
    float width = 242;
    float fontsize = 17;
    Color fontcolor = palette::cream;

    Point bottom{160, 363};
    float bottomwidth = 276;
    float bottomfontsize = 14;
    Color bottomfontcolor = palette::gold;
};
inline constexpr TransText transtxtposarray;

/// For a new puzzle, and for one that was played before.
inline constexpr std::array<std::string_view, 2> transbottomtext{
    "A fresh puzzle. Good luck!", "You have seen this one before. Can you do better?"};

inline constexpr Cover transminicoverpoint{"gfx/bkg/trans_mini_cover.png", {6, 381, 308, 94}};
inline constexpr std::string_view transactionbtngfx = "gfx/btn/trans_sponsor_btn";
inline constexpr Box transactionbtnpoint{20, 416, 138, 46};
inline constexpr std::string_view transplaypuzzbtngfx = "gfx/btn/trans_play_btn";
inline constexpr Box transplaypuzzbtnpoint{162, 416, 138, 46};

}  // namespace glyphspin::constants::landing
