/*
 * Registers check box pictures, each a BoxLook under its own file name, drawn by one shared
 * routine so that the states differ only in colour, tick and fading.
 */
#include "artgen/kit.h"
#include "state/constants/landing.h"

namespace glyphspin::artgen {
namespace {

struct BoxLook {
    bool checked = false;
    bool pressed = false;
    bool disabled = false;
};

void addCheckBox(Catalogue& catalogue, std::string_view name, BoxLook look) {
    catalogue.add(name, {40, 40}, [look](Canvas& canvas) {
        const Box box = canvas.bounds().inset(6);
        const Path shape = Path::rounded(box, 7);
        const Color inside = look.checked ? palette::accent : palette::navy;
        // The fading wraps fill, outline and tick together, so a disabled box dims as a whole.
        // Pressing only tints the fill, and so still shows on a disabled box.
        canvas.faded(look.disabled ? 0.45F : 1, [&] {
            canvas.fill(shape, look.pressed ? mix(inside, palette::aqua, 0.35F) : inside);
            canvas.stroke(shape, look.checked ? palette::cream : palette::mist, 2);
            if (look.checked) drawIcon(canvas, Icon::Check, box.inset(5), accentTile.letter);
        });
    });
}

}  // namespace

void addCheckBoxPictures(Catalogue& catalogue) {
    for (const bool checked : {true, false}) {
        const std::string base = checked ? "btn_check_on" : "btn_check_off";
        addCheckBox(catalogue, base + ".png", {checked});
        addCheckBox(catalogue, base + (checked ? "_pressed.png" : "_selected.png"), {checked, true});
        addCheckBox(catalogue, base + "_disable.png", {checked, false, true});
        addCheckBox(catalogue, base + "_disable_focused.png", {checked, true, true});
        for (const bool pressed : {false, true}) {
            // Checked boxes take numbers 1 and 2, unchecked ones 3 and 4, with the pressed look
            // second in each pair: unchecked and pressed gives 3 + 1 = 4.
            const int number = (checked ? 1 : 3) + (pressed ? 1 : 0);
            addCheckBox(catalogue, fmt::format("{}{}.png", constants::landing::checkBoxgfx, number),
                        {checked, pressed});
        }
    }
}

}  // namespace glyphspin::artgen
