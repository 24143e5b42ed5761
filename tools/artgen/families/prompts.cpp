/*
 * Registers the prompt dialogs for setting clocks, expired time, resuming a game and yes-or-no
 * questions, along with their buttons, a radio button and a template. Fixed wording is painted
 * into the backgrounds, while radios and buttons are pictures of their own. The two resume prompts
 * share one box and one pair of buttons, and so do the two questions, so a layout change affects
 * both of a pair.
 */
#include "artgen/kit.h"
#include "state/constants/dialoguePrompts.h"
#include "state/constants/dialogueTemplate.h"

namespace glyphspin::artgen {
namespace {

using namespace constants::dialogue;

void drawMinutesChoices(Canvas& canvas) {
    canvas.paragraph("How much time does each player get for the whole game?", {56, 171, 208, 40},
                     {.size = 15});
    drawPanel(canvas, {42, 218, 236, 84}, PanelStyle::Well);
    for (const auto& [minutes, centre] : minsradiopoints) {
        // The label is centred 35 below its radio: for a radio at y 245 its box runs from 270 to
        // 290. A radio placed lower than 257 would push it past the well, which ends at 302.
        canvas.text(fmt::format("{} minutes", minutes), Box::around(centre + Point{0, 35}, {72, 20}),
                    {.size = 14});
    }
}

void drawExpiredBadge(Canvas& canvas) {
    constexpr Point centre{160, 207};
    canvas.fill(Path::circle(centre, 25), palette::night.withAlpha(130));
    canvas.stroke(Path::circle(centre, 25), palette::bad, 2.5F);
    drawIcon(canvas, Icon::Hourglass, Box::around(centre, {28, 28}), palette::gold);
}

void addResumePrompt(Catalogue& catalogue, std::string_view gfx, std::string_view title,
                     std::string_view lead) {
    // The closure keeps only a view of lead, so the characters must outlive every use of the
    // picture's drawer. The literals passed below last for the whole run.
    addDialog(catalogue, gfx, resumesavebkgpt, title, [lead](Canvas& canvas) {
        const Box well = resumesavetext.box.inset(-6);
        // The line is 20 high and starts 26 above the well, which leaves a gap of 6.
        canvas.text(lead, {well.x, well.y - 26, well.width, 20}, {.size = 14, .color = palette::mist});
        drawPanel(canvas, well, PanelStyle::Well, 10);
    });
}

void addQuestion(Catalogue& catalogue, std::string_view gfx, std::string_view title, std::string_view text) {
    // Here too only a view of the text is kept, so pass a literal or a string that lasts as long
    // as the drawer.
    addDialog(catalogue, gfx, yesnobkgpt, title, [text](Canvas& canvas) {
        canvas.paragraph(text, {46, 194, 228, 58});
    });
}

void addYesNoPrompts(Catalogue& catalogue) {
    addQuestion(catalogue, resetgamebkggfx, "Start Over?",
                "Every chip comes off the board. The letters stay as they are.");
    addQuestion(catalogue, backtolandbkggfx, "Leave the Game?", "You will go back to the home screen.");
    addButton(catalogue, yesnoOKbtngfx, yesnoOKbtnpt, {.style = ButtonStyle::Primary, .label = "OK"});
    addButton(catalogue, yesnoCancelbtngfx, yesnoCancelbtnpt,
              {.style = ButtonStyle::Quiet, .label = "Cancel"});
}

void addTemplate(Catalogue& catalogue) {
    addDialog(catalogue, templatebkggfx, templatebkgpt, " ");
    catalogue.add(templatecovergfx, {contentWidth, contentHeight}, [](Canvas& canvas) {
        // Partly transparent, so that whatever lies beneath stays visible but dimmed.
        canvas.fill(canvas.bounds(), Color{70, 76, 84, 170});
    });
}

}  // namespace

void addPromptsPictures(Catalogue& catalogue) {
    // The drawer works from the canvas bounds alone, so the box matters to it only for its size
    // and can sit around the origin.
    addDrawnToggle(
        catalogue, radiobtngfx, Box::around({}, radiobtnsize),
        [](Canvas& canvas, bool on, ButtonState state) { drawRadio(canvas, canvas.bounds(), on, state); });

    addDialog(catalogue, chooseminsbkggfx, chooseminsbkgpt, "Set the Clocks", drawMinutesChoices);
    addButton(catalogue, chooseminsBeginNewbtngfx, chooseminsBeginNewbtnpt,
              {.style = ButtonStyle::Primary, .label = "Begin", .icon = Icon::Play});

    addDialog(catalogue, texpiredbkggfx, texpiredbkgpt, "Time’s Up!", drawExpiredBadge);
    addButton(catalogue, texpiredContinuebtngfx, texpiredContinuebtnpt,
              {.style = ButtonStyle::Primary, .label = "Continue", .icon = Icon::Play});

    addResumePrompt(catalogue, resumesavebkggfx, "Resume Your Game?",
                    "Your last game was saved with all of this:");
    addResumePrompt(catalogue, resumepuzzlebkggfx, "Resume Your Puzzle?", "Here is where you left off:");
    addButton(catalogue, resumesaveResumebtngfx, resumesaveResumebtnpt,
              {.style = ButtonStyle::Primary, .label = "Resume", .icon = Icon::Play, .textSize = 19});
    addButton(catalogue, resumesaveBeginNewbtngfx, resumesaveBeginNewbtnpt,
              {.label = "Begin New", .icon = Icon::Restart, .textSize = 19});

    addYesNoPrompts(catalogue);
    addTemplate(catalogue);
}

}  // namespace glyphspin::artgen
