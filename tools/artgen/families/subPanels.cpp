/*
 * Registers the pictures of the High Scores, Credits and Resign dialogues with their buttons, and
 * a close button. addSubPanelsPictures hands the contents of each dialogue to addDialog as a
 * drawing function. The score wells are placed from table positions kept among the constants,
 * whereas Credits and Resign use coordinates written out here, so a change to the size of those
 * two dialogues has to be matched by hand.
 */
#include "artgen/kit.h"
#include "state/constants/dialogueSubPanels.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::dialogue;

void drawScoreWell(Canvas& canvas, Point table, Icon icon, std::string_view game, std::string_view measure) {
    // The well starts 6 to the left of the table and keeps the same distance from both sides of
    // the content: with table.x at 20 it starts at 14 and is contentWidth - 28 wide.
    const Box well{table.x - 6, table.y - 5, contentWidth - 2 * (table.x - 6), 88};
    // The heading stands above the well, 19 high with a gap of 2, and its ends lie 6 inside those
    // of the well.
    const Box head{table.x, well.y - 21, well.width - 12, 19};
    drawIcon(canvas, icon, {head.x, head.y, 14, head.height}, palette::gold);
    canvas.text(game, {head.x + 20, head.y, 130, head.height},
                {.face = Face::Title, .size = 17, .color = palette::gold, .align = TextAlign::Left});
    drawCaption(canvas, measure, head.moved({0, 1}), TextAlign::Right);
    drawPanel(canvas, well, PanelStyle::Well, 8);
}

void drawScoreWells(Canvas& canvas) {
    drawScoreWell(canvas, hstextpositions.finder, Icon::Magnifier, "Finder", "MOST POINTS");
    drawScoreWell(canvas, hstextpositions.frenzy, Icon::Bolt, "Frenzy", "FASTEST TIMES");
    drawScoreWell(canvas, hstextpositions.challenge, Icon::Crown, "Challenge", "MOST POINTS");
}

void drawCredits(Canvas& canvas) {
    struct Credit {
        std::string_view role;
        std::string_view names;
        std::string_view smallPrint;
    };
    constexpr Credit credits[] = {
        {"GAME, PICTURES AND SOUNDS", "The Glyphspin team", "with puzzles by our own Quarle Venmark"},
        {"WORDS", "SCOWL, by Kevin Atkinson", "© 2000–2011, with Alan Beale and other contributors"},
        {"TYPE", "Roboto, Open Sans and Liberation Sans",
         "Roboto © 2015 Google Inc., Apache License 2.0\n"
         "Open Sans © 2010–2011 Google Corporation, Apache License 2.0\n"
         "Liberation © 2010 Google Corporation and © 2012 Red Hat, Inc.,\n"
         "SIL Open Font License 1.1"},
    };
    drawWordmark(canvas, {34, 75, 252, 38});
    drawPanel(canvas, {16, 118, 288, 227}, PanelStyle::Well);
    // The credits start at 128, 189 and 250. The small print box of the last ends at 341, just
    // inside the panel's foot at 345, so a fourth credit would run out of the panel.
    float y = 128;
    for (const auto& [role, names, smallPrint] : credits) {
        drawCaption(canvas, role, {26, y, 268, 12});
        canvas.text(names, {26, y + 14, 268, 20}, {.size = 16});
        // The box is tall enough for the four lines of the last credit, at 10.5 * 1.25 = 13.1
        // units each. It reaches past the start of the next credit, so the text hangs from the top
        // to keep shorter prints clear of it.
        canvas.text(smallPrint, {24, y + 37, 272, 54},
                    {.size = 10.5F, .color = palette::mist, .anchor = TextAnchor::Top, .lineHeight = 1.25F});
        y += 61;
    }
    canvas.text("Thank you for playing!", {26, 347, 268, 24},
                {.face = Face::Title, .size = 18, .color = palette::gold});
}

void drawResignQuestion(Canvas& canvas) {
    drawIcon(canvas, Icon::Flag, Box::around({160, 178}, {54, 54}), palette::gold);
    canvas.paragraph("Give up this game?\nIt will end with no winner.", {58, 216, 204, 66}, {.size = 17});
}

}  // namespace

void addSubPanelsPictures(Catalogue& catalogue) {
    // addDrawnButton reads nothing but the size of the box, so this one can lie around the origin.
    addButton(catalogue, closebtngfx, Box::around({}, closebtnsize),
              {.icon = Icon::Close, .shape = ButtonShape::Round, .margin = 4});

    addDialog(catalogue, hiscorebkggfx, hiscorebkgpt, "High Scores", drawScoreWells);
    addButton(catalogue, hiscoreclearscorebtngfx, hiscoreclearscorebtnpt,
              {.style = ButtonStyle::Danger, .label = "Clear All Scores", .icon = Icon::Trash, .margin = 5});

    addDialog(catalogue, creditsbkggfx, creditsbkgpt, "Credits", drawCredits);
    addButton(catalogue, creditsglywebbtngfx, creditsglywebbtnpt,
              {.label = "Web Site", .icon = Icon::Globe, .textSize = 17});
    addButton(catalogue, creditsfacebookbtngfx, creditsfacebookbtnpt,
              {.label = "Facebook", .icon = Icon::People, .textSize = 17});

    addDialog(catalogue, resignbkggfx, resignbkgpt, "Resign", drawResignQuestion);
    addButton(catalogue, resignhomebtngfx, resignhomebtnpt,
              {.label = "Home", .icon = Icon::Home, .textSize = 18});
}

}  // namespace glyphspin::artgen
