/*
 * Draws buttons and radio sockets in their states and registers the pictures for them. drawButton
 * first paints a body, with drawKey or drawOutlineKey, and then places the icon and label on the
 * face that the body returns, so the contents sink with a pressed key. The add functions all end
 * in addDrawnButton, which makes one picture for each state; toggles go through it twice, once for
 * off and once for on.
 */
#include "artgen/kit/button.h"

#include <fmt/core.h>

namespace glyphspin::artgen {
namespace {

constexpr Color slate{70, 94, 118};
constexpr Color onAccent{70, 30, 4};

Color bodyColor(ButtonStyle style) {
    if (style == ButtonStyle::Primary) return lighter(palette::accent, 0.04F);
    return style == ButtonStyle::Danger ? Color{206, 62, 66} : Color{40, 122, 184};
}

Color labelColor(ButtonStyle style, ButtonState state) {
    if (state == ButtonState::Inactive) return {158, 178, 196};
    return style == ButtonStyle::Primary ? onAccent : palette::cream;
}

/// Warm colours darken towards brown, as they would turn green on their way to the night blue.
Color shade(Color color, float amount) {
    // Red above blue counts as warm. The slate of inactive keys is cool and so takes the plain
    // darkening.
    return color.r > color.b ? mix(color, {110, 24, 8}, amount * 1.25F) : darker(color, amount);
}

Box drawOutlineKey(Canvas& canvas, Box box, float radius, ButtonState state) {
    // The inset is half of the outline's width of 1.5, which keeps the whole line within the box.
    const Path shape = Path::rounded(box.inset(0.75F), radius);
    const bool down = state == ButtonState::Down;
    canvas.fill(shape, down ? palette::aqua.withAlpha(90) : palette::night.withAlpha(80));
    canvas.stroke(shape,
                  palette::mist.withAlpha(state == ButtonState::Inactive ? 50
                                          : down                         ? 255
                                                                         : 150),
                  1.5F);
    // An outline has no thickness to sink into, so a press shows as a shift of the contents by 1.
    return box.moved({0, down ? 1.F : 0.F});
}

void drawStacked(Canvas& canvas, Box face, const ButtonLook& look, TextStyle style) {
    style.size = look.textSize.value_or(std::clamp(face.height * 0.26F, 9.F, 14.F));
    // The icon gets at most half the height, and less if the label needs it. A face 60 high gives
    // a label of 14 and an icon of min(39, 30) = 30, and the 15 left over are shared above and
    // below.
    const float side = std::min(face.height - style.size - 7, face.height * 0.5F);
    const float top = face.y + (face.height - side - style.size - 1) / 2;
    if (look.icon) drawIcon(canvas, *look.icon, {face.x, top, face.width, side}, style.color);
    canvas.text(look.label, {face.x + 3, top + side + 1, face.width - 6, style.size}, style);
}

// The label must not be empty: without an icon as well, the width per size would be 0 and is
// divided by.
void drawInRow(Canvas& canvas, Box face, const ButtonLook& look, TextStyle style) {
    constexpr float smallestText = 10;
    // The icon is as wide as the text size, and the other 0.3 is the gap before the label.
    const float iconShare = look.icon ? 1.3F : 0;
    const float room = face.width - std::min(20.F, face.width * 0.17F);
    // The icon and the label shrink together.
    const float widthPerSize = canvas.textWidth(look.label, style) / style.size + iconShare;
    // The look's text size is a ceiling, not a promise. On a face 100 by 36 the room is 83 and the
    // wanted size 18.7; a row 6.3 sizes wide then gets 83 / 6.3 = 13.2.
    const float wanted = look.textSize.value_or(std::clamp(face.height * 0.52F, 11.F, 20.F));
    // Shrinking stops at 10, though a smaller wanted size is still kept. Past that point the row
    // is held to the room, and the label has to make do with what the icon leaves.
    style.size = std::min(wanted, std::max(smallestText, room / widthPerSize));

    const Box row = Box::around(face.centre(), {std::min(room, widthPerSize * style.size), face.height});
    const float iconRoom = iconShare * style.size;
    if (look.icon) drawIcon(canvas, *look.icon, {row.x, row.y, style.size, row.height}, style.color);
    canvas.text(look.label, {row.x + iconRoom, row.y, row.width - iconRoom, row.height}, style);
}

}  // namespace

Box drawKey(Canvas& canvas, Box box, float radius, Color color, ButtonState state) {
    const bool down = state == ButtonState::Down;
    if (state == ButtonState::Inactive) color = slate;
    if (down) color = shade(color, 0.16F);
    // The thickness of the key. A box 36 high gives 3.1; a pressed face sinks by three quarters of
    // that, so a thin edge stays in sight below it.
    const float depth = std::clamp(box.height * 0.085F, 1.5F, 3.5F);
    const float sunk = down ? depth * 0.75F : 0;
    const Box face{box.x, box.y + sunk, box.width, box.height - depth};
    // The body starts at the top of the face and always ends at the bottom of the box, so a
    // pressed key sinks without moving its foot.
    const Path body = Path::rounded({box.x, face.y, box.width, box.height - sunk}, radius);

    if (state == ButtonState::Up) canvas.shadow(body, {.blur = 1.5F, .offset = {0, 0.7F}});
    // The dark body is filled first and the face over it, which leaves the lower edge showing as
    // the key's side.
    canvas.fill(body, color.r > color.b ? shade(color, 0.45F) : darker(color, 0.7F));
    const Color light = color.r > color.b ? Color{255, 236, 150} : Color{150, 226, 255};
    const float gloss = state == ButtonState::Up ? 0.3F : 0.04F;
    canvas.fill(Path::rounded(face, radius), Paint::vertical(mix(color, light, gloss), shade(color, 0.04F)));
    canvas.stroke(Path::rounded(face.inset(0.5F), radius - 0.5F),
                  Paint::vertical(white.withAlpha(state == ButtonState::Up ? 120 : 36), white.withAlpha(8)),
                  1);
    return face;
}

void drawButton(Canvas& canvas, Box box, const ButtonLook& look, ButtonState state) {
    Box body = box.inset(look.margin);
    const float side = std::min(body.width, body.height);
    const bool round = look.shape == ButtonShape::Round;
    // A round button is the largest disc in the middle of its box, whatever the box's proportions.
    if (round) body = Box::around(body.centre(), {side, side});
    // Corners grow with the shorter side up to a radius of 11, reached at a side of about 39.
    const float radius = round ? side / 2 : std::min(11.F, side * 0.28F);

    const Box face = look.style == ButtonStyle::Quiet
                         ? drawOutlineKey(canvas, body, radius, state)
                         : drawKey(canvas, body, radius, bodyColor(look.style), state);
    const TextStyle style{.color = labelColor(look.style, state),
                          .lineHeight = 1.05F,
                          .shadow = look.style != ButtonStyle::Primary && state != ButtonState::Inactive};
    // Without a label the icon stands alone in any shape, and without either the key stays bare. A
    // round button that has a label is laid out in a row.
    if (look.label.empty()) {
        if (look.icon)
            drawIcon(canvas, *look.icon, Box::around(face.centre(), {side * 0.56F, side * 0.56F}),
                     style.color);
    } else if (look.shape == ButtonShape::Stacked) {
        drawStacked(canvas, face, look, style);
    } else {
        drawInRow(canvas, face, look, style);
    }
}

void drawRadio(Canvas& canvas, Box box, bool on, ButtonState state, Color color) {
    canvas.fitted(box, 32, [&] {
        // Fading the finished socket as a whole keeps its lower layers from showing through the
        // upper ones.
        canvas.faded(state == ButtonState::Inactive ? 0.45F : 1, [&] {
            const Path socket = Path::circle({16, 16}, 13);
            const bool down = state == ButtonState::Down;
            canvas.fill(socket, down ? palette::ocean : palette::night.withAlpha(150));
            if (on) canvas.fill(socket, Paint::vertical(lighter(color, down ? 0 : 0.35F), color));
            canvas.stroke(socket, on ? palette::cream : palette::mist, 2);
            if (on) drawIcon(canvas, Icon::Check, {8, 8, 16, 16}, onAccent);
        });
    });
}

void addButton(Catalogue& catalogue, std::string_view base, Box box, const ButtonLook& look) {
    // The look is copied into the closure, so the caller may pass a temporary.
    addDrawnButton(catalogue, base, box, [look](Canvas& canvas, ButtonState state) {
        drawButton(canvas, canvas.bounds(), look, state);
    });
}

void addDrawnButton(Catalogue& catalogue, std::string_view base, Box box, const ButtonDrawing& draw) {
    const auto add = [&](std::string_view suffix, ButtonState state) {
        // The drawing is copied as well, since the references held by add end with this function.
        catalogue.add(fmt::format("{}_{}.png", base, suffix), box.size(),
                      [draw, state](Canvas& canvas) { draw(canvas, state); });
    };
    add("up", ButtonState::Up);
    add("down", ButtonState::Down);
    add("inactive", ButtonState::Inactive);
}

void addToggle(Catalogue& catalogue, std::string_view base, Box box, const ButtonLook& off,
               const ButtonLook& on) {
    addDrawnToggle(catalogue, base, box, [off, on](Canvas& canvas, bool isOn, ButtonState state) {
        drawButton(canvas, canvas.bounds(), isOn ? on : off, state);
    });
}

void addDrawnToggle(Catalogue& catalogue, std::string_view base, Box box, const ToggleDrawing& draw) {
    for (const bool on : {false, true}) {
        // The format d writes a bool as 0 or 1, where the default would write false or true. A
        // base of "sound" gives sound0_up.png to sound1_inactive.png, six pictures in all.
        addDrawnButton(catalogue, fmt::format("{}{:d}", base, on), box,
                       [draw, on](Canvas& canvas, ButtonState state) { draw(canvas, on, state); });
    }
}

}  // namespace glyphspin::artgen
