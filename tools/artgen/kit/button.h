#pragma once

#include <functional>
#include <optional>
#include <string>

#include "artgen/catalogue.h"
#include "artgen/kit/icon.h"

namespace glyphspin::artgen {

enum class ButtonState { Up, Down, Inactive };

enum class ButtonStyle {
    Primary,    ///< The warm accent: the one main action of a screen.
    Secondary,  ///< Blue: every other action.
    Quiet,      ///< An outline: cancelling, closing, asides.
    Danger,     ///< Red: an action that throws something away.
};

enum class ButtonShape {
    Wide,     ///< The icon, if any, to the left of the label.
    Stacked,  ///< The icon above a small label.
    Round,    ///< An icon alone on a disc.
};

struct ButtonLook {
    ButtonStyle style = ButtonStyle::Secondary;
    std::string label;
    std::optional<Icon> icon;
    ButtonShape shape = ButtonShape::Wide;
    /// Clear room around the button, so that it can be larger to the touch than to the eye.
    float margin = 2;
    /// Left out, it follows the button's height.
    std::optional<float> textSize;
};

/// The thick, pressable body of a button in any colour. Returns its top face, which sinks when it is down.
Box drawKey(Canvas& canvas, Box box, float radius, Color color, ButtonState state = ButtonState::Up);

void drawButton(Canvas& canvas, Box box, const ButtonLook& look, ButtonState state = ButtonState::Up);

/// A round socket that holds a tick when it is on.
void drawRadio(Canvas& canvas, Box box, bool on, ButtonState state = ButtonState::Up,
               Color color = palette::accent);

using ButtonDrawing = std::function<void(Canvas&, ButtonState)>;
using ToggleDrawing = std::function<void(Canvas&, bool on, ButtonState)>;

/// Adds `base` + "_up.png", "_down.png" and "_inactive.png", of the size of `box`.
void addButton(Catalogue& catalogue, std::string_view base, Box box, const ButtonLook& look);
void addDrawnButton(Catalogue& catalogue, std::string_view base, Box box, const ButtonDrawing& draw);

/// Adds those three pictures for `base` + "0" (off) and for `base` + "1" (on).
void addToggle(Catalogue& catalogue, std::string_view base, Box box, const ButtonLook& off,
               const ButtonLook& on);
void addDrawnToggle(Catalogue& catalogue, std::string_view base, Box box, const ToggleDrawing& draw);

}  // namespace glyphspin::artgen
