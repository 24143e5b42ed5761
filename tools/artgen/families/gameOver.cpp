/*
 * Registers the pictures shown when a game ends: a panel for each layout, the Home, Play Again and
 * Post buttons that go with them, and a small dialog of thanks to the sponsor. The button groups
 * share a few looks, one of which is altered halfway through, so the order of the calls matters.
 */
#include "artgen/kit.h"
#include "state/constants/dialogueGameOver.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::dialogue;

void addEndPanel(Catalogue& catalogue, const EndPanelLayout& layout) {
    addPlaced(catalogue, layout.bkggfx, layout.bkgpt, [=](Canvas& canvas) {
        // The title is a single space, so the picture carries no heading of its own. The paper
        // panel is added only for layouts that have a table.
        drawDialog(canvas, layout.bkgpt, " ", layout.bandHeight);
        if (!layout.table.empty()) drawPanel(canvas, layout.table, PanelStyle::Paper, 9);
    });
}

void drawSponsorThanks(Canvas& canvas) {
    // The text hangs from the dialog's top edge and the icon from the text: 32 high and 5 down in
    // a row of 42, it sits midway.
    const Box text{62, fi_gameoverminibkgpt.y + 14, 236, 42};
    drawIcon(canvas, Icon::Gift, {22, text.y + 5, 32, 32}, palette::gold);
    canvas.paragraph("Enjoyed that one? These puzzles are a gift from our sponsor. Drop by and say hello!",
                     text, {.size = 14, .align = TextAlign::Left});
}

}  // namespace

void addGameOverPictures(Catalogue& catalogue) {
    for (const auto& layout :
         {gameovermp, gameovermp_ip5, ch_gameover, ch_gameover_ip5, fr_gameover, wsf_gameover, fi_gameover})
        addEndPanel(catalogue, layout);

    const ButtonLook home{.label = "Home", .icon = Icon::Home, .shape = ButtonShape::Stacked, .textSize = 12};
    const ButtonLook post{
        .label = "Post", .icon = Icon::Share, .shape = ButtonShape::Stacked, .textSize = 12};
    // This look is not const because it changes below. The first Play Again button must be added
    // before that, while the look still has its default shape and text size.
    ButtonLook again{.style = ButtonStyle::Primary, .label = "Play Again", .icon = Icon::Restart};
    addButton(catalogue, gameoverHomebtngfx, gameoverHomebtnpt, home);
    addButton(catalogue, gameoverAgainbtngfx, gameoverAgainbtnpt, again);
    addButton(catalogue, postfacebookbtngfx, postfacebookbtnpt, post);

    // From here on Play Again is stacked like Home and takes its text size, so the two match side
    // by side.
    again.shape = ButtonShape::Stacked;
    again.textSize = home.textSize;
    addButton(catalogue, gameovermpHomebtngfx, gameovermpHomebtnpt, home);
    addButton(catalogue, gameovermpAgainbtngfx, gameovermpAgainbtnpt, again);
    addButton(catalogue, postfacebookmpbtngfx, postfacebookmpbtnpt,
              {.label = "Post", .icon = Icon::Share, .margin = 4});
    addButton(catalogue, ch_gameoverHomebtngfx, ch_gameoverHomebtnpt, home);
    addButton(catalogue, ch_gameoverAgainbtngfx, ch_gameoverAgainbtnpt, again);
    addButton(catalogue, ch_postfacebookmpbtngfx, ch_postfacebookmpbtnpt, post);

    addDialog(catalogue, fi_gameoverminibkggfx, fi_gameoverminibkgpt, {}, drawSponsorThanks);
    addButton(catalogue, fi_gameoverminiActionbtngfx, fi_gameoverminiActionbtnpt,
              {.label = "Visit Our Sponsor", .icon = Icon::Globe, .textSize = 17});
}

}  // namespace glyphspin::artgen
