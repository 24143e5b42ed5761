/*
 * Lists the contents of a saved game with two choices, each of which starts the exit, switches the
 * buttons off and tells the screen. The text is fitted in steps: the size shrinks until every line
 * fits the width or the smallest size is reached, then the lines are passed through wrapping, and
 * the rows are spaced evenly about the centre of the room.
 */
#include "dialogs/di_resumesaved.h"

#include "platform/label.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "state/app.h"
#include "state/constants/dialoguePrompts.h"
#include "state/wrappedText.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

/// Below this size a line is wrapped instead of shrunk.
constexpr float smallestSize = 11.5F;
constexpr std::string_view indent = "    ";

/// A line keeps the dashes or blanks that lead it, and whatever runs over is indented.
std::vector<std::string> wrapped(const std::vector<std::string>& lines,
                                 const std::function<bool(std::string_view)>& fits) {
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        std::string lead = line.substr(0, line.find_first_not_of("- "));
        const auto fitsAfterLead = [&](std::string_view row) { return fits(lead + std::string(row)); };
        for (const std::string& row : wrapLines(line, fitsAfterLead)) {
            // The exchange gives the first row the line's own lead and leaves the indent for the
            // rows after it.
            rows.push_back(std::exchange(lead, indent) + row);
        }
    }
    return rows;
}

}  // namespace

ResumeDialog::ResumeDialog(App& app, Listener& screen, const std::vector<std::string>& lines,
                           GameMode playMode)
    : LargeDialog(app, isBoardGame(playMode) ? "resumesaved" : "resumepuzzle", {.overlay = true}) {
    dialogue().add<Picture>(isBoardGame(playMode) ? resumesavebkggfx : resumepuzzlebkggfx, resumesavebkgpt);
    addDescription(lines);
    addExitButton("resumeBtn", resumesaveResumebtngfx, resumesaveResumebtnpt, [this, &screen] {
        toggleButtons(false);
        screen.clickedRestoreSavedFromDialogue();
    });
    addExitButton("beginnewBtn", resumesaveBeginNewbtngfx, resumesaveBeginNewbtnpt, [this, &screen] {
        toggleButtons(false);
        screen.clickedBeginNewFromResumeSaveDialogue();
    });
}

void ResumeDialog::addDescription(const std::vector<std::string>& lines) {
    const Box room = resumesavetext.box;
    TextStyle style{app().Constants.Frutiger67BC, resumesavetext.fontsize, resumesavetext.textcolor,
                    Align::Left};
    // Holds the style by reference, so each pass of the loop measures at the size just reached,
    // and the wrapping at the final one. A line too wide at 12 brings one more step to 11.5, where
    // the loop stops whatever the width.
    const auto fits = [&](std::string_view text) {
        return platform().assets.measure(text, style).width <= room.width;
    };
    while (style.size > smallestSize && !std::ranges::all_of(lines, fits)) style.size -= 0.5F;

    const std::vector<std::string> rows = wrapped(lines, fits);
    // Without rows the step below would divide by zero.
    if (rows.empty()) return;
    const auto count = static_cast<float>(rows.size());
    const float step = std::min(resumesavelinespace, room.height / count);
    // Four rows with a line space of 30 in a room 100 high get a step of 25, and the first lies
    // 37.5 above the centre.
    float y = room.centre().y - (count - 1) * step / 2;
    for (const std::string& row : rows) {
        dialogue().add<Label>(row, style, Point{room.x, y}).setMaxWidth(room.width);
        y += step;
    }
}

}  // namespace glyphspin
