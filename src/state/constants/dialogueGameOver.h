#pragma once

#include "state/constants/dialogue.h"

namespace glyphspin::constants::dialogue {

/// From top to bottom: the title band, the body, a table where there is one, and a row of buttons.
struct EndPanelLayout {
    std::string_view bkggfx;
    Box bkgpt;
    float bandHeight;
    TextPlace title;
    TextPlace body;
    Box table;
    Box buttonRow;
};

constexpr EndPanelLayout endPanelLayout(std::string_view bkggfx, float top, float bodyHeight, float fontsize,
                                        float tableHeight = 0) {
    const Box body{20, top + 56, 280, bodyHeight};
    const Box table{18, body.bottom() + 5, 284, tableHeight};
    const Box row{16, table.bottom() + (tableHeight > 0 ? 8 : 0), 288, 48};
    const Box whole{4, top, 312, row.bottom() + 13 - top};
    return {bkggfx, whole, 44, {{20, top + 6, 280, 41}, 24}, {body, fontsize}, table, row};
}

/// A small form for the lower right corner. The big board stays in view, and so does the score panel,
/// which tells who has won.
constexpr EndPanelLayout cornerPanelLayout(std::string_view bkggfx, float bodyHeight, float rowTop) {
    const Box row{151, rowTop, 164, 50};
    const Box body{152, row.y - 1 - bodyHeight, 162, bodyHeight};
    const float top = body.y - 35;
    const Box whole{142, top, 182, row.bottom() + 8 - top};
    return {bkggfx, whole, 27, {{155, top + 6, 156, 24}, 18}, {body, 12}, {}, row};
}

// A button's place is given within the row.
inline constexpr std::string_view gameoverHomebtngfx = "gfx/btn/gameover_home_btn";
inline constexpr Box gameoverHomebtnpt{0, 0, 64, 48};
inline constexpr std::string_view gameoverAgainbtngfx = "gfx/btn/gameover_again_btn";
inline constexpr Box gameoverAgainbtnpt{66, 0, 156, 48};
inline constexpr std::string_view postfacebookbtngfx = "gfx/btn/gameover_post_btn";
inline constexpr Box postfacebookbtnpt{224, 0, 64, 48};

// The board game, whose Post button stands in a black box to the left of the panel.

inline constexpr EndPanelLayout gameovermp = cornerPanelLayout("gfx/dialogue/gameovermp_bkg.png", 47, 426);
inline constexpr EndPanelLayout gameovermp_ip5 =
    cornerPanelLayout("gfx/dialogue/gameovermp_bkg_ip5.png", 66, 470);
inline constexpr Box gameovermpblackrect{-146, 0, 141, 54};
inline constexpr TextPlace gameovermppostcaption{{-146, 38, 141, 14}, 10, {255, 255, 0}};
inline constexpr std::string_view postfacebookmpbtngfx = "gfx/btn/gameovermp_post_btn";
inline constexpr Box postfacebookmpbtnpt{-136, 0, 121, 40};
inline constexpr Box gameovermpHomebtnpt{0, 0, 62, 50};
inline constexpr std::string_view gameovermpHomebtngfx = "gfx/btn/gameovermp_home_btn";
inline constexpr std::string_view gameovermpAgainbtngfx = "gfx/btn/gameovermp_again_btn";
inline constexpr Box gameovermpAgainbtnpt{62, 0, 102, 50};

// Challenge.

inline constexpr EndPanelLayout ch_gameover = cornerPanelLayout("gfx/dialogue/ch_gameover_bkg.png", 63, 426);
inline constexpr EndPanelLayout ch_gameover_ip5 =
    cornerPanelLayout("gfx/dialogue/ch_gameover_bkg_ip5.png", 66, 470);
inline constexpr std::string_view ch_gameoverHomebtngfx = "gfx/btn/ch_gameover_home_btn";
inline constexpr Box ch_gameoverHomebtnpt{0, 0, 47, 50};
inline constexpr std::string_view ch_gameoverAgainbtngfx = "gfx/btn/ch_gameover_again_btn";
inline constexpr Box ch_gameoverAgainbtnpt{47, 0, 70, 50};
inline constexpr std::string_view ch_postfacebookmpbtngfx = "gfx/btn/ch_gameover_post_btn";
inline constexpr Box ch_postfacebookmpbtnpt{117, 0, 47, 50};
/// A tall screen has room for the board game's buttons, with Post below the score table.
inline constexpr Box ch_gameoverblackrect_ip5{-147, 6, 143, 48};
inline constexpr Box ch_postfacebookmpbtnpt_ip5 = postfacebookmpbtnpt.moved({0, 10});

// Frenzy, and Word Skelby Frenzy with one row fewer.

struct TimeTable {
    float rowHeight = 18;
    /// Above the first row and below the last; the last has as much again on either side for its rules.
    float padding = 6;
    float labelx = 27;
    float labelwidth = 142;
    /// Where the times end.
    float timesx = 207;
    float notex = 214;
    float notewidth = 82;
    float fontsize = 12;
    float finalfontsize = 15;
    float notefontsize = 11;
    float strokewid = 1;

    constexpr float height(float rows) const { return rows * rowHeight + 4 * padding; }
};
inline constexpr TimeTable fr_gameovertable;

inline constexpr EndPanelLayout fr_gameover =
    endPanelLayout("gfx/dialogue/fr_gameover_bkg.png", 108, 58, 14, fr_gameovertable.height(6));
inline constexpr EndPanelLayout wsf_gameover =
    endPanelLayout("gfx/dialogue/wsf_gameover_bkg.png", 108, 70, 14, fr_gameovertable.height(5));

// Finder.

inline constexpr EndPanelLayout fi_gameover = endPanelLayout("gfx/dialogue/fi_gameover_bkg.png", 146, 70, 16);
inline constexpr std::string_view fi_gameoverContinuebtngfx = "gfx/btn/continue_btn";
inline constexpr Box fi_gameoverContinuebtnpt{54, 0, 180, 48};

inline constexpr std::string_view fi_gameoverminibkggfx = "gfx/dialogue/fi_gameovermini_bkg.png";
inline constexpr Box fi_gameoverminibkgpt{4, 16, 312, 118};
inline constexpr std::string_view fi_gameoverminiActionbtngfx = "gfx/btn/fi_gameovermini_action_btn";
inline constexpr Box fi_gameoverminiActionbtnpt{70, 76, 180, 44};

}  // namespace glyphspin::constants::dialogue
