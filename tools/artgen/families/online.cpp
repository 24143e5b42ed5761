/*
 * Registers the backgrounds and buttons of two dialogs, a dictionary and a posting form. Each
 * background carries an icon in its title band and panels at the places the constants give to the
 * content, while the buttons are pictures of their own.
 */
#include "artgen/kit.h"
#include "state/constants/dialogueDictionary.h"
#include "state/constants/dialogueFacebook.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::dialogue;

/// In the title band, opposite the close button.
void drawEmblem(Canvas& canvas, Icon icon, Box closeButton) {
    // Mirrors the button's centre across the content width and keeps its height: with a width of
    // 320 and a button centred at x 290, the icon is centred at x 30.
    drawIcon(canvas, icon,
             Box::around({contentWidth - closeButton.centre().x, closeButton.centre().y}, {22, 22}));
}

void addDictionary(Catalogue& catalogue) {
    addDialog(catalogue, dictionarybkggfx, dictionarybkgpt, "Dictionary", [](Canvas& canvas) {
        drawEmblem(canvas, Icon::Book, dictionaryclosebtnpt);
        drawPanel(canvas, dictionarywebrect, PanelStyle::Well, 8);
    });
    addButton(catalogue, dictionarylookupbtngfx, dictionarylookupbtnpt,
              {.style = ButtonStyle::Primary, .label = "LOOK UP", .icon = Icon::Magnifier, .textSize = 16});
}

void addPosting(Catalogue& catalogue) {
    addDialog(catalogue, facebookbkggfx, facebookbkgpt, " ", [](Canvas& canvas) {
        drawEmblem(canvas, Icon::Share, facebookclosebtnpt);
        drawPanel(canvas, facebookentryrect, PanelStyle::Well, 8);
        // Grown by 3 on each side, so that a rim of the well shows around the graphic.
        drawPanel(canvas, facebookgraphicrect.inset(-3), PanelStyle::Well, 8);
    });
    addButton(catalogue, facebookcancelbtngfx, facebookcancelbtnpt,
              {.style = ButtonStyle::Quiet, .label = "Cancel", .textSize = 18});
    addButton(catalogue, facebookpostbtngfx, facebookpostbtnpt,
              {.style = ButtonStyle::Primary, .label = "Post", .icon = Icon::Share, .textSize = 20});
}

}  // namespace

void addOnlinePictures(Catalogue& catalogue) {
    addDictionary(catalogue);
    addPosting(catalogue);
}

}  // namespace glyphspin::artgen
