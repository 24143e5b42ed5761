#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "state/constants/palette.h"

/// The words-made panel. All but its place is measured from its top-left corner.
namespace glyphspin::constants::wordsmade {

/// At rest only the button shows. Raised, the sheet and the button leave the big board in view.
inline constexpr Box wordmadebkgpoint{0, 460, 320, 121};
inline constexpr std::string_view wordmadebkggfx = "gfx/game/wordsmade_bkg.png";
inline constexpr Box sheet{0, 20, 320, 101};
inline constexpr float slidedist = sheet.height;
/// Where it waits on a screen that has no use for it.
inline constexpr Point outOfSight{0, 980};

inline constexpr std::string_view wordmadebtngfx = "gfx/game/wordsmade_btn";
inline constexpr Box wordmadebtnpoint{0, 1, 72, 19};

// The columns share the width between them.
inline constexpr float margin = 6;
inline constexpr float titley = 30;
inline constexpr float bodyy = 38.5F;
inline constexpr float vertspacing = 12.5F;
inline constexpr int vislines = 6;

struct Text {
    float fontsize;
    Color color;
};

inline constexpr Text wordmadeTitleText{12, palette::gold};
inline constexpr Text wordmadeBodyText{10.5F, palette::ink};
/// The room for the points at the right of a row.
inline constexpr float pointsWidth = 40;

/// "_top.png" or "_bottom.png" is appended.
inline constexpr std::string_view wordmadearrowgfx = "gfx/game/wordsmade_arrow";
inline constexpr Size wordmadearrowgpoint{12, 7};

}  // namespace glyphspin::constants::wordsmade
