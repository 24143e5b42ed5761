/*
 * Adds a table of times and a row of buttons to the end panel of either Frenzy mode. The play mode
 * picks the layout, whose table box gives the top of the first row, and also which buttons appear.
 * Rows are placed downwards by their centres, with the last one larger and ruled off.
 */
#include "dialogs/di_endgamefrenzy.h"

#include "platform/label.h"
#include "platform/shapes.h"
#include "state/app.h"
#include "state/constants/dialogueGameOver.h"

namespace glyphspin {
namespace {

using namespace constants::dialogue;

constexpr const TimeTable& table = fr_gameovertable;

// Any mode other than Frenzy gets the second layout.
const EndPanelLayout& layoutOf(GameMode mode) {
    return mode == GameMode::Frenzy ? fr_gameover : wsf_gameover;
}

}  // namespace

FrenzyEndPanel::FrenzyEndPanel(App& app, Listener& screen, const EndTexts& texts,
                               const std::vector<TimeRow>& rows, GameMode playMode)
    : EndPanel(app, layoutOf(playMode), texts) {
    addTable(rows, layoutOf(playMode).table);
    if (playMode == GameMode::Frenzy) {
        addGameEndButtons(screen);
    } else {
        // Without Post the row ends at Play Again's right edge, so both buttons move right by half
        // the difference. If Post ended at 300 and Play Again at 200, each would move by 50.
        constexpr Point toMiddle{(postfacebookbtnpt.right() - gameoverAgainbtnpt.right()) / 2, 0};
        addHomeButton(screen, gameoverHomebtngfx, gameoverHomebtnpt.moved(toMiddle));
        addPlayAgainButton(screen, gameoverAgainbtngfx, gameoverAgainbtnpt.moved(toMiddle));
    }
}

void FrenzyEndPanel::addTable(const std::vector<TimeRow>& rows, Box card) {
    // With no rows, size() - 1 would wrap round to a huge number and back() would have nothing to
    // return.
    if (rows.empty()) return;
    // y is the centre of a row, hence the half height. With a card at 100, padding of 10 and rows
    // of 20, the first centre is 120.
    float y = card.y + table.padding + table.rowHeight / 2;
    // Leaves out the final row. When that is the only one, the loop does nothing.
    for (const TimeRow& row : std::span(rows).first(rows.size() - 1)) {
        addRow(row, y, table.fontsize);
        y += table.rowHeight;
    }

    // The final row stands one padding further off. With rows of 20 and padding of 10 it is 30
    // below the row before, and the rules at 15 either side put the upper one midway between the
    // two.
    y += table.padding;
    addRow(rows.back(), y, table.finalfontsize);
    const float toRule = (table.rowHeight + table.padding) / 2;
    for (const float ruleY : {y - toRule, y + toRule}) {
        dialogue().add<Line>(Point{table.labelx, ruleY}, Point{contentWidth - table.labelx, ruleY}, black,
                             table.strokewid);
    }
}

void FrenzyEndPanel::addRow(const TimeRow& row, float y, float fontsize) {
    using constants::palette::ink;
    using constants::palette::softInk;
    const std::string_view font = app().Constants.Frutiger67BC;
    dialogue()
        .add<Label>(row.label, TextStyle{font, fontsize, ink, Align::Left}, Point{table.labelx, y})
        .setMaxWidth(table.labelwidth);
    // Aligned right at a shared x, so the times end in one column whatever their length.
    dialogue().add<Label>(row.time, TextStyle{font, fontsize, ink, Align::Right}, Point{table.timesx, y});
    if (row.note.empty()) return;
    dialogue()
        .add<Label>(row.note, TextStyle{font, table.notefontsize, softInk, Align::Left},
                    Point{table.notex, y})
        .setMaxWidth(table.notewidth);
}

}  // namespace glyphspin
